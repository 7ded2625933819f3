#include "platform/WindowActivation.h"

#include "platform/XcbSupport.h"

#include <QWidget>

void ActivateOverShownDesktop(QWidget& Window)
{
    xcb_connection_t* C = Xcb::Connection();
    if (!C || !Window.isWindow())
        return;
    const std::vector<std::uint32_t> Showing = Xcb::ReadProperty32(
        Xcb::RootWindow(), Xcb::Atom("_NET_SHOWING_DESKTOP"), XCB_ATOM_CARDINAL);
    const xcb_atom_t Activate = Xcb::Atom("_NET_ACTIVE_WINDOW");
    if (Showing.empty() || Showing.front() == 0 || Activate == XCB_ATOM_NONE)
        return;
    // On the user's behalf, as a pager: the user asked for the window with a key.
    Xcb::RequestFromWindowManager(xcb_window_t(Window.winId()), Activate, {2, XCB_CURRENT_TIME});
}
