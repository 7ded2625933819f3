/*
 * Keeps one X11 root-window listener per application. The constructor interns its atoms, adds
 * property changes to the root's event mask, subscribes through XFixes to owner changes of the
 * compositor, window-manager and tray selections, and reads their first state before installing
 * itself as a native event filter. nativeEventFilter sorts each xcb event by type and atom and
 * turns it into a signal. For selection owners and _NET_SHOWING_DESKTOP it reads the server again,
 * so the cached flags change, and their signals fire, only on a real change. Damage events are
 * matched only after WatchDamage gives the extension's first event number.
 */
#include "platform/RootWatcher.h"

#include "platform/XcbSupport.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <iterator>
#include <utility>
#include <xcb/damage.h>
#include <xcb/xfixes.h>

namespace {

// The owner is set, the owner window is destroyed, or the owner's client closes: each way a
// selection can gain or lose its owner.
constexpr std::uint32_t SelectionEvents = XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE;

// The name ends in the default screen number, so "WM_S" on screen 0 gives "WM_S0".
QByteArray ScreenSelection(const char* Prefix)
{
    return Prefix + QByteArray::number(Xcb::DefaultScreenNumber());
}

// A missing or empty property counts as not showing. A nonzero first 32-bit item counts as
// showing.
bool Showing(Xcb::TPropertyRead&& ShowingDesktop)
{
    const auto Value = ShowingDesktop.Items32();
    return !Value.empty() && Value.front() != 0;
}

} // namespace

// The watcher is made on first use. This returns null while there is no application object or xcb
// connection, and tries again on the next call.
TRootWatcher* TRootWatcher::Instance()
{
    // Tied to the application object, so a later application gets a watcher of its own.
    static QPointer<TRootWatcher> Watcher;
    if (!Watcher && QCoreApplication::instance() && Xcb::Connection())
        Watcher = new TRootWatcher;
    return Watcher;
}

// The constructor interns this whole list in one batch and then looks each atom up by name, so any
// name it uses must be listed here.
std::vector<QByteArray> TRootWatcher::AtomNames()
{
    return {"_XROOTPMAP_ID",
            "ESETROOT_PMAP_ID",
            "_XSETROOT_ID",
            "_NET_CLIENT_LIST",
            "_NET_CLIENT_LIST_STACKING",
            "_NET_SUPPORTING_WM_CHECK",
            "_NET_SHOWING_DESKTOP",
            ScreenSelection("_NET_WM_CM_S"),
            ScreenSelection("WM_S"),
            ScreenSelection("_NET_SYSTEM_TRAY_S")};
}

TRootWatcher::TRootWatcher() : QObject(QCoreApplication::instance())
{
    FRoot = Xcb::RootWindow();
    const QByteArray CompositorSelection = ScreenSelection("_NET_WM_CM_S");
    const QByteArray WmSelection = ScreenSelection("WM_S");
    const QByteArray TraySelection = ScreenSelection("_NET_SYSTEM_TRAY_S");
    Xcb::InternAtoms(AtomNames());
    FBackgroundAtoms[0] = Xcb::Atom("_XROOTPMAP_ID");
    FBackgroundAtoms[1] = Xcb::Atom("ESETROOT_PMAP_ID");
    FBackgroundAtoms[2] = Xcb::Atom("_XSETROOT_ID");
    FClientListAtom = Xcb::Atom("_NET_CLIENT_LIST");
    FStackingAtom = Xcb::Atom("_NET_CLIENT_LIST_STACKING");
    FWmCheckAtom = Xcb::Atom("_NET_SUPPORTING_WM_CHECK");
    FShowingDesktopAtom = Xcb::Atom("_NET_SHOWING_DESKTOP");
    FCompositorSelection = Xcb::Atom(CompositorSelection.constData());
    FWmSelection = Xcb::Atom(WmSelection.constData());
    FTraySelection = Xcb::Atom(TraySelection.constData());
    // Asked for together and answered in one round trip. The server takes requests
    // in order, so the selection owner is asked for after the watching began.
    xcb_connection_t* C = Xcb::Connection();
    const auto Attributes = xcb_get_window_attributes(C, FRoot);
    const auto XFixesVersion = SelectSelectionEvents();
    const auto Owner = xcb_get_selection_owner(C, FCompositorSelection);
    const auto TrayOwner = xcb_get_selection_owner(C, FTraySelection);
    Xcb::TPropertyRead ShowingDesktop(FRoot, FShowingDesktopAtom, XCB_ATOM_CARDINAL);
    // The first reply waited on is here, after all the requests above are queued, so they travel
    // together.
    SelectRootEvents(Attributes);
    if (XFixesVersion) {
        // Without a version reply FXFixesEvent stays 0, and selection events are then never
        // matched.
        Xcb::TReply<xcb_xfixes_query_version_reply_t> Version(
            xcb_xfixes_query_version_reply(C, *XFixesVersion, nullptr));
        if (Version)
            FXFixesEvent = xcb_get_extension_data(C, &xcb_xfixes_id)->first_event;
    }
    FComposited = HasOwner(Owner);
    FSystemTray = HasOwner(TrayOwner);
    FShowingDesktop = Showing(std::move(ShowingDesktop));
    // The filter is installed last, so no event reaches it before the cached flags hold their
    // first values.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

void TRootWatcher::SelectRootEvents(xcb_get_window_attributes_cookie_t Cookie)
{
    // Qt already listens on the root; add property changes to its mask.
    xcb_connection_t* C = Xcb::Connection();
    Xcb::TReply<xcb_get_window_attributes_reply_t> Attributes(
        xcb_get_window_attributes_reply(C, Cookie, nullptr));
    // Without a reply the mask starts from 0, so only property changes are selected.
    const std::uint32_t Mask =
        (Attributes ? Attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
    // your_event_mask is this client's own mask on the root. The change replaces that mask, which
    // is why the old value is OR-ed in.
    xcb_change_window_attributes(C, FRoot, XCB_CW_EVENT_MASK, &Mask);
    // The flush sends the mask change at once instead of waiting for the next request.
    xcb_flush(C);
}

std::optional<xcb_xfixes_query_version_cookie_t> TRootWatcher::SelectSelectionEvents()
{
    xcb_connection_t* C = Xcb::Connection();
    const xcb_query_extension_reply_t* Extension = xcb_get_extension_data(C, &xcb_xfixes_id);
    // xcb answers this from its cached extension query. Without XFixes no selection events are
    // selected and FXFixesEvent stays 0.
    if (!Extension || !Extension->present)
        return std::nullopt;
    // XFixes answers only clients that said which version they speak; the server
    // takes that before the requests sent after it.
    const auto Version =
        xcb_xfixes_query_version(C, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION);
    xcb_xfixes_select_selection_input(C, FRoot, FCompositorSelection, SelectionEvents);
    xcb_xfixes_select_selection_input(C, FRoot, FWmSelection, SelectionEvents);
    xcb_xfixes_select_selection_input(C, FRoot, FTraySelection, SelectionEvents);
    return Version;
}

bool TRootWatcher::HasOwner(xcb_get_selection_owner_cookie_t Cookie)
{
    Xcb::TReply<xcb_get_selection_owner_reply_t> Owner(
        xcb_get_selection_owner_reply(Xcb::Connection(), Cookie, nullptr));
    // A failed reply counts as no owner.
    return Owner && Owner->owner != XCB_WINDOW_NONE;
}

bool TRootWatcher::OwnerChanged(std::uint32_t Selection, bool& Owned)
{
    // Asked again rather than taken from the event: the owner may already have changed.
    const bool Now = HasOwner(xcb_get_selection_owner(Xcb::Connection(), Selection));
    const bool Changed = Now != Owned;
    Owned = Now;
    return Changed;
}

void TRootWatcher::FollowShowingDesktop()
{
    // The value is read again instead of taken from the event, and the signal fires only on a
    // change, so rewriting the same value stays silent.
    const bool Now = Showing(Xcb::TPropertyRead(FRoot, FShowingDesktopAtom, XCB_ATOM_CARDINAL));
    if (Now == FShowingDesktop)
        return;
    FShowingDesktop = Now;
    emit ShowingDesktopChanged(Now);
}

bool TRootWatcher::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*)
{
    if (EventType != "xcb_generic_event_t")
        return false;
    const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
    // The top bit marks events sent by another client with SendEvent. Masking it lets those match
    // too.
    const std::uint8_t Type = Event->response_type & 0x7F;
    if (Type == XCB_PROPERTY_NOTIFY) {
        const auto* Property = static_cast<const xcb_property_notify_event_t*>(Message);
        // Property changes on any window except the root go out as WindowPropertyChanged. Root
        // changes are sorted by atom, and root atoms not listed here are ignored.
        if (Property->window != FRoot)
            emit WindowPropertyChanged(Property->window, Property->atom);
        else if (std::find(std::begin(FBackgroundAtoms), std::end(FBackgroundAtoms),
                           Property->atom) != std::end(FBackgroundAtoms))
            emit RootBackgroundChanged();
        else if (Property->atom == FClientListAtom)
            emit ClientListChanged();
        else if (Property->atom == FStackingAtom)
            emit StackingChanged();
        else if (Property->atom == FWmCheckAtom)
            emit WindowManagerChanged();
        else if (Property->atom == FShowingDesktopAtom)
            FollowShowingDesktop();
    } else if (Type == XCB_KEY_PRESS) {
        const auto* Press = static_cast<const xcb_key_press_event_t*>(Message);
        if (Press->event == FRoot)
            emit RootKeyPressed(Press->detail, Press->state);
    } else if (Type == XCB_MAPPING_NOTIFY) {
        // A pointer-button remap is ignored. Keyboard and modifier remaps are reported.
        if (static_cast<const xcb_mapping_notify_event_t*>(Message)->request != XCB_MAPPING_POINTER)
            emit KeyboardMapChanged();
    } else if (Type == XCB_CONFIGURE_NOTIFY) {
        emit WindowConfigured(static_cast<const xcb_configure_notify_event_t*>(Message)->window);
    } else if (FDamageEvent != 0 && Type == FDamageEvent + XCB_DAMAGE_NOTIFY) {
        emit Damaged(static_cast<const xcb_damage_notify_event_t*>(Message)->damage);
    } else if (FXFixesEvent != 0 && Type == FXFixesEvent + XCB_XFIXES_SELECTION_NOTIFY) {
        const auto* Selection = static_cast<const xcb_xfixes_selection_notify_event_t*>(Message);
        // Any notify on the window-manager selection is reported, including a replacement that
        // leaves it owned. The tray and compositor are reported only when owned turns to unowned
        // or back.
        if (Selection->selection == FWmSelection) {
            emit WindowManagerChanged();
        } else if (Selection->selection == FTraySelection) {
            if (OwnerChanged(FTraySelection, FSystemTray))
                emit SystemTrayChanged(FSystemTray);
        } else if (Selection->selection == FCompositorSelection) {
            if (OwnerChanged(FCompositorSelection, FComposited))
                emit CompositingChanged(FComposited);
        }
    }
    // The filter always returns false, so Qt still handles every event and the watcher only
    // observes.
    return false;
}
