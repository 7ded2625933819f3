#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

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

// A monitor as the placement sees it, in the virtual desktop's coordinates.
struct TMonitor
{
    QString Name;
    QRect Geometry;
    // The part of the monitor that panels and docks leave free.
    QRect WorkArea;
};

// The index of the monitor the calendar lives on: the one called Name when it is
// present, else the primary one, which comes first in Monitors. An empty Name
// stands for the primary monitor.
std::size_t ChooseMonitor(const std::vector<TMonitor>& Monitors, const QString& Name);

// The monitor's work area counted from the monitor's top-left corner, which is
// where configured positions count from.
TRect RelativeWorkArea(const TMonitor& Monitor);

// Where a window of Size goes for the configured Position, both counted from the
// monitor's corner: a negative coordinate is the default place (the right edge of
// WorkArea less a gap, and its top); any other is kept between 0 and the point
// where the window would come closer than the gap to the work area's far edge.
QPoint PlaceInWorkArea(QPoint Position, QSize Size, const TRect& WorkArea);
