// Asks the window manager to show the desktop or to end that, the way a panel's
// "show desktop" button or Super+D does.
//   ShowDesktop on|off
#include "tests/desktop/XcbTool.h"

int main(int argc, char* argv[])
{
    if (argc != 2 || (std::strcmp(argv[1], "on") != 0 && std::strcmp(argv[1], "off") != 0)) {
        std::fprintf(stderr, "usage: ShowDesktop on|off\n");
        return 2;
    }
    xcb_connection_t* Connection = ConnectOrExit("ShowDesktop");
    xcb_screen_t* Screen = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data;
    xcb_client_message_event_t Message{};
    Message.response_type = XCB_CLIENT_MESSAGE;
    Message.format = 32;
    Message.window = Screen->root;
    Message.type = Intern(Connection, "_NET_SHOWING_DESKTOP");
    Message.data.data32[0] = std::strcmp(argv[1], "on") == 0 ? 1 : 0;
    xcb_send_event(Connection, 0, Screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&Message));
    xcb_flush(Connection);
    xcb_disconnect(Connection);
    return 0;
}
