#include "platform/DesktopWindow.h"

#include "platform/BottomStacking.h"
#include "platform/RootWatcher.h"
#include "platform/SkipTaskbar.h"
#include "platform/XcbSupport.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <optional>

namespace {

// _NET_WM_DESKTOP value for "on every workspace".
constexpr std::uint32_t AllDesktops = 0xFFFFFFFF;
// How long a window manager may take to let go of a withdrawn window.
constexpr int WithdrawTimeout = 1000;

// The managed windows with their types, all asked for before the first answer is
// read, so a long client list costs one round trip.
std::vector<TClientWindow> ReadClients(const std::vector<std::uint32_t>& Windows)
{
    const xcb_atom_t TypeAtom = Xcb::Atom("_NET_WM_WINDOW_TYPE");
    const xcb_atom_t DesktopType = Xcb::Atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    std::deque<Xcb::TPropertyRead> TypeReads;
    for (std::uint32_t Window : Windows)
        TypeReads.emplace_back(Window, TypeAtom, XCB_ATOM_ATOM);
    std::vector<TClientWindow> Clients;
    for (std::size_t I = 0; I < Windows.size(); ++I) {
        const auto Types = TypeReads[I].Items32();
        Clients.push_back(
            {Windows[I], std::find(Types.begin(), Types.end(), DesktopType) != Types.end()});
    }
    return Clients;
}

// What the choice of layer reads from the root, asked for at construction and
// answered on first use.
class TLayerReads
{
public:
    TLayerReads()
        : FSupported(Xcb::RootWindow(), Xcb::Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM),
          FClients(Xcb::RootWindow(), Xcb::Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)
    {
    }

    bool DesktopTypeAvailable(std::uint32_t Self)
    {
        const xcb_atom_t DesktopType = Xcb::Atom("_NET_WM_WINDOW_TYPE_DESKTOP");
        const auto Supported = FSupported.Items32();
        const bool TypeSupported =
            std::find(Supported.begin(), Supported.end(), DesktopType) != Supported.end();
        return MayTakeDesktopType(
            TypeSupported,
            TypeSupported ? ReadClients(FClients.Items32()) : std::vector<TClientWindow>{}, Self);
    }

private:
    Xcb::TPropertyRead FSupported;
    Xcb::TPropertyRead FClients;
};

} // namespace

bool MayTakeDesktopType(bool TypeSupported, const std::vector<TClientWindow>& Clients,
                        std::uint32_t Self)
{
    return TypeSupported &&
           std::none_of(Clients.begin(), Clients.end(), [Self](const auto& Client) {
               return Client.Desktop && Client.Window != Self;
           });
}

bool KeepsNoWindowBelow(const QByteArray& WindowManagerName)
{
    return WindowManagerName == "i3";
}

std::vector<QByteArray> TDesktopWindow::AtomNames()
{
    return {"_NET_SUPPORTED",
            "_NET_CLIENT_LIST",
            "_NET_CLIENT_LIST_STACKING",
            "_NET_WM_WINDOW_TYPE",
            "_NET_WM_WINDOW_TYPE_DESKTOP",
            "_NET_WM_WINDOW_TYPE_NORMAL",
            "_NET_WM_STATE",
            "_NET_WM_STATE_SKIP_TASKBAR",
            "_NET_WM_STATE_SKIP_PAGER",
            "_NET_WM_STATE_STICKY",
            "_NET_WM_STATE_BELOW",
            "_NET_WM_DESKTOP",
            "_NET_WM_NAME"};
}

TDesktopWindow::TDesktopWindow(QWidget* Window) : QObject(Window), FWindow(Window)
{
    Xcb::InternAtoms(AtomNames());
    // Asked for before the window is made, so that the answers come in while Qt makes
    // it. Qt listens for the root's property changes from its start, so a change of
    // the client list after this read still comes as an event.
    std::optional<TLayerReads> Layer;
    if (Xcb::Connection())
        Layer.emplace();
    FNativeWindow = std::uint32_t(Window->winId());
    TRootWatcher* Watcher = TRootWatcher::Instance();
    FOnX11 = Watcher != nullptr;
    if (!FOnX11)
        return;
    FParented = Layer->DesktopTypeAvailable(FNativeWindow);
    Window->setProperty(WritesOwnSkipStates, true);
    // The root's events since that look wait in the queue until the event loop runs.
    FLayerDecisionCurrent = true;
    QMetaObject::invokeMethod(
        this, [this] { FLayerDecisionCurrent = false; }, Qt::QueuedConnection);
    Window->installEventFilter(this);
    // Window managers raise a window on a click or a request; one that ignores the
    // "below" state leaves it to the window to go down again. The stacking list
    // tells of every raise (visibility events do not reach a window with an alpha
    // channel, which the server may composite into its frame).
    connect(Watcher, &TRootWatcher::StackingChanged, this, [this] {
        if (FUnmanaged && !FWithdrawing)
            StackAboveDesktopWindows(FNativeWindow);
        if (RaisedOverOrdinaryWindow())
            LowerWindow();
        KeepStates();
    });
    connect(Watcher, &TRootWatcher::WindowPropertyChanged, this,
            [this](std::uint32_t Window, std::uint32_t Atom) {
                if (Window == FNativeWindow && Atom == Xcb::Atom("_NET_WM_DESKTOP"))
                    KeepOnAllDesktops();
            });
    ApplyHints();
}

void TDesktopWindow::FollowOtherDesktopWindows()
{
    TRootWatcher* Watcher = TRootWatcher::Instance();
    if (!Watcher || FWithdrawTimeout)
        return;
    connect(Watcher, &TRootWatcher::ClientListChanged, this, &TDesktopWindow::DecideLayerAgain);
    connect(Watcher, &TRootWatcher::WindowManagerChanged, this,
            &TDesktopWindow::FollowWindowManager);
    connect(Watcher, &TRootWatcher::ShowingDesktopChanged, this, &TDesktopWindow::TakeWantedCare);
    FWithdrawTimeout = new QTimer(this);
    FWithdrawTimeout->setSingleShot(true);
    FWithdrawTimeout->setInterval(WithdrawTimeout);
    connect(FWithdrawTimeout, &QTimer::timeout, this, &TDesktopWindow::MapAgain);
    // Until the event loop runs, what changed since the decision at creation still
    // comes to the connections above; asking again would only cost round trips.
    FTiler = KeepsNoWindowBelow(Xcb::WindowManagerName());
    TakeWantedCare();
    if (!FLayerDecisionCurrent)
        DecideLayerAgain();
}

bool TDesktopWindow::WantsUnmanaged() const
{
    // Window managers leave desktop windows in view while showing the desktop.
    return FTiler || (!FParented && TRootWatcher::Instance()->ShowingDesktop());
}

void TDesktopWindow::FollowWindowManager()
{
    FTiler = KeepsNoWindowBelow(Xcb::WindowManagerName());
    TakeWantedCare();
    DecideLayerAgain();
}

void TDesktopWindow::TakeWantedCare()
{
    if (FWithdrawing || WantsUnmanaged() == FUnmanaged)
        return;
    // The attribute counts when the window is mapped.
    if (FWindow->isVisible())
        Withdraw();
    else
        SetOverrideRedirect(WantsUnmanaged());
}

void TDesktopWindow::SetOverrideRedirect(bool Value)
{
    FUnmanaged = Value;
    const std::uint32_t Attribute = Value;
    xcb_change_window_attributes(Xcb::Connection(), FNativeWindow, XCB_CW_OVERRIDE_REDIRECT,
                                 &Attribute);
}

TDesktopWindow::~TDesktopWindow() = default;

bool TDesktopWindow::DesktopTypeAvailable() const
{
    return TLayerReads().DesktopTypeAvailable(FNativeWindow);
}

void TDesktopWindow::DecideLayerAgain()
{
    if (FWithdrawing) {
        // Our own withdrawal shows in the client list once the window manager let go.
        if (!Managed())
            MapAgain();
        return;
    }
    KeepStates();
    const bool Parented = DesktopTypeAvailable();
    if (Parented == FParented)
        return;
    FParented = Parented;
    // A window's type counts when the window manager takes it on, so a mapped
    // window is withdrawn and mapped again with the new type.
    if (FWindow->isVisible())
        Withdraw();
    else
        ApplyHints();
}

bool TDesktopWindow::RaisedOverOrdinaryWindow() const
{
    if (!KeepAtBottom())
        return false;
    const auto Stacking = Xcb::ReadProperty32(
        Xcb::RootWindow(), Xcb::Atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    const auto Self = std::find(Stacking.begin(), Stacking.end(), FNativeWindow);
    const xcb_atom_t DesktopType = Xcb::Atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    const xcb_atom_t Below = Xcb::Atom("_NET_WM_STATE_BELOW");
    // Bottom first: anything under the window that is neither a desktop window nor
    // kept below itself is an ordinary window the calendar must not cover. Two
    // windows kept below never push each other down.
    return std::any_of(Stacking.begin(), Self, [&](std::uint32_t Window) {
        const auto Types =
            Xcb::ReadProperty32(Window, Xcb::Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);
        const auto States = Xcb::ReadProperty32(Window, Xcb::Atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
        return std::find(Types.begin(), Types.end(), DesktopType) == Types.end() &&
               std::find(States.begin(), States.end(), Below) == States.end();
    });
}

bool TDesktopWindow::Managed() const
{
    const auto Clients =
        Xcb::ReadProperty32(Xcb::RootWindow(), Xcb::Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    return std::find(Clients.begin(), Clients.end(), FNativeWindow) != Clients.end();
}

void TDesktopWindow::Withdraw()
{
    xcb_connection_t* C = Xcb::Connection();
    FWithdrawing = true;
    xcb_unmap_window(C, FNativeWindow);
    if (FUnmanaged) {
        // No window manager to wait for.
        QMetaObject::invokeMethod(this, &TDesktopWindow::MapAgain, Qt::QueuedConnection);
        return;
    }
    // The synthetic unmap of the window-manager rules, for managers that do not reparent.
    xcb_unmap_notify_event_t Unmap{};
    Unmap.response_type = XCB_UNMAP_NOTIFY;
    Unmap.event = Xcb::RootWindow();
    Unmap.window = FNativeWindow;
    xcb_send_event(C, 0, Unmap.event,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&Unmap));
    xcb_flush(C);
    FWithdrawTimeout->start();
}

void TDesktopWindow::MapAgain()
{
    if (!FWithdrawing)
        return;
    FWithdrawing = false;
    FWithdrawTimeout->stop();
    if (WantsUnmanaged() != FUnmanaged)
        SetOverrideRedirect(!FUnmanaged);
    if (FUnmanaged)
        StackAboveDesktopWindows(FNativeWindow);
    else
        ApplyHints();
    xcb_map_window(Xcb::Connection(), FNativeWindow);
    xcb_flush(Xcb::Connection());
    emit LayerChanged();
    // The window list may have changed again while the window was away.
    QMetaObject::invokeMethod(this, &TDesktopWindow::DecideLayerAgain, Qt::QueuedConnection);
}

void TDesktopWindow::SetKeepAtBottom(bool Value)
{
    FKeepAtBottom = Value && FOnX11;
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
    Xcb::WriteProperty32(Window, Xcb::Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, WantedStates());
    // Some window managers ignore the sticky state but honour the workspace number.
    Xcb::WriteProperty32(Window, Xcb::Atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, {AllDesktops});
    xcb_flush(Xcb::Connection());
}

std::vector<std::uint32_t> TDesktopWindow::WantedStates() const
{
    std::vector<std::uint32_t> States = {Xcb::Atom("_NET_WM_STATE_SKIP_TASKBAR"),
                                         Xcb::Atom("_NET_WM_STATE_SKIP_PAGER"),
                                         Xcb::Atom("_NET_WM_STATE_STICKY")};
    if (KeepAtBottom())
        States.push_back(Xcb::Atom("_NET_WM_STATE_BELOW"));
    return States;
}

void TDesktopWindow::KeepStates()
{
    // A window manager erases the states of a window it lets go of. One that does so
    // late (slow, or still sending its clean-up when the window wrote them again for
    // the next map) takes the window on without them; that shows in the client list,
    // or in the stacking order once it focuses or raises the window.
    if (!FParented && !FWithdrawing && Managed())
        RequestErasedStates();
}

void TDesktopWindow::KeepOnAllDesktops()
{
    const auto Desktop =
        Xcb::ReadProperty32(FNativeWindow, Xcb::Atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
    const bool WasOnAll = FOnAllDesktops;
    FOnAllDesktops = !Desktop.empty() && Desktop.front() == AllDesktops;
    // marco and metacity move a dialog's parent to the current workspace, unsticking
    // it, whenever the dialog is activated. Only a move away from every workspace is
    // undone: a window manager that answers with a number of its own (awesome) would
    // otherwise be asked again at every write.
    if (WasOnAll && !Desktop.empty() && !FOnAllDesktops && !FUnmanaged && !FWithdrawing &&
        Managed())
        Xcb::RequestFromWindowManager(FNativeWindow, Xcb::Atom("_NET_WM_DESKTOP"),
                                      {AllDesktops, 1 /* from an application */});
}

void TDesktopWindow::RequestErasedStates()
{
    const xcb_atom_t StateAtom = Xcb::Atom("_NET_WM_STATE");
    const auto Current = Xcb::ReadProperty32(FNativeWindow, StateAtom, XCB_ATOM_ATOM);
    const auto Wanted = WantedStates();
    // Window managers may leave out one they show another way (sticky as "on every
    // workspace"); only a window taken on without any of them lost them.
    if (std::find_first_of(Current.begin(), Current.end(), Wanted.begin(), Wanted.end()) !=
        Current.end())
        return;
    for (std::uint32_t State : Wanted)
        Xcb::RequestFromWindowManager(FNativeWindow, StateAtom,
                                      {1 /* add */, State, 0, 1 /* from an application */});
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
    if (KeepAtBottom() && FWindow->isVisible())
        FWindow->lower();
}

bool TDesktopWindow::eventFilter(QObject* Watched, QEvent* Event)
{
    // Activation is what raises a window in most window managers.
    if (Watched == FWindow && Event->type() == QEvent::WindowActivate)
        LowerWindow();
    // Mapped without the window manager, a window stays where it was made: on top.
    if (Watched == FWindow && Event->type() == QEvent::Show && FUnmanaged)
        StackAboveDesktopWindows(FNativeWindow);
    return QObject::eventFilter(Watched, Event);
}
