#pragma once

// What the small X tools of the desktop tests share: a connection that ends the
// tool when there is no display, and atoms by name.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

inline xcb_connection_t* ConnectOrExit(const char* Tool)
{
    xcb_connection_t* Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Connection)) {
        std::fprintf(stderr, "%s: cannot open the display\n", Tool);
        std::exit(2);
    }
    return Connection;
}

inline xcb_atom_t Intern(xcb_connection_t* Connection, const char* Name)
{
    xcb_intern_atom_reply_t* Reply = xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 0, std::strlen(Name), Name), nullptr);
    const xcb_atom_t Atom = Reply ? Reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(Reply);
    return Atom;
}
