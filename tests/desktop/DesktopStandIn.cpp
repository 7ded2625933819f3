// Stands in for a file manager's icon window: a window of the desktop type that
// covers the whole screen in one colour, mapped when the test wants it, until
// the test ends it. With --listed it also puts itself into the root's client list,
// as the window manager would once it takes the window on: so a test can hold the
// window manager still (SIGSTOP) and still have the window seen by others.
//   DesktopStandIn <rrggbb> [--listed]
#include "tests/desktop/XcbTool.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    const bool Listed = argc == 3 && std::strcmp(argv[2], "--listed") == 0;
    if (argc != 2 && !Listed) {
        std::fprintf(stderr, "usage: DesktopStandIn <rrggbb> [--listed]\n");
        return 2;
    }
    xcb_connection_t* Connection = ConnectOrExit("DesktopStandIn");
    xcb_screen_t* Screen = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data;
    // A 24-bit TrueColor root takes the colour as its pixel value.
    const std::uint32_t Values[] = {std::uint32_t(std::strtoul(argv[1], nullptr, 16))};
    const xcb_window_t Window = xcb_generate_id(Connection);
    xcb_create_window(Connection, XCB_COPY_FROM_PARENT, Window, Screen->root, 0, 0,
                      Screen->width_in_pixels, Screen->height_in_pixels, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL,
                      Values);
    const xcb_atom_t Type = Intern(Connection, "_NET_WM_WINDOW_TYPE_DESKTOP");
    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Window,
                        Intern(Connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &Type);
    const char Class[] = "desktopstandin\0DesktopStandIn";
    xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Window, XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, sizeof Class, Class);
    xcb_map_window(Connection, Window);
    if (Listed)
        xcb_change_property(Connection, XCB_PROP_MODE_APPEND, Screen->root,
                            Intern(Connection, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 32, 1,
                            &Window);
    xcb_flush(Connection);
    while (xcb_generic_event_t* Event = xcb_wait_for_event(Connection))
        std::free(Event);
    xcb_disconnect(Connection);
    return 0;
}
