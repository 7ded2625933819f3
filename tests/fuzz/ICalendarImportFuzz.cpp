#include "core/SimpleCalEvents.h"
#include "ical/ICalendarEvents.h"
#include "ical/ICalendarTransfer.h"
#include "tests/fuzz/FuzzTargets.h"

using namespace FuzzSupport;

// Any bytes as an iCalendar file, imported into a notes file that holds one note.
// A refused file changes nothing; an accepted one keeps the note at the head of
// its day, and a second import of the same file finds everything in place. Read as
// a calendar only looked at, each occurrence of a month covers a day of it.
int FuzzICalendarImport(const std::uint8_t* Data, std::size_t Size)
{
    const QString Notes = ScratchFile(QStringLiteral("ImportedEvents.xml"));
    const QString Calendar = ScratchFile(QStringLiteral("import.ics"));
    WriteFile(Calendar, Data, Size);
    const QString Kept = QStringLiteral("Kept note\nsecond line");
    const QDate Today(2026, 12, 15);
    {
        TSimpleCalendarEvents Fresh;
        Fresh.SetFileName(Notes);
        Fresh.SetEnabled(true);
        Fresh.DeleteEventsBefore(9999, 12, 31);
        Fresh.SetEventText(2026, 12, 15, Kept);
    }
    const QByteArray Before = ReadFile(Notes);
    const QByteArray Text = ReadFile(Calendar);

    const TICalendar Shown(Text);
    const QDate MonthStart(2026, 12, 1);
    const QDate MonthEnd(2026, 12, 31);
    for (const TOccurrence& Each : Shown.Occurrences(MonthStart, MonthEnd))
        Require(Each.Days >= 1 && Each.Date <= MonthEnd &&
                    Each.Date.addDays(Each.Days - 1) >= MonthStart &&
                    !Shown.Text(Each.Event).isEmpty(),
                "an occurrence of a month covers a day of it and has a text");

    TSimpleCalendarEvents Events;
    Events.SetFileName(Notes);
    Events.SetEnabled(true);
    TICalendarImportResult First;
    try {
        First = TICalendarTransfer::ImportText(Events, Text, Calendar, Today);
    } catch (const EICalendarError&) {
        Require(ReadFile(Notes) == Before, "a refused file leaves the notes as they were");
        return 0;
    }
    Require(First.NotesAdded > 0 || ReadFile(Notes) == Before,
            "an import that adds nothing writes nothing new");
    const QString Note = NoteStoredForm(Events.GetEventText(2026, 12, 15));
    Require(Note == Kept || Note.startsWith(Kept + u'\n'), "an import only adds below a note");
    const QByteArray AfterFirst = ReadFile(Notes);
    const TICalendarImportResult Second =
        TICalendarTransfer::ImportText(Events, Text, Calendar, Today);
    Require(Second.NotesAdded == 0, "a second import of the same file adds nothing");
    Require(Second.AlreadyThere == First.NotesAdded + First.AlreadyThere,
            "a second import finds every text in its note");
    Require(ReadFile(Notes) == AfterFirst, "a second import leaves the notes file as it was");
    return 0;
}
