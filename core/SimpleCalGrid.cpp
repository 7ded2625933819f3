/*
 * Fills a 7 x 6 grid of day cells, the header rectangle and each row's week number from a placed
 * layout and a walk of the month, then answers lookups on what it stored. Build must run after the
 * layout's calendar rectangle is set, since every rectangle is taken from it. Cell, WeekNumber and
 * CaptionRect only read the last Build.
 */
#include "core/SimpleCalGrid.h"

void TSimpleCalendarGrid::Build(const TSimpleCalendarLayout& Layout, Word Year, Word Month,
                                Byte FirstDayOfWeek)
{
    const QRect& area = Layout.CalendarRect();
    FHeaderRect = QRect(area.left(), area.top(), Layout.CalendarWidth(), Layout.HeaderHeight());
    const int top = area.top() + Layout.GridTop();
    const TSimpleCalendarWalk walk = WalkMonth(Year, Month, FirstDayOfWeek);
    for (const TSimpleCalendarWalkEntry& entry : walk) {
        // Walk columns and rows are 1-based. at() throws std::out_of_range for a column outside
        // 1..7 or a row outside 1..6.
        TSimpleCalendarCell& cell =
            FCells.at(std::size_t(entry.Column - 1)).at(std::size_t(entry.Row - 1));
        cell.Year = entry.Year;
        cell.Month = entry.Month;
        cell.Day = entry.Day;
        // Row 1 starts at top, under the header and the day names. With CellHeight 20, row 3
        // starts 40 below that.
        cell.Rect =
            QRect(Layout.ColumnLeft(entry.Column), top + (entry.Row - 1) * Layout.CellHeight(),
                  Layout.CellWidth(), Layout.CellHeight());
    }
    for (int row = 1; row <= CalendarRows; ++row)
        FWeekNumbers.at(std::size_t(row - 1)) = WalkRowWeekNumber(walk, row, FirstDayOfWeek);
}

const TSimpleCalendarCell& TSimpleCalendarGrid::Cell(int Column, int Row) const
{
    return FCells.at(std::size_t(Column - 1)).at(std::size_t(Row - 1));
}

QRect TSimpleCalendarGrid::CaptionRect(const QSize& Extent) const
{
    // With a header at left 10 and 200 wide, a 60-wide caption starts at 10 + 70 = 80. The integer
    // division drops an odd half pixel.
    return QRect(FHeaderRect.left() + (FHeaderRect.width() - Extent.width()) / 2,
                 FHeaderRect.top() + (FHeaderRect.height() - Extent.height()) / 2, Extent.width(),
                 Extent.height());
}
