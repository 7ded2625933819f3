/*
 * Implements a panel that paints an optional outer bevel, a window-coloured fill unless
 * ParentBackground is set, a border gap, an optional inner bevel and a centred caption, or hands
 * painting to OnPaint with FCanvas set. Each setter returns early on an unchanged value, then
 * refreshes what derives from it: the palette for the colour, the background erase for
 * ClearOnPaint and ParentBackground, and the contents margins for the bevels and border width.
 * Enter and leave events drive OnMouseEnter and OnMouseLeave.
 */
#include "controls/XPanels.h"

#include <QPainter>
#include <QScopedValueRollback>
#include <qdrawutil.h>

TXCustomPanel::TXCustomPanel(QWidget* Parent) : QWidget(Parent)
{
    // The defaults are applied once here, because the setters skip any value equal to the current
    // one.
    ApplyColor();
    UpdateBackgroundErase();
    UpdateContentsMargins();
}

void TXCustomPanel::SetClearOnPaint(bool Value)
{
    if (Value == FClearOnPaint)
        return;
    FClearOnPaint = Value;
    UpdateBackgroundErase();
}

bool TXCustomPanel::Enabled() const
{
    // This reads the panel's own disabled flag rather than the effective state, so a panel inside
    // a disabled parent still reports Enabled.
    return !testAttribute(Qt::WA_ForceDisabled);
}

void TXCustomPanel::SetEnabled(bool Value)
{
    if (Value == Enabled())
        return;
    setEnabled(Value);
    // Qt leaves a child that was disabled on its own disabled; the panel's
    // children follow it whatever their own state was.
    for (QWidget* Child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Child windows, such as dialogs parented to the panel, keep their own state.
        if (Child->isWindow())
            continue;
        // Nested panels recurse through SetEnabled, so their own children follow as well.
        if (auto* ChildPanel = qobject_cast<TXCustomPanel*>(Child))
            ChildPanel->SetEnabled(Value);
        else
            Child->setEnabled(Value);
    }
}

void TXCustomPanel::SetColor(TColor Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    ApplyColor();
    update();
}

void TXCustomPanel::ApplyColor()
{
    QPalette Palette = palette();
    Palette.setColor(QPalette::Window, ColorToQColor(FColor));
    setPalette(Palette);
}

void TXCustomPanel::SetParentBackground(bool Value)
{
    if (Value == FParentBackground)
        return;
    FParentBackground = Value;
    UpdateBackgroundErase();
    update();
}

void TXCustomPanel::SetCaption(const QString& Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    update();
}

void TXCustomPanel::SetBevelOuter(TBevelCut Value)
{
    if (Value == FBevelOuter)
        return;
    FBevelOuter = Value;
    UpdateContentsMargins();
    update();
}

void TXCustomPanel::SetBevelInner(TBevelCut Value)
{
    if (Value == FBevelInner)
        return;
    FBevelInner = Value;
    UpdateContentsMargins();
    update();
}

void TXCustomPanel::SetBevelWidth(int Value)
{
    // Widths below 1 are ignored, so a bevel is always at least one pixel wide.
    if (Value == FBevelWidth || Value < 1)
        return;
    FBevelWidth = Value;
    UpdateContentsMargins();
    update();
}

void TXCustomPanel::SetBorderWidth(int Value)
{
    // Negative widths are ignored, and 0 removes the gap.
    if (Value == FBorderWidth || Value < 0)
        return;
    FBorderWidth = Value;
    UpdateContentsMargins();
    update();
}

void TXCustomPanel::DoMouseEnter()
{
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TXCustomPanel::DoMouseLeave()
{
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TXCustomPanel::DoPaint()
{
    if (OnPaint)
        OnPaint(this);
}

void TXCustomPanel::Paint(QPainter& Painter)
{
    QRect Inside = rect();
    // Each drawn bevel shrinks Inside by its width. For example, a 20x20 rect with width 2 leaves
    // 16x16 starting at (2,2).
    const auto DrawBevel = [&](TBevelCut Cut) {
        if (Cut == bvNone)
            return;
        qDrawShadePanel(&Painter, Inside, palette(), Cut == bvLowered, FBevelWidth);
        Inside.adjust(FBevelWidth, FBevelWidth, -FBevelWidth, -FBevelWidth);
    };
    DrawBevel(FBevelOuter);
    // The fill covers the border gap and the inner bevel's area, but not the outer bevel.
    if (!FParentBackground)
        Painter.fillRect(Inside, palette().color(QPalette::Window));
    Inside.adjust(FBorderWidth, FBorderWidth, -FBorderWidth, -FBorderWidth);
    DrawBevel(FBevelInner);
    if (!FCaption.isEmpty()) {
        Painter.setPen(palette().color(QPalette::WindowText));
        Painter.drawText(Inside, Qt::AlignCenter | Qt::TextSingleLine, FCaption);
    }
}

void TXCustomPanel::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    if (!OnPaint) {
        Paint(Painter);
        return;
    }
    // FCanvas points at this painter only while DoPaint runs, and is restored afterwards.
    const QScopedValueRollback CanvasDuringPaint(FCanvas, &Painter);
    DoPaint();
}

void TXCustomPanel::enterEvent(QEnterEvent* Event)
{
    QWidget::enterEvent(Event);
    FMouseInside = true;
    DoMouseEnter();
}

void TXCustomPanel::leaveEvent(QEvent* Event)
{
    QWidget::leaveEvent(Event);
    // A leave without a matching enter raises no OnMouseLeave.
    if (!FMouseInside)
        return;
    FMouseInside = false;
    DoMouseLeave();
}

void TXCustomPanel::UpdateBackgroundErase()
{
    // Qt's erase is the automatic fill with the palette's window colour; with
    // the parent's background the erase is the parent showing through. Without
    // any erase Qt must not paint what lies beneath either.
    setAutoFillBackground(FClearOnPaint && !FParentBackground);
    setAttribute(Qt::WA_OpaquePaintEvent, !FClearOnPaint);
}

void TXCustomPanel::UpdateContentsMargins()
{
    const auto BevelSize = [this](TBevelCut Cut) { return Cut == bvNone ? 0 : FBevelWidth; };
    // For example, a raised outer bevel of width 2 with border 3 and no inner bevel gives a margin
    // of 5 on each side.
    const int Margin = BevelSize(FBevelOuter) + FBorderWidth + BevelSize(FBevelInner);
    setContentsMargins(Margin, Margin, Margin, Margin);
}
