#pragma once

#include <QRect>

class QFont;
class QLocale;
class QString;

// The weekday's name over its column (1 Monday .. 7 Sunday): the short form that stands
// alone, "Mo" rather than "Mo.".
QString CalendarDayName(const QLocale& Locale, int Weekday);
// A day, week or year number in the locale's own digits, without a group separator.
QString CalendarNumber(QLocale Locale, int Number);

// What the calendar's font and the locale's names measure; every size of the
// calendar derives from these.
struct TSimpleCalendarMetrics
{
    int CellWidth = 0;
    int CellHeight = 0;
    int DayNameHeight = 0;
    int HeaderHeight = 0;
    int WeekNumberWidth = 0;

    bool operator==(const TSimpleCalendarMetrics&) const = default;
};

// Loads the font: text is measured here, never per mouse move.
TSimpleCalendarMetrics MeasureCalendar(const QFont& Font);

// Every measure of the calendar, and the arithmetic that maps a point to a grid cell.
class TSimpleCalendarLayout
{
public:
    static constexpr int ButtonWidth = 26;
    static constexpr int ButtonHeight = 21;

    const TSimpleCalendarMetrics& Metrics() const { return FMetrics; }
    void SetMetrics(const TSimpleCalendarMetrics& Metrics) { FMetrics = Metrics; }
    // Centres the calendar in a control of the given size, pinned to the top
    // left corner when the control is smaller.
    void CalcCalendarRect(int Width, int Height);

    // Right to left, the grid is mirrored: the first day of the week at the right, the
    // week numbers right of the days, the previous month's button at the right.
    bool RightToLeft() const { return FRightToLeft; }
    void SetRightToLeft(bool Value) { FRightToLeft = Value; }

    // The column of ISO week numbers beside the days; no width while hidden.
    bool ShowWeekNumbers() const { return FShowWeekNumbers; }
    void SetShowWeekNumbers(bool Value) { FShowWeekNumbers = Value; }
    int WeekNumberWidth() const { return FShowWeekNumbers ? FMetrics.WeekNumberWidth : 0; }

    int CellWidth() const { return FMetrics.CellWidth; }
    int CellHeight() const { return FMetrics.CellHeight; }
    int DayNameHeight() const { return FMetrics.DayNameHeight; }
    int HeaderHeight() const { return FMetrics.HeaderHeight; }
    int GridTop() const { return HeaderHeight() + DayNameHeight(); }
    int CalendarWidth() const { return WeekNumberWidth() + CellWidth() * 7; }
    int CalendarHeight() const { return GridTop() + CellHeight() * 6; }
    int AutoWidth(int Border) const { return 2 * Border + CalendarWidth(); }
    int AutoHeight(int Border) const { return 2 * Border + CalendarHeight(); }

    // Right and bottom edges exclusive; empty until the calendar is placed.
    const QRect& CalendarRect() const { return FCalendarRect; }
    // Where the weekday names and the day cells begin, whichever way the grid runs.
    int DaysLeft() const { return FCalendarRect.left() + (FRightToLeft ? 0 : WeekNumberWidth()); }
    int WeekNumbersLeft() const;
    // The left edge of column 1..7 (column 1 holds the first day of the week).
    int ColumnLeft(int Column) const;
    QRect PrevButtonRect() const;
    QRect NextButtonRect() const;

    int ColAt(int X) const;
    int RowAt(int Y) const;
    bool PointInDays(int X, int Y) const;
    bool InHeader(int Y) const { return Y < FCalendarRect.top() + HeaderHeight(); }
    bool InDayNames(int Y) const { return Y < FCalendarRect.top() + GridTop(); }
    bool InWeekNumbers(int X) const;

private:
    // The buttons at the left and at the right edge of the header.
    QRect LeftButtonRect() const;
    QRect RightButtonRect() const;

    bool FRightToLeft = false;
    bool FShowWeekNumbers = false;
    TSimpleCalendarMetrics FMetrics;
    QRect FCalendarRect{0, 0, 0, 0};
};
