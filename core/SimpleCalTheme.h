#pragma once

#include "core/Colours.h"

#include <functional>

// The nine colours of a calendar. Every change is reported through OnChange so
// the calendar that owns the theme can redraw.
class TSimpleCalendarTheme
{
public:
    using TChangeEvent = std::function<void(TSimpleCalendarTheme* Sender)>;

    TSimpleCalendarTheme() = default;
    virtual ~TSimpleCalendarTheme() = default;
    // A copy would carry the owner's change hook along; use Assign instead.
    TSimpleCalendarTheme(const TSimpleCalendarTheme&) = delete;
    TSimpleCalendarTheme& operator=(const TSimpleCalendarTheme&) = delete;

    // Copies the nine colours and notifies once, whether or not any of them changed.
    void Assign(const TSimpleCalendarTheme* Source);

    TColor HeaderFontColour() const { return FHeaderFontColour; }
    void SetHeaderFontColour(TColor Value);
    TColor DayNameColour() const { return FDayNameColour; }
    void SetDayNameColour(TColor Value);
    TColor DayColour() const { return FDayColour; }
    void SetDayColour(TColor Value);
    TColor WeekendColour() const { return FWeekendColour; }
    void SetWeekendColour(TColor Value);
    TColor EventColour() const { return FEventColour; }
    void SetEventColour(TColor Value);
    TColor EventFontColour() const { return FEventFontColour; }
    void SetEventFontColour(TColor Value);
    TColor TodayColour() const { return FTodayColour; }
    void SetTodayColour(TColor Value);
    TColor TodayFontColour() const { return FTodayFontColour; }
    void SetTodayFontColour(TColor Value);
    TColor InactiveDayColour() const { return FInactiveDayColour; }
    void SetInactiveDayColour(TColor Value);

    TChangeEvent OnChange;

private:
    void SetColour(TColor& Field, TColor Value);
    void Changed();

    TColor FHeaderFontColour = clWhite;
    TColor FDayNameColour = clWhite;
    TColor FDayColour = clBlack;
    TColor FWeekendColour = clTeal;
    TColor FTodayColour = clGreen;
    TColor FTodayFontColour = clWhite;
    TColor FEventColour = clRed;
    TColor FEventFontColour = clBlack;
    TColor FInactiveDayColour = clSilver;
};
