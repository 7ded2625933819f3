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
    // Events skipped: without a start date, with a start that is no real day or time,
    // with neither a summary nor a description.
    int WithoutDate = 0;
    int BadDates = 0;
    int WithoutText = 0;
    // Lines of the file that could not be read.
    int BrokenLines = 0;

    // "12 notes added from “FileName”. 1 event with a bad date was skipped."
    QString Report(const QString& FileName) const;
};

// Moves notes to and from iCalendar (RFC 5545) files through libical. Every note
// goes out as one all-day event of its day; coming in, each event adds its text
// to the note of the day it starts on (in local time), so notes exported and
// imported again come back unchanged.
class TICalendarTransfer
{
    Q_DECLARE_TR_FUNCTIONS(TICalendarTransfer)

public:
    // Every note as a VEVENT of one VCALENDAR; Stamp becomes each DTSTAMP. A UID is
    // the note's day and FileId, so it stays the same from one export to the next
    // and differs from the notes of other people's files.
    static QByteArray ExportText(const TSimpleCalendarEvents& Events, const QDateTime& Stamp,
                                 const QString& FileId);
    // The same for the one note of Day.
    static QByteArray NoteText(QDate Day, const QString& Text, const QDateTime& Stamp,
                               const QString& FileId);
    // "<yyyyMMdd>-<FileId>@zorvell", the UID of the note of Day.
    static QString NoteUid(QDate Day, const QString& FileId);
    // Writes the whole file or leaves the old one; returns the number of notes. The
    // first export gives the notes file its identifier (see NotesFileId).
    static int ExportFile(TSimpleCalendarEvents& Events, const QString& FileName);
    // The random identifier of the notes file, kept in the file itself (the "id"
    // attribute of its root element), made and saved the first time it is asked for.
    static QString NotesFileId(TSimpleCalendarEvents& Events);

    // Adds the events of Text, named Name in messages, to the notes and saves the
    // notes file once. Recurring events count for their days from a year before
    // Today to two years after it (at most 5000 times each). An event over several
    // days counts for its first day only. Broken lines and events are skipped and
    // counted. Throws EICalendarError, changing nothing, when the text holds no
    // iCalendar data or no events.
    static TICalendarImportResult ImportText(TSimpleCalendarEvents& Events, const QByteArray& Text,
                                             const QString& Name, QDate Today);
    // Only a regular file of bounded size is read (see ReadCalendarFile). Messages name
    // the file ShownName, or FileName when that is empty.
    static TICalendarImportResult ImportFile(TSimpleCalendarEvents& Events, const QString& FileName,
                                             const QString& ShownName = {});
};
