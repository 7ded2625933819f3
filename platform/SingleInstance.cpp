#include "platform/SingleInstance.h"

#include "platform/XcbSupport.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace {

const char* const SelectionName = "_TOLVANE_ZORVELL_INSTANCE";

bool IsWindowClass(const xcb_get_property_reply_t* Reply, const QByteArray& WindowClass)
{
    if (!Reply || Reply->format != 8)
        return false;
    // WM_CLASS holds the instance name and the class name, each ended by a zero byte.
    const QByteArray Value(static_cast<const char*>(xcb_get_property_value(Reply)),
                           xcb_get_property_value_length(Reply));
    const QList<QByteArray> Names = Value.split('\0');
    return Names.size() >= 2 && Names[1] == WindowClass;
}

// Whether one of Windows has the class; the children of those that do not are put in
// Children. All requests go out before the first reply is awaited, so a desktop with
// many windows costs two round trips rather than two per window.
bool AnyHasWindowClass(xcb_connection_t* C, const std::vector<xcb_window_t>& Windows,
                       const QByteArray& WindowClass, std::vector<xcb_window_t>& Children)
{
    std::vector<xcb_get_property_cookie_t> ClassCookies;
    std::vector<xcb_query_tree_cookie_t> TreeCookies;
    for (xcb_window_t Window : Windows) {
        ClassCookies.push_back(
            xcb_get_property(C, 0, Window, XCB_ATOM_WM_CLASS, XCB_GET_PROPERTY_TYPE_ANY, 0, 256));
        TreeCookies.push_back(xcb_query_tree(C, Window));
    }
    bool Found = false;
    for (std::size_t I = 0; I < Windows.size(); ++I) {
        Xcb::TReply<xcb_get_property_reply_t> Class(
            xcb_get_property_reply(C, ClassCookies[I], nullptr));
        Xcb::TReply<xcb_query_tree_reply_t> Tree(xcb_query_tree_reply(C, TreeCookies[I], nullptr));
        Found = Found || IsWindowClass(Class.get(), WindowClass);
        if (Tree) {
            const xcb_window_t* First = xcb_query_tree_children(Tree.get());
            Children.insert(Children.end(), First,
                            First + xcb_query_tree_children_length(Tree.get()));
        }
    }
    return Found;
}

// Looks at the top-level windows and, for window managers that put each client into
// a frame of their own, at the children of those.
bool WindowOfClassExists(xcb_connection_t* C, const QByteArray& WindowClass)
{
    Xcb::TReply<xcb_query_tree_reply_t> Tree(
        xcb_query_tree_reply(C, xcb_query_tree(C, Xcb::RootWindow()), nullptr));
    if (!Tree)
        return false;
    const xcb_window_t* First = xcb_query_tree_children(Tree.get());
    const std::vector<xcb_window_t> TopLevels(First,
                                              First + xcb_query_tree_children_length(Tree.get()));
    std::vector<xcb_window_t> Clients;
    std::vector<xcb_window_t> Unused;
    return AnyHasWindowClass(C, TopLevels, WindowClass, Clients) ||
           AnyHasWindowClass(C, Clients, WindowClass, Unused);
}

} // namespace

TSingleInstance::TSingleInstance(QByteArray WindowClass) : FWindowClass(std::move(WindowClass)) {}

TSingleInstance::~TSingleInstance()
{
    if (xcb_connection_t* C = Xcb::Connection(); C && FOwnerWindow != 0) {
        xcb_destroy_window(C, FOwnerWindow);
        xcb_flush(C);
    }
}

bool TSingleInstance::OtherCopyRuns()
{
    return Xcb::Connection() ? OtherCopyRunsOnX11() : OtherCopyRunsInSession();
}

bool TSingleInstance::OtherCopyRunsOnX11()
{
    xcb_connection_t* C = Xcb::Connection();
    const xcb_atom_t Selection = Xcb::Atom(SelectionName);
    xcb_screen_t* Screen = Xcb::DefaultScreen();
    if (Selection == XCB_ATOM_NONE || !Screen)
        return false;

    // Nobody else may look or claim between our look and our claim.
    xcb_grab_server(C);
    Xcb::TReply<xcb_get_selection_owner_reply_t> Owner(
        xcb_get_selection_owner_reply(C, xcb_get_selection_owner(C, Selection), nullptr));
    bool Found = (Owner && Owner->owner != XCB_WINDOW_NONE) || WindowOfClassExists(C, FWindowClass);
    if (!Found) {
        FOwnerWindow = xcb_generate_id(C);
        xcb_create_window(C, XCB_COPY_FROM_PARENT, FOwnerWindow, Screen->root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(C, FOwnerWindow, Selection, XCB_CURRENT_TIME);
    }
    xcb_ungrab_server(C);
    xcb_flush(C);
    return Found;
}

bool TSingleInstance::OtherCopyRunsInSession()
{
    const QByteArray Session = qgetenv("XDG_SESSION_ID") + qgetenv("WAYLAND_DISPLAY");
    const QString Name = QStringLiteral("zorvell-%1-%2")
                             .arg(::getuid())
                             .arg(QString::fromLocal8Bit(Session.toHex()));
    FServer = std::make_unique<QLocalServer>();
    if (FServer->listen(Name))
        return false;
    QLocalSocket Probe;
    Probe.connectToServer(Name);
    if (Probe.waitForConnected(1000))
        return true;
    // A socket left behind by a copy that crashed.
    QLocalServer::removeServer(Name);
    FServer->listen(Name);
    return false;
}
