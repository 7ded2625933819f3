#pragma once

#include <QWidget>

class TDesktopWindow;

// Base of the windows that belong to the desktop rather than float above other
// programs (the calendar and the note editor): frameless, on the desktop layer,
// without a taskbar entry, kept at the bottom of the stacking order when the
// desktop layer was not granted (except in debug mode), and with a hook that
// runs once the window has been shown.
//
// The background is never erased: a descendant's paint draws its whole area.
class TZorvellBaseForm : public QWidget
{
    Q_OBJECT

public:
    explicit TZorvellBaseForm(QWidget* Owner = nullptr);
    ~TZorvellBaseForm() override;

    // True when the window was put on the desktop layer at creation; never changes.
    bool Parented() const { return FParented; }

protected:
    // Runs before every show; posts the after-show call.
    virtual void DoShow();
    // Runs after each show, once the showing has finished. Empty here.
    virtual void AfterShow();

    TDesktopWindow& DesktopWindow() { return *FDesktopWindow; }

    void showEvent(QShowEvent* Event) override;

private:
    TDesktopWindow* FDesktopWindow;
    bool FParented;
};
