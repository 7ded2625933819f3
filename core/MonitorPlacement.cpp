#include "core/MonitorPlacement.h"

#include "core/TolvaneGenUtils.h"

#include <algorithm>

namespace {

// Gap between the window and the right and bottom edges of the work area.
constexpr int EdgeGap = 10;

} // namespace

TRect RectFromQRect(const QRect& Rect)
{
    return {Rect.x(), Rect.y(), Rect.x() + Rect.width(), Rect.y() + Rect.height()};
}

std::size_t ChooseMonitor(const std::vector<TMonitor>& Monitors, const QString& Name)
{
    if (Name.isEmpty())
        return 0;
    const auto Found =
        std::find_if(Monitors.begin(), Monitors.end(),
                     [&Name](const TMonitor& Monitor) { return Monitor.Name == Name; });
    return Found == Monitors.end() ? 0 : std::size_t(Found - Monitors.begin());
}

TRect RelativeWorkArea(const TMonitor& Monitor)
{
    return RectFromQRect(Monitor.WorkArea.translated(-Monitor.Geometry.topLeft()));
}

QPoint PlaceInWorkArea(QPoint Position, QSize Size, const TRect& WorkArea)
{
    // The lower bound is tested first, so a work area too small for the window
    // gives the (negative) upper bound.
    const int X = Position.x() < 0
                      ? WorkArea.Right - Size.width() - EdgeGap
                      : KeepInRange(Position.x(), 0, WorkArea.Right - Size.width() - EdgeGap);
    const int Y = Position.y() < 0
                      ? WorkArea.Top
                      : KeepInRange(Position.y(), 0, WorkArea.Bottom - Size.height() - EdgeGap);
    return {X, Y};
}
