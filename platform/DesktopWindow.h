#pragma once

#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <vector>

class QTimer;
class QWidget;

// A window the window manager manages, as far as the choice of layer cares.
struct TClientWindow
{
    std::uint32_t Window = 0;
    bool Desktop = false;
};

// Whether Self may be a desktop-type window: the window manager offers the type
// and no other managed window has it (a file manager's icon window would cover ours).
bool MayTakeDesktopType(bool TypeSupported, const std::vector<TClientWindow>& Clients,
                        std::uint32_t Self);

// Whether the window manager of that name (_NET_WM_NAME of its check window) keeps
// no window below its tiled ones, floating every window of a fixed size above them (i3).
bool KeepsNoWindowBelow(const QByteArray& WindowManagerName);

// Keeps a frameless top-level window on the desktop, below every other window and
// out of the taskbar and pager, through the window manager's EWMH hints.
//
// When the window manager offers the desktop window type and no other desktop
// window is managed, the window becomes a desktop window: it is then "parented".
// Otherwise it stays an ordinary window asking to be kept below the others, on
// every workspace, and may lower itself whenever it is raised. The choice is made
// at creation; a window told to follow other desktop windows makes it again
// whenever the managed windows or the window manager change: when another desktop
// window maps later it turns into the "below" kind at once, and takes the desktop
// type again when that one goes. While the window manager shows the desktop it
// hides every window but the desktop ones; a window kept below then leaves the
// window manager's care (override-redirect) and keeps itself right above the
// desktop windows until the desktop is no longer shown. Under a tiling window
// manager that floats it above tiled windows (i3) it stays out of its care so.
// Without X11 none of this happens.
class TDesktopWindow : public QObject
{
    Q_OBJECT

public:
    // Creates the native window of Window (a top-level widget) and decides the layer.
    explicit TDesktopWindow(QWidget* Window);
    ~TDesktopWindow() override;
    // The X atoms it asks for.
    static std::vector<QByteArray> AtomNames();

    bool Parented() const { return FParented; }

    // Whether the window lowers itself whenever it comes up in the stacking order:
    // asked for with SetKeepAtBottom, and done while the window is not parented.
    bool KeepAtBottom() const { return FKeepAtBottom && !FParented && !FUnmanaged; }
    void SetKeepAtBottom(bool Value);

    // Makes the layer choice follow the desktop windows of other programs. Only one
    // window of the program may do so: two would take the type from each other.
    void FollowOtherDesktopWindows();

    // Writes the layer hints again. Window managers drop some of them when a
    // window is unmapped, so this runs before every show.
    void ApplyHints();

    // The WM_CLASS instance and class names, by which other programs find the window.
    void SetWindowClass(const QByteArray& Instance, const QByteArray& ClassName);

signals:
    // The window changed its layer and was mapped again; the window manager may
    // have placed it anew.
    void LayerChanged();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool DesktopTypeAvailable() const;
    void DecideLayerAgain();
    void Withdraw();
    void MapAgain();
    // Whether the window should be out of the window manager's care now.
    bool WantsUnmanaged() const;
    void FollowWindowManager();
    // Leaves or takes the window manager's care as WantsUnmanaged says.
    void TakeWantedCare();
    void SetOverrideRedirect(bool Value);
    bool Managed() const;
    bool RaisedOverOrdinaryWindow() const;
    void LowerWindow();
    std::vector<std::uint32_t> WantedStates() const;
    // Asks the window manager again for the states when the window, managed and kept
    // below, has none of them.
    void KeepStates();
    void RequestErasedStates();
    // Asks to be on every workspace again when the window manager moved the window
    // to one workspace.
    void KeepOnAllDesktops();

    QWidget* FWindow;
    QTimer* FWithdrawTimeout = nullptr;
    std::uint32_t FNativeWindow = 0;
    bool FOnX11 = false;
    bool FParented = false;
    bool FKeepAtBottom = false;
    bool FWithdrawing = false;
    // _NET_WM_DESKTOP said "every workspace" when last read.
    bool FOnAllDesktops = false;
    // Override-redirect: mapped without the window manager.
    bool FUnmanaged = false;
    // The window manager keeps no window below its tiled ones.
    bool FTiler = false;
    // True from the layer decision at creation until the event loop next runs.
    bool FLayerDecisionCurrent = false;
};
