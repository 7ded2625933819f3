#include "controls/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace {

// After the closing window's own events: a dialog that a menu command opens runs
// its loop first, and holds the focus there.
void ReturnFocusSoon(QWidget& Origin)
{
    QTimer::singleShot(0, &Origin, [&Origin] {
        if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget())
            GiveKeyboardFocus(Origin);
    });
}

} // namespace

TFocusReturn::TFocusReturn(QWidget& Opened, QWidget& Origin) : QObject(&Opened)
{
    if (Origin.hasFocus())
        FOrigin = &Origin;
    Opened.installEventFilter(this);
}

bool TFocusReturn::eventFilter(QObject* Watched, QEvent* Event)
{
    // Deactivated while still shown: the user went to another window, where the focus
    // stays. The deactivation that hiding brings comes with the window already hidden.
    if (Event->type() == QEvent::WindowDeactivate && !static_cast<QWidget*>(Watched)->isHidden())
        FOrigin = nullptr;
    else if (Event->type() == QEvent::Hide && FOrigin)
        ReturnFocusSoon(*FOrigin);
    return QObject::eventFilter(Watched, Event);
}

void TFocusReturn::AfterMenu(QMenu& Menu, QWidget& Origin)
{
    const auto hadFocus = std::make_shared<bool>(false);
    QObject::connect(&Menu, &QMenu::aboutToShow, &Origin,
                     [hadFocus, &Origin] { *hadFocus = Origin.hasFocus(); });
    QObject::connect(&Menu, &QMenu::aboutToHide, &Origin, [hadFocus, &Origin] {
        if (*hadFocus)
            ReturnFocusSoon(Origin);
    });
}

void GiveKeyboardFocus(QWidget& Widget)
{
    if (!Widget.isVisible())
        return;
    // Qt asks the window manager once the window is mapped, if it is not yet.
    Widget.activateWindow();
    Widget.setFocus(Qt::OtherFocusReason);
}
