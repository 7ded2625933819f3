// Asks the window manager to add or remove a _NET_WM_STATE atom of a window, the
// way a pager or a user's window menu would (xdotool on Debian 12 cannot).
//   WmState <window id> add|remove <state atom name>
#include "tests/desktop/XcbTool.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc != 4 || (std::strcmp(argv[2], "add") != 0 && std::strcmp(argv[2], "remove") != 0)) {
        std::fprintf(stderr, "usage: WmState <window id> add|remove <state atom name>\n");
        return 2;
    }
    xcb_connection_t* Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Connection)) {
        std::fprintf(stderr, "WmState: cannot open the display\n");
        return 1;
    }
    xcb_screen_t* Screen = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data;
    xcb_client_message_event_t Message{};
    Message.response_type = XCB_CLIENT_MESSAGE;
    Message.format = 32;
    Message.window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    Message.type = Intern(Connection, "_NET_WM_STATE");
    Message.data.data32[0] = std::strcmp(argv[2], "add") == 0 ? 1 : 0;
    Message.data.data32[1] = Intern(Connection, argv[3]);
    Message.data.data32[3] = 2; // sent on behalf of the user
    xcb_send_event(Connection, 0, Screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&Message));
    xcb_flush(Connection);
    xcb_disconnect(Connection);
    return 0;
}
