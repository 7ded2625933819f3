#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>

class QWidget;

// Keeps a frameless top-level window on the desktop, below every other window and
// out of the taskbar and pager, through the window manager's EWMH hints.
//
// When the window manager offers the desktop window type and no other desktop
// window (a file manager's icon window, which would cover ours) is managed, the
// window becomes a desktop window: it is then "parented". Otherwise it stays an
// ordinary window asking to be kept below the others, on every workspace, and
// may lower itself whenever it is raised. Without X11 none of this happens.
class TDesktopWindow : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // Creates the native window of Window (a top-level widget) and decides the layer.
    explicit TDesktopWindow(QWidget* Window);
    ~TDesktopWindow() override;

    bool Parented() const { return FParented; }

    // Whether the window lowers itself whenever it comes up in the stacking order.
    // Only an unparented window on X11 can do so; set it before the first show.
    bool KeepAtBottom() const { return FKeepAtBottom; }
    void SetKeepAtBottom(bool Value);

    // Writes the layer hints again. Window managers drop some of them when a
    // window is unmapped, so this runs before every show.
    void ApplyHints();

    // The WM_CLASS instance and class names, by which other programs find the window.
    void SetWindowClass(const QByteArray& Instance, const QByteArray& ClassName);

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    static bool DesktopLayerAvailable();
    void ListenForVisibilityChanges();
    void LowerWindow();

    QWidget* FWindow;
    unsigned FNativeWindow = 0;
    bool FOnX11 = false;
    bool FParented = false;
    bool FKeepAtBottom = false;
};
