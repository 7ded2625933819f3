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

// Where the parts of the shown month lie in the control: the caption, the 42 days and
// the week number of each row. The calendar builds it again whenever something that
// moves them changes, so that painting, the mouse, the keyboard and assistive
// technology all read the same grid, also between a change and the next paint.
class TSimpleCalendarGrid
{
public:
    // Layout is already placed in the control (its calendar rectangle set);
    // CaptionExtent is the size of the caption's text as the header draws it.
    void Build(const TSimpleCalendarLayout& Layout, Word Year, Word Month, Byte FirstDayOfWeek,
               const QSize& CaptionExtent);

    // Column 1..7, row 1..6.
    const TSimpleCalendarCell& Cell(int Column, int Row) const;
    const QRect& CaptionRect() const { return FCaptionRect; }
    // The ISO week of row 1..6.
    Word WeekNumber(int Row) const { return FWeekNumbers.at(std::size_t(Row - 1)); }

private:
    std::array<std::array<TSimpleCalendarCell, CalendarRows>, CalendarColumns> FCells{};
    std::array<Word, CalendarRows> FWeekNumbers{};
    QRect FCaptionRect{0, 0, 0, 0};
};
