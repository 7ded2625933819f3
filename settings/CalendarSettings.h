#pragma once

#include <QPoint>
#include <QString>

class TSimpleCalendar;

// How today's note is shown: the alert box, or a desktop notification (the box
// again when no notification service answers).
enum class TAlertStyle
{
    Box,
    Notification
};

// Reads the settings file into the calendar; values that are missing keep their
// defaults. The out-parameters get their defaults before the file is read, so
// they hold them when a broken file throws (the calendar is then untouched).
// Monitor is the name of the calendar's monitor; empty means the primary one.
void LoadSettings(TSimpleCalendar* Calendar, QPoint& Position, bool& ShowEventAlerts,
                  bool& DeletePastEvents, QString& Monitor, TAlertStyle* AlertStyle = nullptr);
// Writes the seventeen settings, then the ones added since: Monitor, ShowWeekNumbers,
// AlertStyle, CalendarFiles. A failed write is reported through
// TXMLRegistryFile::ReportSaveError, not thrown.
void SaveSettings(const TSimpleCalendar* Calendar, QPoint Position, bool ShowEventAlerts,
                  bool DeletePastEvents, const QString& Monitor,
                  TAlertStyle AlertStyle = TAlertStyle::Box);

