#pragma once

#include "core/Colours.h"
#include "core/SimpleCalDates.h"

#include <QKeySequence>
#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>

// How today's note is shown: the alert box, or a desktop notification (the box
// again when no notification service answers).
enum class TAlertStyle
{
    Box,
    Notification
};

// How one calendar of CalendarFiles is shown; the defaults show it as before.
struct TCalendarLook
{
    // Its days' colour; clNone: the weekend colour.
    TColor Colour = clNone;
    // The name its hint shows; empty: the calendar's own name, else its file's.
    QString Name;

    bool IsDefault() const { return Colour == clNone && Name.isEmpty(); }
    bool operator==(const TCalendarLook&) const = default;
};

// What the settings file holds for the calendar control itself.
struct TCalendarSettings
{
    Byte FirstDayOfWeek = 1;
    Byte WeekendDay1 = 6;
    Byte WeekendDay2 = 7;
    bool EnableEvents = true;
    // The theme's nine colours. The default weekend colour is blue, not the calendar's
    // own teal.
    TColor HeaderFontColour = clWhite;
    TColor DayNameColour = clWhite;
    TColor DayColour = clBlack;
    TColor WeekendColour = clBlue;
    TColor TodayColour = clGreen;
    TColor TodayFontColour = clWhite;
    TColor InactiveDayColour = clSilver;
    TColor EventColour = clRed;
    TColor EventFontColour = clBlack;
    bool ShowWeekNumbers = false;
    QStringList CalendarFiles;
    // By entry of CalendarFiles; an entry missing here has the default look.
    QMap<QString, TCalendarLook> CalendarLooks;

    bool operator==(const TCalendarSettings&) const = default;
};

// Everything Zorvell.xml holds, with its defaults.
struct TZorvellSettings
{
    // A negative coordinate stands for the default place.
    QPoint Position{-1, -1};
    bool ShowEventAlerts = false;
    bool DeletePastEvents = false;
    TCalendarSettings Calendar;
    // The calendar's monitor by name; empty means the primary one.
    QString Monitor;
    TAlertStyle AlertStyle = TAlertStyle::Box;
    // The CalDAV account the notes are synced with: a server, principal or collection
    // URL and a user name. An empty URL means no sync. The password is never here.
    QString SyncUrl;
    QString SyncUser;
    // The key that gives the calendar the keyboard focus from any program, one key with
    // its modifiers; empty, the default, grabs none: any key taken by default could be
    // one the desktop or another program already uses.
    QKeySequence FocusShortcut;

    // Reads FileName; values it lacks keep their defaults, a missing file gives all of
    // them. A file that cannot be read or parsed throws.
    static TZorvellSettings Load(const QString& FileName);
    // Writes the seventeen original values, then the ones added since: Monitor,
    // ShowWeekNumbers, AlertStyle, CalendarFiles, SyncUrl, SyncUser, FocusShortcut,
    // CalendarLooks (the looks of the entries of CalendarFiles that have one). A failed
    // write is reported through TXMLRegistryFile::ReportSaveError, not thrown.
    void Save(const QString& FileName) const;

    bool operator==(const TZorvellSettings&) const = default;
};
