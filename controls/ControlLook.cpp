/*
 * Chooses the classic or themed look from the widget's style name, and draws focus frames through
 * the widget's own style.
 */
#include "controls/ControlLook.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

bool UsesClassicLook(const QWidget& Widget)
{
    // The comparison ignores case, so "Windows" matches as well.
    return Widget.style()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

void DrawFocusRect(QPainter& Painter, const QWidget& Widget, const QRect& Rect)
{
    QStyleOptionFocusRect Option;
    Option.initFrom(&Widget);
    Option.rect = Rect;
    Option.backgroundColor = Widget.palette().color(Widget.backgroundRole());
    Widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Option, &Painter, &Widget);
}
