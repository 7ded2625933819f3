/*
 * Works out the exact key code and modifier pairs X must grab for a Qt key combination, using only
 * a cached keyboard map and modifier masks. KeysymOfQtKey turns the Qt key into a keysym, and
 * KeycodesOf finds the key codes that carry it. FromMapping finds which of the eight modifiers
 * hold Alt, Super, NumLock and ScrollLock. KeyGrabs pairs each key code with every subset of the
 * lock masks. PressMatches tests an incoming event the other way round, ignoring locks and pointer
 * buttons, and TakesTyping judges the Qt key alone.
 */
#include "platform/KeyGrabs.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// X's core modifier masks.
constexpr std::uint16_t ShiftMask = 1 << 0;
constexpr std::uint16_t LockMask = 1 << 1;
constexpr std::uint16_t ControlMask = 1 << 2;
// Key events carry the pointer buttons above the eight modifiers.
constexpr std::uint16_t ModifiersOnly = 0xFF;

// Keys whose Qt code is not their keysym.
const std::array<std::pair<Qt::Key, std::uint32_t>, 38> SpecialKeys{{
    {Qt::Key_Escape, XK_Escape},
    {Qt::Key_Tab, XK_Tab},
    {Qt::Key_Backtab, XK_ISO_Left_Tab},
    {Qt::Key_Backspace, XK_BackSpace},
    {Qt::Key_Return, XK_Return},
    {Qt::Key_Enter, XK_KP_Enter},
    {Qt::Key_Insert, XK_Insert},
    {Qt::Key_Delete, XK_Delete},
    {Qt::Key_Pause, XK_Pause},
    {Qt::Key_Print, XK_Print},
    {Qt::Key_SysReq, XK_Sys_Req},
    {Qt::Key_Clear, XK_Clear},
    {Qt::Key_Home, XK_Home},
    {Qt::Key_End, XK_End},
    {Qt::Key_Left, XK_Left},
    {Qt::Key_Up, XK_Up},
    {Qt::Key_Right, XK_Right},
    {Qt::Key_Down, XK_Down},
    {Qt::Key_PageUp, XK_Prior},
    {Qt::Key_PageDown, XK_Next},
    {Qt::Key_Menu, XK_Menu},
    {Qt::Key_Help, XK_Help},
    {Qt::Key_CapsLock, XK_Caps_Lock},
    {Qt::Key_NumLock, XK_Num_Lock},
    {Qt::Key_ScrollLock, XK_Scroll_Lock},
    {Qt::Key_VolumeDown, XF86XK_AudioLowerVolume},
    {Qt::Key_VolumeMute, XF86XK_AudioMute},
    {Qt::Key_VolumeUp, XF86XK_AudioRaiseVolume},
    {Qt::Key_MediaPlay, XF86XK_AudioPlay},
    {Qt::Key_MediaStop, XF86XK_AudioStop},
    {Qt::Key_MediaPrevious, XF86XK_AudioPrev},
    {Qt::Key_MediaNext, XF86XK_AudioNext},
    {Qt::Key_HomePage, XF86XK_HomePage},
    {Qt::Key_Favorites, XF86XK_Favorites},
    {Qt::Key_Search, XF86XK_Search},
    {Qt::Key_LaunchMail, XF86XK_Mail},
    {Qt::Key_Calculator, XF86XK_Calculator},
    {Qt::Key_Calendar, XF86XK_Calendar},
}};

// The lower-case keysym of a Latin-1 capital letter, which is where a keyboard map
// puts the letter's key; other keysyms stay as they are.
std::uint32_t LowerCase(std::uint32_t Keysym)
{
    // XK_multiply lies inside the Latin-1 capital range but is not a letter, so it is excluded.
    const bool Capital = (Keysym >= XK_A && Keysym <= XK_Z) ||
                         (Keysym >= XK_Agrave && Keysym <= XK_Thorn && Keysym != XK_multiply);
    // The two cases sit a fixed distance apart, so XK_A plus that distance gives XK_a.
    return Capital ? Keysym + (XK_a - XK_A) : Keysym;
}

// The mask of the modifier that holds a key of Keysyms; 0 when none does.
std::uint16_t MaskHolding(const TKeyboardMap& Map,
                          const std::vector<std::uint8_t>& ModifierKeycodes,
                          int KeycodesPerModifier, std::initializer_list<std::uint32_t> Keysyms)
{
    // The first keysym found on any modifier decides the result. Place divided by
    // KeycodesPerModifier is the modifier's index: with 2 key codes per modifier, place 7 is index
    // 3, Mod1, whose mask is 1 << 3 = 8.
    for (const std::uint32_t Keysym : Keysyms)
        for (const std::uint8_t Keycode : Map.KeycodesOf(Keysym))
            for (std::size_t Place = 0; Place < ModifierKeycodes.size(); ++Place)
                if (ModifierKeycodes[Place] == Keycode)
                    return std::uint16_t(1 << (Place / std::size_t(KeycodesPerModifier)));
    return 0;
}

} // namespace

std::vector<std::uint8_t> TKeyboardMap::KeycodesOf(std::uint32_t Keysym) const
{
    std::vector<std::uint8_t> Keycodes;
    // An empty map or the unknown keysym 0 yields no key codes.
    if (KeysymsPerKeycode <= 0 || Keysym == 0)
        return Keycodes;
    for (std::size_t At = 0; At < Keysyms.size(); ++At) {
        // The keysyms of one key code are consecutive. With 4 per key code and MinKeycode 8,
        // position 9 belongs to key code 8 + 9 / 4 = 10.
        const std::uint8_t Keycode = std::uint8_t(MinKeycode + At / std::size_t(KeysymsPerKeycode));
        // A keysym found at several levels of one key is listed once. Comparing with the last
        // entry suffices because each key code's entries are adjacent.
        if (Keysyms[At] == Keysym && (Keycodes.empty() || Keycodes.back() != Keycode))
            Keycodes.push_back(Keycode);
    }
    return Keycodes;
}

TModifierMasks TModifierMasks::FromMapping(const TKeyboardMap& Map,
                                           const std::vector<std::uint8_t>& ModifierKeycodes,
                                           int KeycodesPerModifier)
{
    TModifierMasks Masks;
    // A zero count leaves every mask 0 and spares MaskHolding a division by zero.
    if (KeycodesPerModifier <= 0)
        return Masks;
    const auto Holding = [&](std::initializer_list<std::uint32_t> Keysyms) {
        return MaskHolding(Map, ModifierKeycodes, KeycodesPerModifier, Keysyms);
    };
    // Meta keys count as Alt, so either kind of key bound to a modifier gives the Alt mask.
    Masks.Alt = Holding({XK_Alt_L, XK_Alt_R, XK_Meta_L, XK_Meta_R});
    Masks.Super = Holding({XK_Super_L, XK_Super_R});
    Masks.NumLock = Holding({XK_Num_Lock});
    Masks.ScrollLock = Holding({XK_Scroll_Lock});
    return Masks;
}

std::uint16_t TModifierMasks::Locks() const
{
    // CapsLock is always the core Lock modifier; a NumLock or ScrollLock that no modifier holds
    // adds 0.
    return LockMask | NumLock | ScrollLock;
}

std::uint32_t KeysymOfQtKey(Qt::Key Key)
{
    // Qt numbers Latin-1 keys as X does, capitals for letters.
    if ((Key >= Qt::Key_Space && Key <= Qt::Key_AsciiTilde) ||
        (Key >= Qt::Key_nobreakspace && Key <= Qt::Key_ydiaeresis))
        return std::uint32_t(Key);
    // F1 to F35 are contiguous in both Qt and X, so the offset carries over.
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F35)
        return XK_F1 + std::uint32_t(Key - Qt::Key_F1);
    const auto Special = std::find_if(SpecialKeys.begin(), SpecialKeys.end(),
                                      [Key](const auto& Entry) { return Entry.first == Key; });
    // 0 means unknown, and KeycodesOf finds no key code for it.
    return Special == SpecialKeys.end() ? 0 : Special->second;
}

bool TakesTyping(QKeyCombination Key)
{
    // Shift alone still counts as typing, since Shift only changes the character typed.
    if (Key.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const Qt::Key Typed = Key.key();
    const bool Text = (Typed >= Qt::Key_Space && Typed <= Qt::Key_AsciiTilde) ||
                      (Typed >= Qt::Key_nobreakspace && Typed <= Qt::Key_ydiaeresis);
    // These three ranges rely on Qt numbering the keys contiguously: Escape to Delete includes
    // Tab, Backtab, Backspace, Return, Enter and Insert.
    const bool Editing = Typed >= Qt::Key_Escape && Typed <= Qt::Key_Delete;
    const bool Moving = Typed >= Qt::Key_Home && Typed <= Qt::Key_PageDown;
    const bool Lock = Typed >= Qt::Key_CapsLock && Typed <= Qt::Key_ScrollLock;
    return Text || Editing || Moving || Lock;
}

std::vector<TKeyGrab> KeyGrabs(QKeyCombination Key, const TKeyboardMap& Map,
                               const TModifierMasks& Masks)
{
    // The keypad flag has no X modifier and is not grabbed.
    const Qt::KeyboardModifiers Wanted = Key.keyboardModifiers() & ~Qt::KeypadModifier;
    const std::pair<Qt::KeyboardModifier, std::uint16_t> ModifierMasks[] = {
        {Qt::ShiftModifier, ShiftMask},
        {Qt::ControlModifier, ControlMask},
        {Qt::AltModifier, Masks.Alt},
        {Qt::MetaModifier, Masks.Super},
        {Qt::GroupSwitchModifier, 0}};
    std::uint16_t Modifiers = 0;
    for (const auto& [Modifier, Mask] : ModifierMasks) {
        if (!Wanted.testFlag(Modifier))
            continue;
        // A wanted modifier without a mask here, such as GroupSwitch, gives no grabs at all, which
        // callers read as NoSuchKey.
        if (Mask == 0)
            return {};
        Modifiers |= Mask;
    }
    // Keyboard maps list letter keys by their lower-case keysym. The keysym as given is tried only
    // when the lower-case one is not found.
    std::vector<std::uint8_t> Keycodes = Map.KeycodesOf(LowerCase(KeysymOfQtKey(Key.key())));
    if (Keycodes.empty())
        Keycodes = Map.KeycodesOf(KeysymOfQtKey(Key.key()));
    // Each lock once, and none that is one of the shortcut's own modifiers.
    std::vector<std::uint16_t> Locks;
    // With Lock and NumLock on Mod2 but no ScrollLock, two locks remain. One key code then yields
    // four grabs: none, Lock, Mod2, and Lock|Mod2.
    for (const std::uint16_t Lock : {LockMask, Masks.NumLock, Masks.ScrollLock})
        if (Lock != 0 && (Lock & Modifiers) == 0 &&
            std::find(Locks.begin(), Locks.end(), Lock) == Locks.end())
            Locks.push_back(Lock);
    std::vector<TKeyGrab> Grabs;
    for (const std::uint8_t Keycode : Keycodes)
        for (unsigned Set = 0; Set < (1u << Locks.size()); ++Set) {
            std::uint16_t With = Modifiers;
            for (std::size_t Lock = 0; Lock < Locks.size(); ++Lock)
                if (Set & (1u << Lock))
                    With |= Locks[Lock];
            Grabs.push_back({Keycode, With});
        }
    return Grabs;
}

bool PressMatches(const std::vector<TKeyGrab>& Grabs, std::uint8_t Keycode, std::uint16_t State,
                  const TModifierMasks& Masks)
{
    // For example, State 0x0114, which is Control, Mod2 and pointer button 1, with NumLock on
    // Mod2, becomes 0x04 and matches a Control grab.
    const std::uint16_t Modifiers = State & ModifiersOnly & ~Masks.Locks();
    return std::any_of(Grabs.begin(), Grabs.end(), [&](const TKeyGrab& Grab) {
        return Grab.Keycode == Keycode && (Grab.Modifiers & ~Masks.Locks()) == Modifiers;
    });
}
