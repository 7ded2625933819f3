/*
 * Holds a calendar's nine colours and reports changes through OnChange. Every setter goes through
 * SetColour, which notifies only when the value differs. Assign copies all nine and notifies once.
 */
#include "core/SimpleCalTheme.h"

void TSimpleCalendarTheme::Assign(const TSimpleCalendarTheme* Source)
{
    // A null source leaves the colours as they are and sends no notification.
    if (!Source)
        return;
    FHeaderFontColour = Source->FHeaderFontColour;
    FDayNameColour = Source->FDayNameColour;
    FDayColour = Source->FDayColour;
    FWeekendColour = Source->FWeekendColour;
    FTodayColour = Source->FTodayColour;
    FTodayFontColour = Source->FTodayFontColour;
    FEventColour = Source->FEventColour;
    FEventFontColour = Source->FEventFontColour;
    FInactiveDayColour = Source->FInactiveDayColour;
    // The hook runs once, after all nine colours are copied, so the owner never sees a half-copied
    // theme.
    Changed();
}

void TSimpleCalendarTheme::SetHeaderFontColour(TColor Value)
{
    SetColour(FHeaderFontColour, Value);
}
void TSimpleCalendarTheme::SetDayNameColour(TColor Value)
{
    SetColour(FDayNameColour, Value);
}
void TSimpleCalendarTheme::SetDayColour(TColor Value)
{
    SetColour(FDayColour, Value);
}
void TSimpleCalendarTheme::SetWeekendColour(TColor Value)
{
    SetColour(FWeekendColour, Value);
}
void TSimpleCalendarTheme::SetEventColour(TColor Value)
{
    SetColour(FEventColour, Value);
}
void TSimpleCalendarTheme::SetEventFontColour(TColor Value)
{
    SetColour(FEventFontColour, Value);
}
void TSimpleCalendarTheme::SetTodayColour(TColor Value)
{
    SetColour(FTodayColour, Value);
}
void TSimpleCalendarTheme::SetTodayFontColour(TColor Value)
{
    SetColour(FTodayFontColour, Value);
}
void TSimpleCalendarTheme::SetInactiveDayColour(TColor Value)
{
    SetColour(FInactiveDayColour, Value);
}

void TSimpleCalendarTheme::SetColour(TColor& Field, TColor Value)
{
    // Setting the colour already held returns here, so it causes no notification and no redraw.
    if (Field == Value)
        return;
    Field = Value;
    Changed();
}

void TSimpleCalendarTheme::Changed()
{
    // With no hook set, the change is stored without anyone being told.
    if (OnChange)
        OnChange(this);
}
