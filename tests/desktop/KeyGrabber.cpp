// Holds a key for the whole display, as another program's global shortcut does, and
// tells each press of it. Prints "grabbed" once the key is its own, then "pressed"
// per press, until it is ended.
//   KeyGrabber <keycode> <modifier mask>
#include "tests/desktop/XcbTool.h"

#include <cstdint>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: KeyGrabber <keycode> <modifier mask>\n");
        return 2;
    }
    xcb_connection_t* Connection = ConnectOrExit("KeyGrabber");
    xcb_screen_t* Screen = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data;
    const auto Keycode = xcb_keycode_t(std::atoi(argv[1]));
    const auto Modifiers = std::uint16_t(std::atoi(argv[2]));
    xcb_generic_error_t* Error = xcb_request_check(
        Connection, xcb_grab_key_checked(Connection, 0, Screen->root, Modifiers, Keycode,
                                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    if (Error) {
        std::fprintf(stderr, "KeyGrabber: the key is taken (error %d)\n", Error->error_code);
        return 1;
    }
    std::printf("grabbed\n");
    std::fflush(stdout);
    while (xcb_generic_event_t* Event = xcb_wait_for_event(Connection)) {
        if ((Event->response_type & 0x7F) == XCB_KEY_PRESS) {
            std::printf("pressed\n");
            std::fflush(stdout);
        }
        std::free(Event);
    }
    return 0;
}
