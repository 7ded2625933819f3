#pragma once

#include <array>

// The seventeen values of the settings file, in the order the program writes them.
inline constexpr std::array<const char*, 17> SettingNames = {"XPos",
                                                             "YPos",
                                                             "ShowEventAlerts",
                                                             "DeletePastEvents",
                                                             "FirstDayOfWeek",
                                                             "FirstWeekendDay",
                                                             "SecondWeekendDay",
                                                             "EnableEvents",
                                                             "HeaderFontColour",
                                                             "DayNameColour",
                                                             "DayColour",
                                                             "WeekendColour",
                                                             "SelDayColour",
                                                             "SelDayFontColour",
                                                             "InactiveDayColour",
                                                             "EventColour",
                                                             "EventFontColour"};
