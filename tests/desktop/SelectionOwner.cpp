// Tells whether an X selection has an owner, e.g. _NET_WM_CM_S0 for a running
// compositing manager (xprop and xdotool cannot ask).
//   SelectionOwner <selection name>   exit 0 and the owner's id when owned, else 1
#include "tests/desktop/XcbTool.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: SelectionOwner <selection name>\n");
        return 2;
    }
    xcb_connection_t* Connection = ConnectOrExit("SelectionOwner");
    xcb_intern_atom_reply_t* Atom = xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 0, std::strlen(argv[1]), argv[1]), nullptr);
    xcb_get_selection_owner_reply_t* Owner =
        Atom ? xcb_get_selection_owner_reply(
                   Connection, xcb_get_selection_owner(Connection, Atom->atom), nullptr)
             : nullptr;
    const xcb_window_t Window = Owner ? Owner->owner : xcb_window_t(XCB_WINDOW_NONE);
    std::free(Owner);
    std::free(Atom);
    xcb_disconnect(Connection);
    if (Window == XCB_WINDOW_NONE)
        return 1;
    std::printf("0x%x\n", Window);
    return 0;
}
