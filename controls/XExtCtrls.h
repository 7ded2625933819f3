#pragma once

#include "controls/NotifyEvent.h"

#include <QWidget>

// A small square button showing a window-close glyph, in place of a caption
// bar's close button. It is clicked with the left mouse button or, while it
// has the keyboard focus, with Enter. The hint is the owner's tool tip.
class TCloseButton : public QWidget
{
    Q_OBJECT
public:
    explicit TCloseButton(QWidget* Parent = nullptr);

    // The pointer is over the button.
    bool Hot() const { return FHot; }
    // The left button went down on the button and is still held.
    bool Pressed() const { return FPressed; }

    // Whether Tab reaches the button; off by default.
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool Value);

    TNotifyEvent OnClick;

    QSize sizeHint() const override;

protected:
    virtual void Paint(QPainter& Painter);

    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void SetHot(bool Value);
    void DrawThemed(QPainter& Painter, bool DrawPressed);
    void DrawClassic(QPainter& Painter, bool DrawPressed);
    void DrawCross(QPainter& Painter, bool DrawPressed);

    bool FHot = false;
    bool FPressed = false;
};
