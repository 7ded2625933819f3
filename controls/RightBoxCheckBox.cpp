#include "controls/RightBoxCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

TRightBoxCheckBox::TRightBoxCheckBox(const QString& Text, QWidget* Parent) : QCheckBox(Text, Parent)
{
    // Right to left puts the box at the right end; the painting below keeps the
    // text at the left, where a right-to-left check box would push it to the box.
    setLayoutDirection(Qt::RightToLeft);
}

bool TRightBoxCheckBox::hitButton(const QPoint& Pos) const
{
    // The style would look for the text beside the box, where it is not drawn.
    return rect().contains(Pos);
}

void TRightBoxCheckBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QStyleOptionButton box = option;
    box.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);

    QStyleOptionButton label = option;
    label.rect = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    label.direction = Qt::LeftToRight;
    painter.drawControl(QStyle::CE_CheckBoxLabel, label);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()
                         ->itemTextRect(option.fontMetrics, label.rect,
                                        Qt::AlignLeft | Qt::AlignVCenter, true, option.text)
                         .adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
