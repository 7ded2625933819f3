#include "controls/XExtCtrls.h"

#include "controls/ControlLook.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <qdrawutil.h>

namespace {

constexpr int ButtonSize = 20;

// A button to assistive technology, pressed like a click; the owner gives its name.
class TCloseButtonAccessible : public QAccessibleWidget
{
public:
    explicit TCloseButtonAccessible(TCloseButton* Button)
        : QAccessibleWidget(Button, QAccessible::Button)
    {
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& ActionName) override
    {
        auto* button = static_cast<TCloseButton*>(widget());
        if (ActionName != pressAction())
            QAccessibleWidget::doAction(ActionName);
        else if (button->OnClick)
            button->OnClick(button);
    }
};

QAccessibleInterface* CloseButtonAccessibleFactory(const QString& ClassName, QObject* Object)
{
    if (ClassName == QLatin1String("TCloseButton") && Object && Object->isWidgetType())
        return new TCloseButtonAccessible(static_cast<TCloseButton*>(Object));
    return nullptr;
}

bool IsEnterKey(const QKeyEvent& Event)
{
    return Event.key() == Qt::Key_Return || Event.key() == Qt::Key_Enter;
}

} // namespace

TCloseButton::TCloseButton(QWidget* Parent) : QWidget(Parent)
{
    resize(ButtonSize, ButtonSize);
    // Layouts keep it square too, as a caption's close button is.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(CloseButtonAccessibleFactory);
}

void TCloseButton::SetTabStop(bool Value)
{
    setFocusPolicy(Value ? Qt::TabFocus : Qt::NoFocus);
}

QSize TCloseButton::sizeHint() const
{
    return {ButtonSize, ButtonSize};
}

void TCloseButton::Paint(QPainter& Painter)
{
    // Dragged off while held, the button looks released until the pointer is back.
    const bool DrawPressed = FHot && FPressed;
    if (UsesClassicLook(*this))
        DrawClassic(Painter, DrawPressed);
    else
        DrawThemed(Painter, DrawPressed);
}

void TCloseButton::DrawThemed(QPainter& Painter, bool DrawPressed)
{
    // A face of the style's own, always drawn, keeps the button legible on any
    // wallpaper; the style's title-bar glyph alone is a faint outline.
    QStyleOptionButton Option;
    Option.initFrom(this);
    Option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    Option.state |= DrawPressed ? QStyle::State_Sunken : QStyle::State_Raised;
    if (FHot)
        Option.state |= QStyle::State_MouseOver;
    style()->drawControl(QStyle::CE_PushButtonBevel, &Option, &Painter, this);
    DrawCross(Painter, DrawPressed);
    if (hasFocus())
        DrawFocusRect(Painter, *this, rect());
}

void TCloseButton::DrawClassic(QPainter& Painter, bool DrawPressed)
{
    qDrawWinButton(&Painter, rect(), palette(), DrawPressed, &palette().brush(QPalette::Button));
    DrawCross(Painter, DrawPressed);
    if (hasFocus())
        DrawFocusRect(Painter, *this,
                      rect().adjusted(2, 2, -3, -3).translated(DrawPressed, DrawPressed));
}

void TCloseButton::DrawCross(QPainter& Painter, bool DrawPressed)
{
    QRect Cross = rect().adjusted(6, 6, -7, -7);
    if (DrawPressed)
        Cross.translate(1, 1);
    Painter.save();
    Painter.setPen(QPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText),
        2, Qt::SolidLine, Qt::FlatCap));
    Painter.drawLine(Cross.topLeft(), Cross.bottomRight() + QPoint(1, 1));
    Painter.drawLine(Cross.bottomLeft() + QPoint(0, 1), Cross.topRight() + QPoint(1, 0));
    Painter.restore();
}

bool TCloseButton::event(QEvent* Event)
{
    // Enter on the focused button is its own, ahead of any shortcut of the form.
    if (Event->type() == QEvent::ShortcutOverride && IsEnterKey(*static_cast<QKeyEvent*>(Event))) {
        Event->accept();
        return true;
    }
    return QWidget::event(Event);
}

void TCloseButton::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    Paint(Painter);
}

void TCloseButton::mousePressEvent(QMouseEvent* Event)
{
    Event->accept();
    if (Event->button() != Qt::LeftButton)
        return;
    FPressed = true;
    repaint();
}

void TCloseButton::mouseMoveEvent(QMouseEvent* Event)
{
    Event->accept();
    // While the left button is held Qt keeps the pointer grabbed and sends no
    // leave, so the position tells whether the pointer is still over the button.
    if (FPressed)
        SetHot(rect().contains(Event->position().toPoint()));
}

void TCloseButton::mouseReleaseEvent(QMouseEvent* Event)
{
    Event->accept();
    if (Event->button() != Qt::LeftButton || !FPressed)
        return;
    FPressed = false;
    repaint();
    if (rect().contains(Event->position().toPoint()) && OnClick)
        OnClick(this);
}

void TCloseButton::enterEvent(QEnterEvent* Event)
{
    QWidget::enterEvent(Event);
    SetHot(true);
}

void TCloseButton::leaveEvent(QEvent* Event)
{
    QWidget::leaveEvent(Event);
    SetHot(false);
}

void TCloseButton::focusInEvent(QFocusEvent* Event)
{
    repaint();
    QWidget::focusInEvent(Event);
}

void TCloseButton::focusOutEvent(QFocusEvent* Event)
{
    repaint();
    QWidget::focusOutEvent(Event);
}

void TCloseButton::keyPressEvent(QKeyEvent* Event)
{
    if (!IsEnterKey(*Event)) {
        QWidget::keyPressEvent(Event);
        return;
    }
    Event->accept();
    if (OnClick)
        OnClick(this);
}

void TCloseButton::SetHot(bool Value)
{
    if (Value == FHot)
        return;
    FHot = Value;
    repaint();
}
