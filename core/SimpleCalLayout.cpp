#include "core/SimpleCalLayout.h"

#include <QFontMetrics>
#include <QLocale>
#include <algorithm>

TSimpleCalendarMetrics MeasureCalendar(const QFont& Font)
{
    TSimpleCalendarMetrics Result;
    const QFontMetrics metrics(Font);
    const QLocale locale = QLocale::system();
    int widest = 0;
    int tallest = 0;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        const QSize extent = metrics.size(0, locale.dayName(weekday, QLocale::ShortFormat));
        widest = std::max(widest, extent.width());
        tallest = std::max(tallest, extent.height());
    }
    Result.CellWidth = widest + 2;
    Result.CellHeight = metrics.size(0, QStringLiteral("3")).height() + 2;
    Result.DayNameHeight = tallest + 2;
    int tallestMonth = 0;
    for (int month = 1; month <= 12; ++month)
        tallestMonth = std::max(
            tallestMonth, metrics.size(0, locale.monthName(month, QLocale::ShortFormat)).height());
    Result.HeaderHeight = tallestMonth + 20;
    int widestWeek = 0;
    for (int week = 1; week <= 53; ++week)
        widestWeek = std::max(widestWeek, metrics.size(0, QString::number(week)).width());
    // A wider gap than between days, so the numbers do not read as a column of days.
    Result.WeekNumberWidth = widestWeek + 6;
    return Result;
}

void TSimpleCalendarLayout::CalcCalendarRect(int Width, int Height)
{
    const int left = std::max((Width - CalendarWidth()) / 2, 0);
    const int top = std::max((Height - CalendarHeight()) / 2, 0);
    FCalendarRect = QRect(left, top, CalendarWidth(), CalendarHeight());
}

QRect TSimpleCalendarLayout::PrevButtonRect() const
{
    return QRect(FCalendarRect.left() + 5,
                 FCalendarRect.top() + (HeaderHeight() - ButtonHeight) / 2, ButtonWidth,
                 ButtonHeight);
}

QRect TSimpleCalendarLayout::NextButtonRect() const
{
    return PrevButtonRect().translated(CalendarWidth() - 31 - 5, 0);
}

// Clamped, so that a point measured against a rectangle that lags behind the metrics
// still names a cell of the 7 x 6 grid.
int TSimpleCalendarLayout::ColAt(int X) const
{
    return std::clamp((X - DaysLeft()) / CellWidth() + 1, 1, 7);
}

int TSimpleCalendarLayout::RowAt(int Y) const
{
    return std::clamp((Y - (FCalendarRect.top() + GridTop())) / CellHeight() + 1, 1, 6);
}

bool TSimpleCalendarLayout::PointInDays(int X, int Y) const
{
    return FCalendarRect.contains(X, Y) && !InDayNames(Y) && !InWeekNumbers(X);
}
