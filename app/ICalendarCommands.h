#pragma once

#include <QString>
#include <functional>

class QWidget;
class TSimpleCalendarEvents;

// Moving notes to and from iCalendar files, from the command line and from the menu.

// `zorvell --export FILE` and `zorvell --import FILE`: work on the notes file the
// program uses, with no display and no window. Print what was done on standard
// output, or the error on standard error; return the exit code (0 or 1).
// While the calendar of this session runs on the same notes file, the import is
// handed to it, so that it takes the events in and saves once, and what it reports is
// printed as above.
int ExportICalendar(const QString& FileName);
int ImportICalendar(const QString& FileName);

// The running calendar's side of that import: Events is its store. The answer for the
// command line, or an empty one when the request is not for this copy's notes file.
QByteArray AnswerImportRequest(TSimpleCalendarEvents& Events, const QByteArray& Request);

// The menu commands: ask for a file, then report the outcome in a message box.
// Events is the main calendar's store; while notes are switched off a store of
// its own opens the same file.
void ImportICalendarFromMenu(QWidget* Parent, TSimpleCalendarEvents& Events);
void ExportICalendarFromMenu(QWidget* Parent, TSimpleCalendarEvents& Events);

// Lets tests answer the file dialogs: Save tells export from import; an empty
// answer cancels. An empty function brings the real dialogs back.
using TICalendarFileAnswer = std::function<QString(bool Save)>;
void SetICalendarFileAnswer(TICalendarFileAnswer Answer);
