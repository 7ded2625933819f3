/*
 * Finds where to restack a window so that it sits just above the desktop windows. It reads the
 * window manager's client list from the root and keeps clients whose window type includes the
 * desktop type, skipping the window itself. It then maps each one to its top-level frame under the
 * root. Finally it scans the root's children from the top down for the highest such frame.
 */
#include "platform/BottomStacking.h"

#include "platform/XcbSupport.h"

#include <algorithm>
#include <deque>

namespace {

// The window's ancestor straight under the root: the frame a reparenting window
// manager put it in, or the window itself.
xcb_window_t TopLevelOf(xcb_window_t Window)
{
    xcb_connection_t* C = Xcb::Connection();
    const xcb_window_t Root = Xcb::RootWindow();
    while (true) {
        Xcb::TReply<xcb_query_tree_reply_t> Tree(
            xcb_query_tree_reply(C, xcb_query_tree(C, Window), nullptr));
        // Stops at the current window when the query fails, or when its parent is the root or
        // none.
        if (!Tree || Tree->parent == Root || Tree->parent == XCB_WINDOW_NONE)
            return Window;
        Window = Tree->parent;
    }
}

// The top-level windows that hold a managed window of the desktop type.
std::vector<xcb_window_t> DesktopFrames(xcb_window_t Self)
{
    const auto Clients =
        Xcb::ReadProperty32(Xcb::RootWindow(), Xcb::Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    const xcb_atom_t DesktopType = Xcb::Atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    // Every client's type read is set up before any items are taken.
    std::deque<Xcb::TPropertyRead> Types;
    for (std::uint32_t Window : Clients)
        Types.emplace_back(Window, Xcb::Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);
    std::vector<xcb_window_t> Frames;
    for (std::size_t I = 0; I < Clients.size(); ++I) {
        const auto Type = Types[I].Items32();
        if (Clients[I] != Self && std::find(Type.begin(), Type.end(), DesktopType) != Type.end())
            Frames.push_back(TopLevelOf(Clients[I]));
    }
    return Frames;
}

} // namespace

void StackAboveDesktopWindows(std::uint32_t Window)
{
    xcb_connection_t* C = Xcb::Connection();
    if (!C)
        return;
    const std::vector<xcb_window_t> Frames = DesktopFrames(Window);
    Xcb::TReply<xcb_query_tree_reply_t> Tree(
        xcb_query_tree_reply(C, xcb_query_tree(C, Xcb::RootWindow()), nullptr));
    if (!Tree)
        return;
    // The root's children come bottom first.
    const xcb_window_t* Children = xcb_query_tree_children(Tree.get());
    // Searching the reversed children finds the highest frame; with children A, D1, B, D2, C
    // (bottom first), Top is D2.
    const auto Top = std::find_first_of(
        std::make_reverse_iterator(Children + xcb_query_tree_children_length(Tree.get())),
        std::make_reverse_iterator(Children), Frames.begin(), Frames.end());
    // No desktop frame among the root's children, including when Frames is empty.
    if (Top == std::make_reverse_iterator(Children)) {
        const std::uint32_t Bottom = XCB_STACK_MODE_BELOW;
        xcb_configure_window(C, Window, XCB_CONFIG_WINDOW_STACK_MODE, &Bottom);
    } else {
        // Values follow the mask bits in increasing order, sibling before stack mode, as the X
        // protocol requires.
        const std::uint32_t Above[] = {*Top, XCB_STACK_MODE_ABOVE};
        xcb_configure_window(C, Window, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE,
                             Above);
    }
    // Nothing waits for a reply here, so the buffered requests must be sent explicitly.
    xcb_flush(C);
}
