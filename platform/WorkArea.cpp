#include "platform/WorkArea.h"

#include "core/DockStruts.h"
#include "platform/XcbSupport.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <deque>
#include <optional>

namespace {

// The children of each window, asked for together.
std::vector<std::uint32_t> ChildrenOf(const std::vector<std::uint32_t>& Windows)
{
    xcb_connection_t* C = Xcb::Connection();
    std::vector<xcb_query_tree_cookie_t> Cookies;
    for (std::uint32_t Window : Windows)
        Cookies.push_back(xcb_query_tree(C, Window));
    std::vector<std::uint32_t> Children;
    for (const auto Cookie : Cookies) {
        Xcb::TReply<xcb_query_tree_reply_t> Tree(xcb_query_tree_reply(C, Cookie, nullptr));
        if (Tree) {
            const xcb_window_t* First = xcb_query_tree_children(Tree.get());
            Children.insert(Children.end(), First,
                            First + xcb_query_tree_children_length(Tree.get()));
        }
    }
    return Children;
}

std::vector<std::uint32_t> Mapped(const std::vector<std::uint32_t>& Windows)
{
    xcb_connection_t* C = Xcb::Connection();
    std::vector<xcb_get_window_attributes_cookie_t> Cookies;
    for (std::uint32_t Window : Windows)
        Cookies.push_back(xcb_get_window_attributes(C, Window));
    std::vector<std::uint32_t> Result;
    for (std::size_t I = 0; I < Windows.size(); ++I) {
        Xcb::TReply<xcb_get_window_attributes_reply_t> Attributes(
            xcb_get_window_attributes_reply(C, Cookies[I], nullptr));
        if (Attributes && Attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            Result.push_back(Windows[I]);
    }
    return Result;
}

// Windows that may be docks: the managed ones and, as some window managers list
// no client for a bar (awesome draws its own, i3 frames i3bar's), the mapped
// windows under the root and in their frames.
std::vector<std::uint32_t> DockCandidates()
{
    std::vector<std::uint32_t> Windows =
        Xcb::ReadProperty32(Xcb::RootWindow(), Xcb::Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    const std::vector<std::uint32_t> TopLevel = Mapped(ChildrenOf({Xcb::RootWindow()}));
    const std::vector<std::uint32_t> Framed = ChildrenOf(TopLevel);
    for (const auto* Group : {&TopLevel, &Framed}) {
        for (std::uint32_t Window : *Group) {
            if (std::find(Windows.begin(), Windows.end(), Window) == Windows.end())
                Windows.push_back(Window);
        }
    }
    return Windows;
}

// The struts of the docks, all read together.
std::vector<TStrut> ReadDockStruts(QSize RootSize)
{
    const std::vector<std::uint32_t> Windows = DockCandidates();
    std::deque<Xcb::TPropertyRead> Partial;
    std::deque<Xcb::TPropertyRead> Full;
    for (std::uint32_t Window : Windows) {
        Partial.emplace_back(Window, Xcb::Atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL);
        Full.emplace_back(Window, Xcb::Atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL);
    }
    std::vector<TStrut> Struts;
    for (std::size_t I = 0; I < Windows.size(); ++I) {
        if (const auto Strut = ReadStrut(Partial[I].Items32(), Full[I].Items32(), RootSize))
            Struts.push_back(*Strut);
    }
    return Struts;
}

struct TDocks
{
    QSize RootSize;
    std::vector<TStrut> Struts;
};

// The docks when the window manager publishes no work area; none when it does, or
// without X11.
std::optional<TDocks> DocksWithoutWorkArea()
{
    const xcb_screen_t* Screen = Xcb::DefaultScreen();
    if (!Screen ||
        !Xcb::ReadProperty32(Screen->root, Xcb::Atom("_NET_WORKAREA"), XCB_ATOM_CARDINAL).empty())
        return std::nullopt;
    const QSize RootSize(Screen->width_in_pixels, Screen->height_in_pixels);
    return TDocks{RootSize, ReadDockStruts(RootSize)};
}

// Qt's geometry of a scaled screen keeps the native top-left corner and divides
// the rest by the scale; struts count in native pixels.
QRect WorkAreaOf(const QScreen* Screen, const TDocks& Docks)
{
    const QRect Logical = Screen->geometry();
    const qreal Scale = Screen->devicePixelRatio();
    const QPoint Origin = Logical.topLeft();
    const QRect Native(Origin, (QSizeF(Logical.size()) * Scale).toSize());
    const QRect Area = WorkAreaFromStruts(Native, Docks.RootSize, Docks.Struts);
    return QRect(Origin + (QPointF(Area.topLeft() - Origin) / Scale).toPoint(),
                 (QSizeF(Area.size()) / Scale).toSize());
}

} // namespace

std::vector<TMonitor> ReadMonitors()
{
    const std::optional<TDocks> Docks = DocksWithoutWorkArea();
    const auto Monitor = [&](const QScreen* Screen) {
        return TMonitor{Screen->name(), Screen->geometry(),
                        Docks ? WorkAreaOf(Screen, *Docks) : Screen->availableGeometry()};
    };
    std::vector<TMonitor> Monitors;
    const QScreen* Primary = QGuiApplication::primaryScreen();
    if (Primary)
        Monitors.push_back(Monitor(Primary));
    for (const QScreen* Screen : QGuiApplication::screens()) {
        if (Screen != Primary)
            Monitors.push_back(Monitor(Screen));
    }
    return Monitors;
}
