/*
 * Copies a TCalendarSettings onto a TSimpleCalendar and reads one back from it, field by field.
 * The nine theme colours go through one table of member pointers, so applying and reading back
 * walk the same list, and a colour added to the table travels both ways. Applying runs between
 * BeginUpdate and EndUpdate, and a scope guard holds the EndUpdate, so the calendar's update count
 * drops again even when a setter throws.
 */
#include "calendar/CalendarSettings.h"

#include "calendar/SimpleCal.h"

#include <QScopeGuard>
#include <array>

namespace {

// One theme colour, as the settings field that stores it plus the theme's getter and setter for
// it; both loops below call through these pointers.
struct TThemeColour
{
    TColor TCalendarSettings::*Field;
    TColor (TSimpleCalendarTheme::*Get)() const;
    void (TSimpleCalendarTheme::*Set)(TColor);
};

// The size must equal the number of entries listed, because both loops call through every element
// of the array.
const std::array<TThemeColour, 9> ThemeColours{{
    {&TCalendarSettings::HeaderFontColour, &TSimpleCalendarTheme::HeaderFontColour,
     &TSimpleCalendarTheme::SetHeaderFontColour},
    {&TCalendarSettings::DayNameColour, &TSimpleCalendarTheme::DayNameColour,
     &TSimpleCalendarTheme::SetDayNameColour},
    {&TCalendarSettings::DayColour, &TSimpleCalendarTheme::DayColour,
     &TSimpleCalendarTheme::SetDayColour},
    {&TCalendarSettings::WeekendColour, &TSimpleCalendarTheme::WeekendColour,
     &TSimpleCalendarTheme::SetWeekendColour},
    {&TCalendarSettings::TodayColour, &TSimpleCalendarTheme::TodayColour,
     &TSimpleCalendarTheme::SetTodayColour},
    {&TCalendarSettings::TodayFontColour, &TSimpleCalendarTheme::TodayFontColour,
     &TSimpleCalendarTheme::SetTodayFontColour},
    {&TCalendarSettings::InactiveDayColour, &TSimpleCalendarTheme::InactiveDayColour,
     &TSimpleCalendarTheme::SetInactiveDayColour},
    {&TCalendarSettings::EventColour, &TSimpleCalendarTheme::EventColour,
     &TSimpleCalendarTheme::SetEventColour},
    {&TCalendarSettings::EventFontColour, &TSimpleCalendarTheme::EventFontColour,
     &TSimpleCalendarTheme::SetEventFontColour},
}};

} // namespace

void ApplyCalendarSettings(TSimpleCalendar& Calendar, const TCalendarSettings& Settings)
{
    // One repaint for the whole change, also when a setter fails half-way.
    Calendar.BeginUpdate();
    // Runs EndUpdate on every way out of this function, whether by return or by exception, so the
    // lock cannot stay raised.
    const auto EndUpdate = qScopeGuard([&Calendar] { Calendar.EndUpdate(); });
    Calendar.SetFirstDayOfWeek(Settings.FirstDayOfWeek);
    Calendar.SetWeekendDay1(Settings.WeekendDay1);
    Calendar.SetWeekendDay2(Settings.WeekendDay2);
    Calendar.Events()->SetEnabled(Settings.EnableEvents);
    // A calendar that shows the user's settings shows the notes' hints too.
    Calendar.Events()->SetShowHints(true);
    // For each table entry, the theme setter gets the settings field that the same entry names.
    for (const auto& Colour : ThemeColours)
        (Calendar.Theme()->*Colour.Set)(Settings.*Colour.Field);
    Calendar.SetShowWeekNumbers(Settings.ShowWeekNumbers);
    Calendar.ReadOnlyCalendars()->SetFiles(Settings.CalendarFiles);
    Calendar.SetCalendarLooks(Settings.CalendarLooks);
}

// Reads back the fields that ApplyCalendarSettings sets, except the hint switch, which Apply
// always turns on and does not take from Settings.
TCalendarSettings CalendarSettingsOf(const TSimpleCalendar& Calendar)
{
    TCalendarSettings Settings;
    Settings.FirstDayOfWeek = Calendar.FirstDayOfWeek();
    Settings.WeekendDay1 = Calendar.WeekendDay1();
    Settings.WeekendDay2 = Calendar.WeekendDay2();
    Settings.EnableEvents = Calendar.Events()->Enabled();
    // The same table as in Apply, read the other way round.
    for (const auto& Colour : ThemeColours)
        Settings.*Colour.Field = (Calendar.Theme()->*Colour.Get)();
    Settings.ShowWeekNumbers = Calendar.ShowWeekNumbers();
    Settings.CalendarFiles = Calendar.ReadOnlyCalendars()->Files();
    Settings.CalendarLooks = Calendar.CalendarLooks();
    return Settings;
}
