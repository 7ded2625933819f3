#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <stdexcept>

class TSimpleCalendarEvents;

// A file that cannot be read, parsed or written, or that holds no events; what()
// names the file and the reason, ready to show.
class EICalendarError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// What an import did to the notes.
struct TICalendarImportResult
{
    // Texts added to a day's note.
    int NotesAdded = 0;
    // Texts the day's note held already.
    int AlreadyThere = 0;
    // Events with no start date, and events with neither a summary nor a description.
    int WithoutDate = 0;
    int WithoutText = 0;

    // "12 notes added, 1 event without a date skipped"
    QString Report() const;
};

// Moves notes to and from iCalendar (RFC 5545) files through libical. Every note
// goes out as one all-day event of its day; coming in, each event adds its text
// to the note of the day it starts on (in local time), so notes exported and
// imported again come back unchanged.
class TICalendarTransfer
{
    Q_DECLARE_TR_FUNCTIONS(TICalendarTransfer)

public:
    // Every note as a VEVENT of one VCALENDAR; Stamp becomes each DTSTAMP.
    static QByteArray ExportText(const TSimpleCalendarEvents& Events, const QDateTime& Stamp);
    // Writes the whole file or leaves the old one; returns the number of notes.
    static int ExportFile(const TSimpleCalendarEvents& Events, const QString& FileName);

    // Adds the events of Text, named Name in messages, to the notes and saves the
    // notes file once. Recurring events count for their days from a year before
    // Today to two years after it (at most 5000 times each). An event over several
    // days counts for its first day only. Throws EICalendarError, changing nothing, when the text
    // cannot be parsed or holds no events.
    static TICalendarImportResult ImportText(TSimpleCalendarEvents& Events, const QByteArray& Text,
                                             const QString& Name, QDate Today);
    static TICalendarImportResult ImportFile(TSimpleCalendarEvents& Events,
                                             const QString& FileName);
};
