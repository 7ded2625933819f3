/*
 * Converts between year-month-day dates and TDateTime day values, and lays out the 42-cell month
 * grid. Dates pass through an internal day number that counts 1 January of year 1 as day 1.
 * EncodeDate builds that number from whole years, then months, then the day, and subtracts
 * DateDelta; DecodeDate adds DateDelta back and splits the count into Gregorian cycles. WalkMonth
 * and the week functions use plain year, month and day arithmetic. CurrentDate reads a replaceable
 * source kept in a function-local static and falls back to the local system date.
 */
#include "core/SimpleCalDates.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Day number of 30 December 1899 when 1 January of year 1 is day 1.
constexpr std::int64_t DateDelta = 693594;
// 400 years hold 97 leap days (146097 = 400 * 365 + 97), a century not divisible by 400 holds 24,
// and four years hold one.
constexpr std::int64_t DaysPer400Years = 146097;
constexpr std::int64_t DaysPer100Years = 36524;
constexpr std::int64_t DaysPer4Years = 1461;
constexpr std::int64_t DaysPerYear = 365;
constexpr Word MaxYear = 9999;

constexpr Word MonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::int64_t DaysBeforeYear(Word Year)
{
    const std::int64_t Before = Year - 1;
    // For year 2000, Before is 1999: 1999 * 365 + 499 - 19 + 4 = 730119 days precede it.
    return Before * DaysPerYear + Before / 4 - Before / 100 + Before / 400;
}

// 1 January of year 1 is day 1.
std::int64_t DayNumber(Word Year, Word Month, Word Day)
{
    std::int64_t Days = DaysBeforeYear(Year);
    for (Word M = 1; M < Month; ++M)
        Days += DaysInMonth(Year, M);
    return Days + Day;
}

Byte WeekdayOfDayNumber(std::int64_t Number)
{
    // Day number 1 maps to weekday 1 (Monday). C++ % keeps the sign of a negative number, so a
    // negative remainder is moved back into 0..6.
    const std::int64_t Remainder = (Number - 1) % 7;
    return static_cast<Byte>((Remainder < 0 ? Remainder + 7 : Remainder) + 1);
}

std::int64_t DayNumberOf(TDateTime Date)
{
    // trunc drops the time of day and rounds toward zero, so -0.5 counts as day value 0.
    return static_cast<std::int64_t>(std::trunc(Date)) + DateDelta;
}

TDateTime SystemDate()
{
    const QDate Today = QDate::currentDate();
    return EncodeDate(static_cast<Word>(Today.year()), static_cast<Word>(Today.month()),
                      static_cast<Word>(Today.day()));
}

std::function<TDateTime()>& DateSource()
{
    // Empty until SetCurrentDateSource stores a callable; an empty source means the system clock.
    static std::function<TDateTime()> Source;
    return Source;
}

} // namespace

bool IsLeapYear(Word Year)
{
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

Word DaysInMonth(Word Year, Word Month)
{
    if (Month == 2 && IsLeapYear(Year))
        return 29;
    // Month must be 1..12 because nothing checks it here; EncodeDate validates it before calling.
    return MonthLengths[Month - 1];
}

TDateTime EncodeDate(Word Year, Word Month, Word Day)
{
    if (Year < 1 || Year > MaxYear || Month < 1 || Month > 12 || Day < 1 ||
        Day > DaysInMonth(Year, Month))
        throw std::runtime_error("Invalid date: year " + std::to_string(Year) + ", month " +
                                 std::to_string(Month) + ", day " + std::to_string(Day));
    // Encoding 30 December 1899 gives DayNumber equal to DateDelta, hence 0.
    return static_cast<TDateTime>(DayNumber(Year, Month, Day) - DateDelta);
}

void DecodeDate(TDateTime Date, Word& Year, Word& Month, Word& Day)
{
    std::int64_t Number = DayNumberOf(Date);
    // A value outside years 1..9999 decodes to 0/0/0 rather than throwing.
    if (Number < 1 || Number > DayNumber(MaxYear, 12, 31)) {
        Year = Month = Day = 0;
        return;
    }
    // Days since 1 January of year 1, split into whole 400-, 100-, 4- and 1-year cycles;
    // the last day of a long cycle belongs to its last (leap) year.
    std::int64_t Days = Number - 1;
    std::int64_t Years = Days / DaysPer400Years * 400;
    Days %= DaysPer400Years;
    // The last day of a 400-year cycle has Days = 146096, and 146096 / 36524 gives 4. Clamping to
    // 3 keeps that day in the fourth century's final leap year. The same clamp at 365 handles day
    // 1460 of a four-year cycle.
    std::int64_t Centuries = std::min<std::int64_t>(Days / DaysPer100Years, 3);
    Years += Centuries * 100;
    Days -= Centuries * DaysPer100Years;
    Years += Days / DaysPer4Years * 4;
    Days %= DaysPer4Years;
    const std::int64_t Single = std::min<std::int64_t>(Days / DaysPerYear, 3);
    Years += Single;
    Days -= Single * DaysPerYear;

    Year = static_cast<Word>(Years + 1);
    Month = 1;
    // Days is now the 0-based day of the year; whole months are subtracted until the rest fits.
    while (Days >= DaysInMonth(Year, Month)) {
        Days -= DaysInMonth(Year, Month);
        ++Month;
    }
    Day = static_cast<Word>(Days + 1);
}

Byte WeekdayOf(TDateTime Date)
{
    return WeekdayOfDayNumber(DayNumberOf(Date));
}

Byte FirstWeekdayOfMonth(Word Year, Word Month)
{
    return WeekdayOfDayNumber(DayNumber(Year, Month, 1));
}

void NextMonth(Word& Month, Word& Year)
{
    if (++Month > 12) {
        Month = 1;
        ++Year;
    }
}

void PrevMonth(Word& Month, Word& Year)
{
    if (--Month < 1) {
        Month = 12;
        --Year;
    }
}

int WeekdayToColumn(int Weekday, int Shift)
{
    const int Column = Weekday - Shift;
    // With Sunday first (Shift 6), Monday gives 1 - 6 = -5, which becomes column 2.
    return Column < 1 ? Column + 7 : Column;
}

int ColumnToWeekday(int Column, int Shift)
{
    const int Weekday = Column + Shift;
    return Weekday > 7 ? Weekday - 7 : Weekday;
}

TSimpleCalendarWalk WalkMonth(Word Year, Word Month, Byte FirstDayOfWeek)
{
    TSimpleCalendarWalk Walk;
    std::size_t Index = 0;
    auto Put = [&](Word CellYear, Word CellMonth, Word CellDay) {
        const int Position = static_cast<int>(Index);
        Walk[Index++] = {Position % CalendarColumns + 1, Position / CalendarColumns + 1, CellYear,
                         CellMonth, CellDay};
    };

    // FirstDayOfWeek counts 1 = Monday, so subtracting 1 gives the shift WeekdayToColumn expects.
    int StartColumn = WeekdayToColumn(FirstWeekdayOfMonth(Year, Month), FirstDayOfWeek - 1);
    // A month whose 1st falls in column 1 starts in row 2 below a whole week of the
    // month before, so every grid shows at least one leading day.
    if (StartColumn == 1)
        StartColumn = 8;

    Word LeadingMonth = Month;
    Word LeadingYear = Year;
    // For January, PrevMonth also steps back a year, so the leading days come from December of the
    // year before.
    PrevMonth(LeadingMonth, LeadingYear);
    const Word LeadingDays = static_cast<Word>(StartColumn - 1);
    const Word LeadingMonthLength = DaysInMonth(LeadingYear, LeadingMonth);
    // StartColumn is at least 2, so there is always one leading day or more. With 3 leading days
    // and a 31-day month, this puts days 29, 30 and 31.
    for (Word Day = LeadingMonthLength - LeadingDays + 1; Day <= LeadingMonthLength; ++Day)
        Put(LeadingYear, LeadingMonth, Day);

    for (Word Day = 1; Day <= DaysInMonth(Year, Month); ++Day)
        Put(Year, Month, Day);

    Word TrailingMonth = Month;
    Word TrailingYear = Year;
    NextMonth(TrailingMonth, TrailingYear);
    // Days of the next month fill whatever cells remain of the 42.
    for (Word Day = 1; Index < Walk.size(); ++Day)
        Put(TrailingYear, TrailingMonth, Day);
    return Walk;
}

Word IsoWeekOfMonday(Word Year, Word Month, Word Day)
{
    // The week belongs to the year of its Thursday and is numbered by that
    // Thursday's day of the year. Plain month arithmetic, so that the Monday of a
    // grid's first row in year 0 or its last row in year 10000 works too.
    Word Thursday = Day + 3;
    // Month and Year are copies, so rolling them into the next month changes only this
    // calculation. A Monday on the 30th of December gives Thursday 33 - 31 = 2 of January, which
    // is week 1.
    if (Thursday > DaysInMonth(Year, Month)) {
        Thursday -= DaysInMonth(Year, Month);
        NextMonth(Month, Year);
    }
    int DayOfYear = Thursday;
    for (Word M = 1; M < Month; ++M)
        DayOfYear += DaysInMonth(Year, M);
    // A Thursday on day 10 of its year gives (10 - 1) / 7 + 1 = week 2.
    return static_cast<Word>((DayOfYear - 1) / 7 + 1);
}

Word WalkRowWeekNumber(const TSimpleCalendarWalk& Walk, int Row, Byte FirstDayOfWeek)
{
    // Finds Monday's column under the chosen first day: column 1 when Monday comes first, column 2
    // when Sunday does.
    const int Column = WeekdayToColumn(1, FirstDayOfWeek - 1);
    const TSimpleCalendarWalkEntry& Monday =
        Walk[static_cast<std::size_t>((Row - 1) * CalendarColumns + Column - 1)];
    return IsoWeekOfMonday(Monday.Year, Monday.Month, Monday.Day);
}

TDateTime CurrentDate()
{
    const auto& Source = DateSource();
    // trunc makes a source that returns a time of day still yield a whole day.
    return std::trunc(Source ? Source() : SystemDate());
}

void SetCurrentDateSource(std::function<TDateTime()> Source)
{
    DateSource() = std::move(Source);
}
