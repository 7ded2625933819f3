/*
 * Measures the calendar's text once to get cell, header and week-number sizes. It then turns those
 * sizes and the placed calendar rectangle into column edges, button rectangles and hit tests.
 * MeasureCalendar is the only part that touches the font. The layout methods are plain arithmetic
 * on the stored metrics, mirrored while right to left.
 */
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
        const QSize extent = metrics.size(0, CalendarDayName(locale, weekday));
        widest = std::max(widest, extent.width());
        tallest = std::max(tallest, extent.height());
    }
    // A cell is as wide as the widest short weekday name plus a 2-pixel margin, so every name fits
    // over its column.
    Result.CellWidth = widest + 2;
    // The height is measured on the number 3 in the locale's digits.
    Result.CellHeight = metrics.size(0, CalendarNumber(locale, 3)).height() + 2;
    Result.DayNameHeight = tallest + 2;
    int tallestMonth = 0;
    for (int month = 1; month <= 12; ++month)
        tallestMonth = std::max(
            tallestMonth, metrics.size(0, locale.monthName(month, QLocale::ShortFormat)).height());
    Result.HeaderHeight = tallestMonth + 20;
    int widestWeek = 0;
    // All 53 possible ISO week numbers are measured, so the column fits whichever year is shown.
    for (int week = 1; week <= 53; ++week)
        widestWeek = std::max(widestWeek, metrics.size(0, CalendarNumber(locale, week)).width());
    // A wider gap than between days, so the numbers do not read as a column of days.
    Result.WeekNumberWidth = widestWeek + 6;
    return Result;
}

void TSimpleCalendarLayout::CalcCalendarRect(int Width, int Height)
{
    // A control smaller than the calendar gives a negative offset, which is clamped to 0. For
    // example, width 100 and calendar 150 give -25, which becomes 0.
    const int left = std::max((Width - CalendarWidth()) / 2, 0);
    const int top = std::max((Height - CalendarHeight()) / 2, 0);
    FCalendarRect = QRect(left, top, CalendarWidth(), CalendarHeight());
}

QString CalendarDayName(const QLocale& Locale, int Weekday)
{
    return Locale.standaloneDayName(Weekday, QLocale::ShortFormat);
}

QString CalendarNumber(QLocale Locale, int Number)
{
    // Locale is a copy taken by value, so dropping the group separator leaves the caller's locale
    // unchanged.
    Locale.setNumberOptions(Locale.numberOptions() | QLocale::OmitGroupSeparator);
    return Locale.toString(Number);
}

int TSimpleCalendarLayout::WeekNumbersLeft() const
{
    // Right to left, DaysLeft is the rectangle's left, so the week numbers begin just after the
    // seven day columns.
    return FRightToLeft ? DaysLeft() + CellWidth() * 7 : FCalendarRect.left();
}

int TSimpleCalendarLayout::ColumnLeft(int Column) const
{
    // Right to left, column 1 takes slot 6, DaysLeft + 6 * CellWidth, and column 7 takes slot 0.
    return DaysLeft() + (FRightToLeft ? 7 - Column : Column - 1) * CellWidth();
}

QRect TSimpleCalendarLayout::LeftButtonRect() const
{
    return QRect(FCalendarRect.left() + 5,
                 FCalendarRect.top() + (HeaderHeight() - ButtonHeight) / 2, ButtonWidth,
                 ButtonHeight);
}

QRect TSimpleCalendarLayout::RightButtonRect() const
{
    // The left button starts 5 in and is 26 wide. Shifting it by CalendarWidth - 36 puts its right
    // edge 5 before the calendar's right edge.
    return LeftButtonRect().translated(CalendarWidth() - 31 - 5, 0);
}

QRect TSimpleCalendarLayout::PrevButtonRect() const
{
    return FRightToLeft ? RightButtonRect() : LeftButtonRect();
}

QRect TSimpleCalendarLayout::NextButtonRect() const
{
    return FRightToLeft ? LeftButtonRect() : RightButtonRect();
}

// Clamped, so that a point measured against a rectangle that lags behind the metrics
// still names a cell of the 7 x 6 grid.
int TSimpleCalendarLayout::ColAt(int X) const
{
    // With CellWidth 30 and X 65 past DaysLeft, the slot is 2: column 3 left to right, column 5
    // right to left. The division truncates toward zero, so a point less than one cell left of the
    // days also lands in slot 0.
    const int Slot = std::clamp((X - DaysLeft()) / CellWidth(), 0, 6);
    return FRightToLeft ? 7 - Slot : Slot + 1;
}

int TSimpleCalendarLayout::RowAt(int Y) const
{
    // Rows count from the grid top below the day names. With CellHeight 20, 45 pixels down gives
    // row 3.
    return std::clamp((Y - (FCalendarRect.top() + GridTop())) / CellHeight() + 1, 1, 6);
}

bool TSimpleCalendarLayout::InWeekNumbers(int X) const
{
    return FRightToLeft ? X >= DaysLeft() + CellWidth() * 7 : X < DaysLeft();
}

bool TSimpleCalendarLayout::PointInDays(int X, int Y) const
{
    // InDayNames tests only Y against the grid top, so it also excludes the header above the day
    // names.
    return FCalendarRect.contains(X, Y) && !InDayNames(Y) && !InWeekNumbers(X);
}
