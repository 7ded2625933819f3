#include "platform/DesktopWindow.h"

#include "platform/XcbSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// _NET_WM_DESKTOP value for "on every workspace".
constexpr std::uint32_t AllDesktops = 0xFFFFFFFF;

bool HasDesktopType(xcb_window_t Window, xcb_atom_t DesktopType)
{
    for (std::uint32_t Type :
         Xcb::ReadProperty32(Window, Xcb::Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM)) {
        if (Type == DesktopType)
            return true;
    }
    return false;
}

} // namespace

TDesktopWindow::TDesktopWindow(QWidget* Window) : QObject(Window), FWindow(Window)
{
    FNativeWindow = unsigned(Window->winId());
    FOnX11 = Xcb::Connection() != nullptr;
    if (!FOnX11)
        return;
    FParented = DesktopLayerAvailable();
    Window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    ApplyHints();
}

TDesktopWindow::~TDesktopWindow()
{
    if (FOnX11)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TDesktopWindow::DesktopLayerAvailable()
{
    const xcb_window_t Root = Xcb::RootWindow();
    const xcb_atom_t DesktopType = Xcb::Atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    bool Supported = false;
    for (std::uint32_t Atom : Xcb::ReadProperty32(Root, Xcb::Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM))
        Supported = Supported || Atom == DesktopType;
    if (!Supported)
        return false;
    for (std::uint32_t Client :
         Xcb::ReadProperty32(Root, Xcb::Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
        if (HasDesktopType(Client, DesktopType))
            return false;
    }
    return true;
}

void TDesktopWindow::SetKeepAtBottom(bool Value)
{
    FKeepAtBottom = Value && FOnX11 && !FParented;
    if (FKeepAtBottom)
        ListenForVisibilityChanges();
}

void TDesktopWindow::ListenForVisibilityChanges()
{
    // Qt does not ask for visibility events; add them to the mask it chose.
    xcb_connection_t* C = Xcb::Connection();
    Xcb::TReply<xcb_get_window_attributes_reply_t> Attributes(
        xcb_get_window_attributes_reply(C, xcb_get_window_attributes(C, FNativeWindow), nullptr));
    if (!Attributes)
        return;
    const std::uint32_t Mask = Attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    xcb_change_window_attributes(C, FNativeWindow, XCB_CW_EVENT_MASK, &Mask);
    xcb_flush(C);
}

void TDesktopWindow::ApplyHints()
{
    if (!FOnX11)
        return;
    const xcb_window_t Window = FNativeWindow;
    const char* Type = FParented ? "_NET_WM_WINDOW_TYPE_DESKTOP" : "_NET_WM_WINDOW_TYPE_NORMAL";
    Xcb::WriteProperty32(Window, Xcb::Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                         {Xcb::Atom(Type)});

    // Qt keeps state atoms it does not know when it maps the window, so these survive the show.
    std::vector<std::uint32_t> States = {Xcb::Atom("_NET_WM_STATE_SKIP_TASKBAR"),
                                         Xcb::Atom("_NET_WM_STATE_SKIP_PAGER"),
                                         Xcb::Atom("_NET_WM_STATE_STICKY")};
    if (FKeepAtBottom)
        States.push_back(Xcb::Atom("_NET_WM_STATE_BELOW"));
    Xcb::WriteProperty32(Window, Xcb::Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, States);
    // Some window managers ignore the sticky state but honour the workspace number.
    Xcb::WriteProperty32(Window, Xcb::Atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, {AllDesktops});
    xcb_flush(Xcb::Connection());
}

void TDesktopWindow::SetWindowClass(const QByteArray& Instance, const QByteArray& ClassName)
{
    if (!FOnX11)
        return;
    Xcb::WriteProperty8(FNativeWindow, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING,
                        Instance + '\0' + ClassName + '\0');
    xcb_flush(Xcb::Connection());
}

void TDesktopWindow::LowerWindow()
{
    if (FKeepAtBottom && FWindow->isVisible())
        FWindow->lower();
}

bool TDesktopWindow::eventFilter(QObject* Watched, QEvent* Event)
{
    // Activation is what raises a window in most window managers.
    if (Watched == FWindow && Event->type() == QEvent::WindowActivate)
        LowerWindow();
    return QObject::eventFilter(Watched, Event);
}

bool TDesktopWindow::nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*)
{
    if (!FKeepAtBottom || EventType != "xcb_generic_event_t")
        return false;
    // A window that comes into view was raised over something, or something above it
    // went away; lowering it again is right (and harmless) in both cases.
    const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
    if ((Event->response_type & 0x7F) == XCB_VISIBILITY_NOTIFY) {
        const auto* Visibility = static_cast<const xcb_visibility_notify_event_t*>(Message);
        if (Visibility->window == FNativeWindow &&
            Visibility->state != XCB_VISIBILITY_FULLY_OBSCURED)
            LowerWindow();
    }
    return false;
}
