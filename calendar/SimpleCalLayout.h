#pragma once

#include <QRect>

class QFont;

// Every measure of the calendar, derived from its font and the locale's names,
// and the arithmetic that maps a point to a grid cell. Text is measured only in
// CalcMetrics, never per mouse move.
class TSimpleCalendarLayout
{
public:
    static constexpr int ButtonWidth = 26;
    static constexpr int ButtonHeight = 21;

    void CalcMetrics(const QFont& Font);
    // Centres the calendar in a control of the given size, pinned to the top
    // left corner when the control is smaller.
    void CalcCalendarRect(int Width, int Height);
    // The same for a new size or new metrics, once a paint has laid the calendar out:
    // before that nothing is hit.
    void FollowCalendarRect(int Width, int Height);

    // The column of ISO week numbers left of the days; no width while hidden.
    bool ShowWeekNumbers() const { return FShowWeekNumbers; }
    void SetShowWeekNumbers(bool Value) { FShowWeekNumbers = Value; }
    int WeekNumberWidth() const { return FShowWeekNumbers ? FWeekNumberWidth : 0; }

    int CellWidth() const { return FCellWidth; }
    int CellHeight() const { return FCellHeight; }
    int DayNameHeight() const { return FDayNameHeight; }
    int HeaderHeight() const { return FHeaderHeight; }
    int GridTop() const { return FHeaderHeight + FDayNameHeight; }
    int CalendarWidth() const { return WeekNumberWidth() + FCellWidth * 7; }
    int CalendarHeight() const { return GridTop() + FCellHeight * 6; }
    int AutoWidth(int Border) const { return 2 * Border + CalendarWidth(); }
    int AutoHeight(int Border) const { return 2 * Border + CalendarHeight(); }

    // Right and bottom edges exclusive; empty until the first paint.
    const QRect& CalendarRect() const { return FCalendarRect; }
    // Where the weekday names and the day cells begin.
    int DaysLeft() const { return FCalendarRect.left() + WeekNumberWidth(); }
    QRect PrevButtonRect() const;
    QRect NextButtonRect() const;

    int ColAt(int X) const;
    int RowAt(int Y) const;
    bool PointInDays(int X, int Y) const;
    bool InHeader(int Y) const { return Y < FCalendarRect.top() + FHeaderHeight; }
    bool InDayNames(int Y) const { return Y < FCalendarRect.top() + GridTop(); }
    bool InWeekNumbers(int X) const { return X < DaysLeft(); }

private:
    bool FShowWeekNumbers = false;
    int FWeekNumberWidth = 0;
    int FCellWidth = 0;
    int FCellHeight = 0;
    int FDayNameHeight = 0;
    int FHeaderHeight = 0;
    QRect FCalendarRect{0, 0, 0, 0};
};
