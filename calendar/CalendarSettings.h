#pragma once

#include "core/ZorvellSettings.h"

class TSimpleCalendar;

// Puts the settings of the calendar control on a calendar, in one repaint, and reads
// them back, so the desktop calendar and the Preferences preview take them the same way.
// A day the calendar refuses (out of range) leaves its day as it was.
void ApplyCalendarSettings(TSimpleCalendar& Calendar, const TCalendarSettings& Settings);
TCalendarSettings CalendarSettingsOf(const TSimpleCalendar& Calendar);
