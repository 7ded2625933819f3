#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <optional>
#include <vector>
#include <xcb/xfixes.h>

// The one listener on the X root window. It adds property changes to the root's
// event mask, follows the owners of the compositing manager's and the window
// manager's and the XEmbed tray's selections through XFixes, hears the keys grabbed on the root,
// and tells the rest of the program what changed through signals, so no feature installs a native
// event filter of its own. Without X11 there is no watcher.
class TRootWatcher : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Null when the application does not run on X11.
    static TRootWatcher* Instance();
    // The X atoms it asks for.
    static std::vector<QByteArray> AtomNames();

    // Whether a compositing manager owns its selection for this screen now.
    bool Composited() const { return FComposited; }
    // Whether an XEmbed tray owns its selection for this screen now.
    bool SystemTray() const { return FSystemTray; }
    // Whether the window manager shows the desktop now, with the other windows hidden.
    bool ShowingDesktop() const { return FShowingDesktop; }

    // Reports the Damage extension's events (FirstEvent is its first event number)
    // through Damaged.
    void WatchDamage(std::uint8_t FirstEvent) { FDamageEvent = FirstEvent; }

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

signals:
    // _XROOTPMAP_ID, ESETROOT_PMAP_ID or _XSETROOT_ID changed: a wallpaper setter
    // published a picture or set the root's plain background.
    void RootBackgroundChanged();
    // _NET_CLIENT_LIST changed: a window was mapped or withdrawn.
    void ClientListChanged();
    // Another window manager took over, or the running one published itself anew.
    void WindowManagerChanged();
    // A compositing manager started or stopped.
    void CompositingChanged(bool Composited);
    // An XEmbed tray came or went.
    void SystemTrayChanged(bool Present);
    // _NET_CLIENT_LIST_STACKING changed: a window was raised or lowered.
    void StackingChanged();
    // The window manager began or ended showing the desktop (_NET_SHOWING_DESKTOP).
    void ShowingDesktopChanged(bool Showing);
    // A window of ours was moved or resized by the server or, as the window manager
    // reports it, with its frame. Qt tells of a move when it asks for it, which can
    // be long before a busy window manager carries it out.
    void WindowConfigured(std::uint32_t Window);
    // A property of one of our windows changed (the window manager writes some).
    void WindowPropertyChanged(std::uint32_t Window, std::uint32_t Atom);
    // A drawable watched with the damage object Damage was painted on.
    void Damaged(std::uint32_t Damage);
    // A key grabbed on the root window was pressed, with the modifiers of State.
    void RootKeyPressed(std::uint8_t Keycode, std::uint16_t State);
    // The server's keyboard or modifier mapping changed: a key may type another symbol.
    void KeyboardMapChanged();

private:
    TRootWatcher();
    void SelectRootEvents(xcb_get_window_attributes_cookie_t Cookie);
    // The version query sent, or none when the server lacks XFixes.
    std::optional<xcb_xfixes_query_version_cookie_t> SelectSelectionEvents();
    static bool HasOwner(xcb_get_selection_owner_cookie_t Cookie);
    // Reads whether Selection has an owner into Owned; true when that changed.
    static bool OwnerChanged(std::uint32_t Selection, bool& Owned);
    void FollowShowingDesktop();

    std::uint32_t FRoot = 0;
    std::uint32_t FBackgroundAtoms[3] = {};
    std::uint32_t FClientListAtom = 0;
    std::uint32_t FStackingAtom = 0;
    std::uint32_t FWmCheckAtom = 0;
    std::uint32_t FShowingDesktopAtom = 0;
    std::uint32_t FCompositorSelection = 0;
    std::uint32_t FWmSelection = 0;
    std::uint32_t FTraySelection = 0;
    // XFixes' first event number; 0 when the server lacks XFixes.
    std::uint8_t FXFixesEvent = 0;
    // Damage's first event number; 0 until someone watches damage.
    std::uint8_t FDamageEvent = 0;
    bool FComposited = false;
    bool FShowingDesktop = false;
    bool FSystemTray = false;
};
