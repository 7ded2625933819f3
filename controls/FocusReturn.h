#pragma once

#include <QObject>
#include <QPointer>

class QMenu;
class QWidget;

// Gives the keyboard focus back to the widget a window was opened from (a dialog,
// an alert, the note editor) once that window closes: the window manager hands it
// to whichever window comes next, and a keyboard user would have to find the
// widget again. Only when the widget had the focus as the window opened, and only
// when the window still had it as it closed: one closed by a click into another
// program leaves the focus there.
class TFocusReturn : public QObject
{
    Q_OBJECT

public:
    // Made a child of Opened; Origin is the widget to come back to.
    TFocusReturn(QWidget& Opened, QWidget& Origin);

    // The same for a menu, which takes no activation of its own: back to Origin when
    // it closes, unless a dialog one of its commands opened holds the focus then.
    static void AfterMenu(QMenu& Menu, QWidget& Origin);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    QPointer<QWidget> FOrigin;
};

// Activates Widget's window and gives Widget the keyboard focus, once the window
// is on the screen if it is not yet; nothing for a hidden widget.
void GiveKeyboardFocus(QWidget& Widget);
