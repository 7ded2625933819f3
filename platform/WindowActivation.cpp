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
    xcb_client_message_event_t Event{};
    Event.response_type = XCB_CLIENT_MESSAGE;
    Event.format = 32;
    Event.window = xcb_window_t(Window.winId());
    Event.type = Activate;
    // On the user's behalf, as a pager: the user asked for the window with a key.
    Event.data.data32[0] = 2;
    Event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(C, 0, Xcb::RootWindow(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&Event));
    xcb_flush(C);
}
