/*
 * Holds one key for the whole display by grabbing it on the X root window and matching the presses
 * the root watcher reports against the grabs held. ReadMappings caches the server's keyboard and
 * modifier mappings in FMap and FMasks, and GrabsOf turns a key sequence into grabs from them.
 * SetKey lets go of the old grabs, grabs the new key all or nothing, and records FKey, FState and
 * FGrabs. Probe tries only the forms not held yet and lets them go again. A keyboard map change
 * rereads the mappings and sets the same key afresh.
 */
#include "platform/GlobalShortcut.h"

#include "platform/RootWatcher.h"
#include "platform/XcbSupport.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <cstring>

namespace {

// A missing reply counts the same as an absent extension, so the server is then treated as plain
// X11.
bool UnderXWayland(xcb_connection_t* C)
{
    static const char Name[] = "XWAYLAND";
    Xcb::TReply<xcb_query_extension_reply_t> Extension(
        xcb_query_extension_reply(C, xcb_query_extension(C, std::strlen(Name), Name), nullptr));
    return Extension && Extension->present;
}

} // namespace

// Created once an application object and the root watcher exist and the server is not XWayland.
// The QPointer goes null when the object dies with its parent, so the next call makes a new one.
// While it is null, every call checks these conditions again.
TGlobalShortcut* TGlobalShortcut::Instance()
{
    // Tied to the application object, as the root watcher it listens to is.
    static QPointer<TGlobalShortcut> Shortcut;
    if (!Shortcut && QCoreApplication::instance() && TRootWatcher::Instance() &&
        !UnderXWayland(Xcb::Connection()))
        Shortcut = new TGlobalShortcut;
    return Shortcut;
}

TGlobalShortcut::TGlobalShortcut() : QObject(QCoreApplication::instance())
{
    // The mappings must be read before the first press is matched, since the lambda compares
    // presses against FGrabs and FMasks.
    ReadMappings();
    TRootWatcher* Watcher = TRootWatcher::Instance();
    connect(Watcher, &TRootWatcher::RootKeyPressed, this,
            [this](std::uint8_t Keycode, std::uint16_t State) {
                if (PressMatches(FGrabs, Keycode, State, FMasks))
                    emit Activated();
            });
    connect(Watcher, &TRootWatcher::KeyboardMapChanged, this, &TGlobalShortcut::KeyboardMapChanged);
}

void TGlobalShortcut::ReadMappings()
{
    xcb_connection_t* C = Xcb::Connection();
    const xcb_setup_t* Setup = xcb_get_setup(C);
    // One entry for each key code from min to max: for example, 8 to 255 gives 248, which fits the
    // byte. Both requests go out before either reply is awaited, so the two replies cost one round
    // trip.
    const auto KeyboardCookie = xcb_get_keyboard_mapping(
        C, Setup->min_keycode, std::uint8_t(Setup->max_keycode - Setup->min_keycode + 1));
    const auto ModifierCookie = xcb_get_modifier_mapping(C);
    Xcb::TReply<xcb_get_keyboard_mapping_reply_t> Keyboard(
        xcb_get_keyboard_mapping_reply(C, KeyboardCookie, nullptr));
    Xcb::TReply<xcb_get_modifier_mapping_reply_t> Modifiers(
        xcb_get_modifier_mapping_reply(C, ModifierCookie, nullptr));
    // Both are cleared before the replies are checked. After a failed reply the map is empty and
    // the masks are zero, so KeycodesOf finds nothing and any key that is not Off or a typing key
    // reads as NoSuchKey.
    FMap = {};
    FMasks = {};
    if (!Keyboard || !Modifiers)
        return;
    const xcb_keysym_t* Keysyms = xcb_get_keyboard_mapping_keysyms(Keyboard.get());
    FMap.MinKeycode = Setup->min_keycode;
    FMap.KeysymsPerKeycode = Keyboard->keysyms_per_keycode;
    FMap.Keysyms.assign(Keysyms, Keysyms + xcb_get_keyboard_mapping_keysyms_length(Keyboard.get()));
    const xcb_keycode_t* Keycodes = xcb_get_modifier_mapping_keycodes(Modifiers.get());
    FMasks = TModifierMasks::FromMapping(
        FMap,
        std::vector<std::uint8_t>(
            Keycodes, Keycodes + xcb_get_modifier_mapping_keycodes_length(Modifiers.get())),
        Modifiers->keycodes_per_modifier);
}

std::vector<TKeyGrab> TGlobalShortcut::GrabsOf(const QKeySequence& Key) const
{
    // Only the first combination of a sequence is grabbed; any later ones are ignored.
    return Key.isEmpty() ? std::vector<TKeyGrab>() : KeyGrabs(Key[0], FMap, FMasks);
}

bool TGlobalShortcut::Grab(const std::vector<TKeyGrab>& Grabs)
{
    xcb_connection_t* C = Xcb::Connection();
    const xcb_window_t Root = Xcb::RootWindow();
    std::vector<xcb_void_cookie_t> Cookies;
    // Reported to the root even over this program's own windows, where the watcher hears it.
    for (const TKeyGrab& Grab : Grabs)
        Cookies.push_back(xcb_grab_key_checked(C, 0, Root, Grab.Modifiers, Grab.Keycode,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    std::vector<TKeyGrab> Held;
    for (std::size_t At = 0; At < Grabs.size(); ++At) {
        // BadAccess: another client grabbed that form of the key first.
        Xcb::TReply<xcb_generic_error_t> Error(xcb_request_check(C, Cookies[At]));
        if (!Error)
            Held.push_back(Grabs[At]);
    }
    if (Held.size() == Grabs.size())
        return true;
    // For example, with four forms of a key of which one fails, the three that were granted are
    // let go again, so a partial grab is never kept.
    Ungrab(Held);
    return false;
}

void TGlobalShortcut::Ungrab(const std::vector<TKeyGrab>& Grabs)
{
    xcb_connection_t* C = Xcb::Connection();
    for (const TKeyGrab& Grab : Grabs)
        xcb_ungrab_key(C, Grab.Keycode, Xcb::RootWindow(), Grab.Modifiers);
    xcb_flush(C);
}

TGlobalShortcut::TState TGlobalShortcut::Possible(const QKeySequence& Key,
                                                  const std::vector<TKeyGrab>& Grabs)
{
    // The order matters: an empty key is Off, and a typing key is refused before the keyboard is
    // consulted, even when the keyboard has it.
    if (Key.isEmpty())
        return TState::Off;
    if (TakesTyping(Key[0]))
        return TState::TypingKey;
    return Grabs.empty() ? TState::NoSuchKey : TState::Ready;
}

TGlobalShortcut::TState TGlobalShortcut::SetKey(const QKeySequence& Key)
{
    // Grabbed again after a failure: the other program may have let go of it since.
    if (Key == FKey && FState != TState::Taken)
        return FState;
    // The old grabs go first. A failed grab therefore leaves nothing held, with FGrabs empty and
    // the state Taken, and TypingKey or NoSuchKey also leave nothing held.
    Ungrab(FGrabs);
    FGrabs.clear();
    FKey = Key;
    const std::vector<TKeyGrab> Grabs = GrabsOf(Key);
    FState = Possible(Key, Grabs);
    if (FState == TState::Ready) {
        if (Grab(Grabs))
            FGrabs = Grabs;
        else
            FState = TState::Taken;
    }
    return FState;
}

TGlobalShortcut::TState TGlobalShortcut::Probe(const QKeySequence& Key)
{
    const std::vector<TKeyGrab> Grabs = GrabsOf(Key);
    if (const TState State = Possible(Key, Grabs); State != TState::Ready)
        return State;
    // The forms of the key held already are this program's; only the others are tried.
    std::vector<TKeyGrab> New;
    // For the key already held, New is empty and Grab of nothing succeeds, so Probe gives Ready
    // without touching the server.
    std::copy_if(Grabs.begin(), Grabs.end(), std::back_inserter(New), [this](const TKeyGrab& G) {
        return std::find(FGrabs.begin(), FGrabs.end(), G) == FGrabs.end();
    });
    if (!Grab(New))
        return TState::Taken;
    Ungrab(New);
    return TState::Ready;
}

void TGlobalShortcut::KeyboardMapChanged()
{
    // Another layout can put the key on other key codes, or the locks on other modifiers.
    ReadMappings();
    const QKeySequence Key = FKey;
    // FKey is cleared so that SetKey does not return early with the old state. SetKey then lets go
    // of the grabs made under the old map and grabs the key again with the new key codes and
    // masks.
    FKey = QKeySequence();
    FState = TState::Off;
    SetKey(Key);
}
