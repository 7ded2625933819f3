#pragma once

#include <QRect>

class QPainter;
class QWidget;

// The controls draw either the classic 3-D look (the application runs the
// "windows" style) or the look of the running style (the themed look).
bool UsesClassicLook(const QWidget& Widget);

// A dotted focus frame on Rect, as the widget's style draws it.
void DrawFocusRect(QPainter& Painter, const QWidget& Widget, const QRect& Rect);
