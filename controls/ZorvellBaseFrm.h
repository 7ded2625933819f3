#pragma once

#include <QWidget>

class QTimer;
class TDesktopWindow;

// Base of the windows that belong to the desktop rather than float above other
// programs (the calendar and the note editor): frameless, on the desktop layer,
// without a taskbar entry, kept at the bottom of the stacking order when the
// desktop layer was not granted (except in debug mode), and with a hook that
// runs once the window has been shown.
//
// The background is never erased: a descendant's paint draws its whole area.
// On X11 the window is created translucent where the server offers it, so that
// a compositing manager starting or stopping later needs no new native window:
// the wallpaper painting switches between transparent and copied pixels.
class TZorvellBaseForm : public QWidget
{
    Q_OBJECT

public:
    explicit TZorvellBaseForm(QWidget* Owner = nullptr);
    ~TZorvellBaseForm() override;

    // True while the window is on the desktop layer; follows the desktop windows
    // other programs map and withdraw.
    bool Parented() const;

protected:
    // Runs before every show; posts the after-show call, or has it wait for the window
    // to be exposed.
    virtual void DoShow();
    // Runs after each show, once the showing has finished. Empty here.
    virtual void AfterShow();
    // Makes the after-show call wait until the window came on the screen (its first paint
    // done), so none of it holds up the window manager's mapping of it.
    void SetAfterShowWhenExposed(bool Value) { FAfterShowWhenExposed = Value; }

    TDesktopWindow& DesktopWindow() { return *FDesktopWindow; }

    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void PostAfterShow();

    TDesktopWindow* FDesktopWindow;
    // Active while a shown window waits to be exposed; on its timeout the after-show
    // call is posted anyway, for a window a window manager holds back.
    QTimer* FAfterShowFallback;
    bool FAfterShowWhenExposed = false;
};
