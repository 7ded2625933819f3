#pragma once

#include "ical/ICalendarFile.h"

#include <QString>
#include <memory>
#include <vector>

class TICalendar;

// A vdir: a folder holding one iCalendar file per event or series, as vdirsyncer and
// khal keep a calendar. Its files named *.ics, hidden ones left out, are read in name
// order with the bounded file reader; subfolders are other calendars and left out.

// 20,000 files: ten events a week for forty years. Together they may hold no more
// than one calendar file (MaxCalendarFileSize), so a folder takes no more memory.
inline constexpr int MaxCalendarFolderFiles = 20000;

// One file of the folder as read.
struct TCalendarPart
{
    QString Name;
    TFileStamp Stamp;
    std::shared_ptr<const TICalendar> Calendar;
};

struct TCalendarFolder
{
    // The name a sync gave the calendar (vdirsyncer's "displayname" file); else empty.
    QString Name;
    // The files that hold iCalendar data; the others are skipped like a broken event.
    std::vector<TCalendarPart> Parts;
    // Empty when the folder was read whole; else why not, such as "it holds more than
    // 20000 files; the first ones are shown."
    QString Error;
};

// Reads Folder, taking over the parts of Previous whose file has not changed since.
TCalendarFolder ReadCalendarFolder(const QString& Folder,
                                   const std::vector<TCalendarPart>& Previous);

// Whether reading Folder is best done off the GUI thread: it holds many files.
bool FolderTakesLongToRead(const QString& Folder);
