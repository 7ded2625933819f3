#pragma once

#include <array>
#include <cstdint>
#include <functional>

using Word = std::uint16_t;
using Byte = std::uint8_t;
// Days since 30 December 1899; the whole part names the day.
using TDateTime = double;

// One cell of the month grid in walk order: column and row count from 1.
struct TSimpleCalendarWalkEntry
{
    int Column = 0;
    int Row = 0;
    Word Year = 0;
    Word Month = 0;
    Word Day = 0;

    bool operator==(const TSimpleCalendarWalkEntry&) const = default;
};

inline constexpr int CalendarColumns = 7;
inline constexpr int CalendarRows = 6;
using TSimpleCalendarWalk = std::array<TSimpleCalendarWalkEntry, CalendarColumns * CalendarRows>;

// Proleptic Gregorian calendar, years 1 to 9999. Throws std::runtime_error for a date
// that does not exist.
TDateTime EncodeDate(Word Year, Word Month, Word Day);
void DecodeDate(TDateTime Date, Word& Year, Word& Month, Word& Day);

bool IsLeapYear(Word Year);
// Weekdays are numbered 1 = Monday .. 7 = Sunday.
Byte WeekdayOf(TDateTime Date);
Byte FirstWeekdayOfMonth(Word Year, Word Month);
Word DaysInMonth(Word Year, Word Month);
void NextMonth(Word& Month, Word& Year);
void PrevMonth(Word& Month, Word& Year);
// Shift is the first day of the week minus 1.
int WeekdayToColumn(int Weekday, int Shift);
int ColumnToWeekday(int Column, int Shift);
// The 42 cells of the grid that shows Month of Year, row by row, left to right.
TSimpleCalendarWalk WalkMonth(Word Year, Word Month, Byte FirstDayOfWeek);
// ISO 8601 week number (1..53) of the week that begins on the given Monday.
Word IsoWeekOfMonday(Word Year, Word Month, Word Day);
// The ISO week of the Monday in Row (1..6) of a walk: seven consecutive days hold
// exactly one Monday, whatever the first day of the week.
Word WalkRowWeekNumber(const TSimpleCalendarWalk& Walk, int Row, Byte FirstDayOfWeek);

// Today as a whole day value, from the system's local clock unless a test replaced it.
TDateTime CurrentDate();
// An empty Source goes back to the system's clock.
void SetCurrentDateSource(std::function<TDateTime()> Source);
