#pragma once

#include <QRect>

// A rectangle as the window placement computes with it: Right and Bottom are
// exclusive (Right = Left + width).
struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool operator==(const TRect&) const = default;
};

TRect RectFromQRect(const QRect& Rect);

// The primary screen's area that panels and docks leave free.
TRect ReadWorkArea();
