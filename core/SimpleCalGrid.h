#pragma once

#include "core/SimpleCalDates.h"
#include "core/SimpleCalLayout.h"

#include <QRect>
#include <QSize>
#include <array>

// One day of the month grid and where it lies in the control.
struct TSimpleCalendarCell
{
    Word Year = 0;
    Word Month = 0;
    Word Day = 0;
    QRect Rect{0, 0, 0, 0};
};

// Where the parts of the shown month lie in the control: the header, the 42 days and
// the week number of each row. The calendar builds it again whenever something that
// moves them changes, so that painting, the mouse, the keyboard and assistive
// technology all read the same grid, also between a change and the next paint.
class TSimpleCalendarGrid
{
public:
    // Layout is already placed in the control (its calendar rectangle set).
    void Build(const TSimpleCalendarLayout& Layout, Word Year, Word Month, Byte FirstDayOfWeek);

    // Column 1..7, row 1..6.
    const TSimpleCalendarCell& Cell(int Column, int Row) const;
    // Where a caption of size Extent stands: centred in the header. The extent is asked
    // for when needed, since measuring it loads the font.
    QRect CaptionRect(const QSize& Extent) const;
    // The ISO week of row 1..6.
    Word WeekNumber(int Row) const { return FWeekNumbers.at(std::size_t(Row - 1)); }

private:
    std::array<std::array<TSimpleCalendarCell, CalendarRows>, CalendarColumns> FCells{};
    std::array<Word, CalendarRows> FWeekNumbers{};
    QRect FHeaderRect{0, 0, 0, 0};
};
