/*
 * Exports the calendar's day notes as iCalendar text and imports events from iCalendar text into
 * those notes, using libical. Export writes one all-day VEVENT per note, with the note's first
 * line as summary and the whole note as description. Import parses the text, gathers the VEVENTs
 * under the root, and expands each event's recurrences into local start dates within a window from
 * one year before to two years after today. For each start it appends a line to that day's note
 * unless the line is already there. It counts every outcome in a TICalendarImportResult, whose
 * Report turns the counts into one message.
 */
#include "calendar/ICalendarTransfer.h"

#include "calendar/SimpleCalEvents.h"
#include "controls/XMLFiles.h"

#include <QFile>
#include <QTime>
#include <libical/ical.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Written as the PRODID of every export.
const char* const ProductId = "-//Tolvane//Zorvell//EN";
// A rule that repeats every second from long ago would otherwise be walked for
// hours before it reaches the days we look at, and one that repeats every minute
// would fill each day's note with 1440 lines.
constexpr int MaxRecurrenceSteps = 100000;
// Once an event's collected starts reach this count, its rules add no more; RDATE values are still
// added past it.
constexpr std::size_t MaxOccurrences = 5000;

// Deleter that lets a TComponent free the parsed or built tree through libical when it goes out of
// scope.
struct TComponentFree
{
    void operator()(icalcomponent* Component) const { icalcomponent_free(Component); }
};
using TComponent = std::unique_ptr<icalcomponent, TComponentFree>;

// Deleter for a recurrence iterator, used by the unique_ptr in EventStarts.
struct TRecurrenceFree
{
    void operator()(icalrecur_iterator* Iterator) const { icalrecur_iterator_free(Iterator); }
};

// libical aborts on some errors unless told otherwise; a broken file must only fail
// its import.
void KeepLibicalErrorsNonFatal()
{
    // A function-local static runs its initialiser once, even when several threads arrive
    // together, so the flag is set on the first import or export and never again.
    static const bool Done = [] {
        icalerror_set_errors_are_fatal(0);
        return true;
    }();
    (void)Done;
}

// The text up to the first line break, or all of it when there is none; it becomes the exported
// SUMMARY.
QString FirstLine(const QString& Text)
{
    const qsizetype Break = Text.indexOf(u'\n');
    return Break < 0 ? Text : Text.left(Break);
}

// Where and when an event starts, as the user's clock shows it.
struct TLocalStart
{
    QDate Date;
    std::optional<QTime> Time;
};

// A DATE value gives no clock time, a floating time keeps its wall-clock reading, and a time with
// a zone is turned into epoch seconds and back into the local zone, which can move it to another
// day. For example, 23:30 UTC on the 1st becomes 01:30 on the 2nd where local time is two hours
// ahead.
TLocalStart LocalStart(const icaltimetype& Time)
{
    const QDate Date(Time.year, Time.month, Time.day);
    if (Time.is_date)
        return {Date, std::nullopt};
    const QTime Clock(Time.hour, Time.minute, Time.second);
    if (!Time.zone)
        // A floating time is the same wall-clock time everywhere.
        return {Date, Clock};
    const QDateTime Local =
        QDateTime::fromSecsSinceEpoch(icaltime_as_timet_with_zone(Time, Time.zone));
    return {Local.date(), Local.time()};
}

// Compares by date alone when either side is a DATE value, so an EXDATE given as a date removes a
// timed start on that day, and the other way round.
bool SameStart(const icaltimetype& Left, const icaltimetype& Right)
{
    return Left.is_date || Right.is_date ? icaltime_compare_date_only(Left, Right) == 0
                                         : icaltime_compare(Left, Right) == 0;
}

// The starts of an event: DTSTART alone, or for a recurring event each start of
// its rules and extra dates within [From, To], less its excluded dates.
std::vector<TLocalStart> EventStarts(icalcomponent* Event, const icaltimetype& Start, QDate From,
                                     QDate To)
{
    // Raw libical starts; they become local starts only at the end, so that EXDATE values can be
    // matched against them in libical's own terms.
    std::vector<icaltimetype> Starts;
    bool Recurring = false;
    // Checks RDATE values against the window by their local date; the rule loop does the same
    // check inline.
    const auto InWindow = [&](const icaltimetype& Time) {
        const QDate Date = LocalStart(Time).Date;
        return Date.isValid() && Date >= From && Date <= To;
    };
    for (icalproperty* Rule = icalcomponent_get_first_property(Event, ICAL_RRULE_PROPERTY); Rule;
         Rule = icalcomponent_get_next_property(Event, ICAL_RRULE_PROPERTY)) {
        // Any RRULE makes the event recurring, even one that yields no start in the window, so the
        // plain DTSTART is then not added by itself.
        Recurring = true;
        const std::unique_ptr<icalrecur_iterator, TRecurrenceFree> Iterator(
            icalrecur_iterator_new(icalproperty_get_rrule(Rule), Start));
        // A rule that libical cannot iterate is skipped, and the event still counts as recurring.
        if (!Iterator)
            continue;
        // Steps before From count as well, so a very frequent rule that begins long before the
        // window can run out of steps here without ever reaching it.
        for (int Step = 0; Step < MaxRecurrenceSteps; ++Step) {
            const icaltimetype Next = icalrecur_iterator_next(Iterator.get());
            if (icaltime_is_null_time(Next))
                break;
            const QDate Date = LocalStart(Next).Date;
            // The iterator gives starts in rising order, so the first one past To ends this rule;
            // an invalid date or a full list ends it too.
            if (!Date.isValid() || Date > To || Starts.size() >= MaxOccurrences)
                break;
            if (Date >= From)
                Starts.push_back(Next);
        }
    }
    for (icalproperty* Extra = icalcomponent_get_first_property(Event, ICAL_RDATE_PROPERTY); Extra;
         Extra = icalcomponent_get_next_property(Event, ICAL_RDATE_PROPERTY)) {
        Recurring = true;
        // An RDATE holds either a time or a period; a period counts by its start.
        const icaldatetimeperiodtype Value = icalproperty_get_rdate(Extra);
        const icaltimetype Time =
            icaltime_is_null_time(Value.time) ? Value.period.start : Value.time;
        if (!icaltime_is_null_time(Time) && InWindow(Time))
            Starts.push_back(Time);
    }
    // A plain event keeps its DTSTART whether or not it falls inside the window.
    if (!Recurring)
        Starts.push_back(Start);
    for (icalproperty* Excluded = icalcomponent_get_first_property(Event, ICAL_EXDATE_PROPERTY);
         Excluded; Excluded = icalcomponent_get_next_property(Event, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype Time = icalproperty_get_exdate(Excluded);
        // Removes every start at the excluded moment, or on the excluded day when either side is a
        // date.
        std::erase_if(Starts, [&](const icaltimetype& Each) { return SameStart(Each, Time); });
    }
    std::vector<TLocalStart> Result;
    Result.reserve(Starts.size());
    for (const icaltimetype& Each : Starts)
        Result.push_back(LocalStart(Each));
    return Result;
}

// The text an event adds to a note: its description when that already begins with
// the summary (as our own export writes it), else the summary with the description
// on the lines below.
QString EventText(icalcomponent* Event)
{
    // Both texts go through NoteStoredForm, so the prefix test and the text that gets added match
    // the form the notes are stored in.
    const QString Summary = NoteStoredForm(QString::fromUtf8(icalcomponent_get_summary(Event)));
    const QString Description =
        NoteStoredForm(QString::fromUtf8(icalcomponent_get_description(Event)));
    // An empty summary makes this test true for any description, so the description is used alone;
    // when both are empty the result is empty and the import counts the event as having no text.
    if (Description.startsWith(Summary))
        return Description;
    if (Description.isEmpty())
        return Summary;
    return Summary + u'\n' + Description;
}

// Collects the VEVENTs in file order, whether the root is one event, one calendar, or a wrapper
// around several calendars. Only the direct children of a calendar are examined.
std::vector<icalcomponent*> EventsOf(icalcomponent* Root)
{
    std::vector<icalcomponent*> Events;
    const auto Collect = [&Events](icalcomponent* Calendar) {
        for (icalcomponent* Event =
                 icalcomponent_get_first_component(Calendar, ICAL_VEVENT_COMPONENT);
             Event; Event = icalcomponent_get_next_component(Calendar, ICAL_VEVENT_COMPONENT))
            Events.push_back(Event);
    };
    switch (icalcomponent_isa(Root)) {
    case ICAL_VEVENT_COMPONENT:
        Events.push_back(Root);
        break;
    case ICAL_VCALENDAR_COMPONENT:
        Collect(Root);
        break;
    default:
        // Several calendars in one file come back under one root.
        for (icalcomponent* Calendar =
                 icalcomponent_get_first_component(Root, ICAL_VCALENDAR_COMPONENT);
             Calendar; Calendar = icalcomponent_get_next_component(Root, ICAL_VCALENDAR_COMPONENT))
            Collect(Calendar);
    }
    return Events;
}

// Adds Text as lines of its own to the note of Date, unless they are there already.
bool AddToNote(TSimpleCalendarEvents& Events, QDate Date, const QString& Text)
{
    // The notes API takes Word parts; the import drops any start outside years 1 to 9999 before it
    // calls this function.
    const Word Year = Word(Date.year());
    const Word Month = Word(Date.month());
    const Word Day = Word(Date.day());
    const QString Note = NoteStoredForm(Events.GetEventText(Year, Month, Day));
    // Padding both sides with line breaks makes this a whole-line match: "Tea" is not found inside
    // a line "Team", only as a line of its own. A text of several lines must appear as one
    // unbroken block.
    if ((u'\n' + Note + u'\n').contains(u'\n' + Text + u'\n'))
        return false;
    Events.SetEventText(Year, Month, Day, Note.isEmpty() ? Text : Note + u'\n' + Text);
    return true;
}

} // namespace

// Joins the counts into one line, leaving out the zero ones except the added count, which always
// appears. For example, 3 added and 1 already there gives "3 notes added, 1 already in its note".
QString TICalendarImportResult::Report() const
{
    QStringList Parts;
    Parts << (NotesAdded == 1 ? TICalendarTransfer::tr("1 note added")
                              : TICalendarTransfer::tr("%1 notes added").arg(NotesAdded));
    if (AlreadyThere > 0)
        Parts << (AlreadyThere == 1
                      ? TICalendarTransfer::tr("1 already in its note")
                      : TICalendarTransfer::tr("%1 already in their notes").arg(AlreadyThere));
    if (WithoutDate > 0)
        Parts
            << (WithoutDate == 1
                    ? TICalendarTransfer::tr("1 event without a date skipped")
                    : TICalendarTransfer::tr("%1 events without a date skipped").arg(WithoutDate));
    if (WithoutText > 0)
        Parts << (WithoutText == 1
                      ? TICalendarTransfer::tr("1 event without text skipped")
                      : TICalendarTransfer::tr("%1 events without text skipped").arg(WithoutText));
    return Parts.join(QStringLiteral(", "));
}

// The caller passes in the stamp, so the same notes and the same stamp give the same text.
QByteArray TICalendarTransfer::ExportText(const TSimpleCalendarEvents& Events,
                                          const QDateTime& Stamp)
{
    KeepLibicalErrorsNonFatal();
    const TComponent Calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(Calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(Calendar.get(), icalproperty_new_prodid(ProductId));
    // DTSTAMP is written in UTC.
    const icaltimetype StampTime =
        icaltime_from_timet_with_zone(Stamp.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    Events.ForEachEvent([&](Word Year, Word Month, Word Day, const QString& Text) {
        icalcomponent* Event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        // The calendar takes ownership of the event here, so only the calendar's guard frees it.
        icalcomponent_add_component(Calendar.get(), Event);
        // One note per day, so the day names the event for good.
        const QByteArray Uid = QStringLiteral("%1%2%3-note@zorvell")
                                   .arg(Year, 4, 10, QLatin1Char('0'))
                                   .arg(Month, 2, 10, QLatin1Char('0'))
                                   .arg(Day, 2, 10, QLatin1Char('0'))
                                   .toUtf8();
        icalcomponent_add_property(Event, icalproperty_new_uid(Uid.constData()));
        icalcomponent_add_property(Event, icalproperty_new_dtstamp(StampTime));
        // A null date with year, month and day filled in makes an all-day DATE value, which the
        // import reads back without a clock time.
        icaltimetype Start = icaltime_null_date();
        Start.year = Year;
        Start.month = Month;
        Start.day = Day;
        icalcomponent_add_property(Event, icalproperty_new_dtstart(Start));
        icalcomponent_add_property(Event,
                                   icalproperty_new_summary(FirstLine(Text).toUtf8().constData()));
        icalcomponent_add_property(Event, icalproperty_new_description(Text.toUtf8().constData()));
    });
    // The _r form returns a buffer that the caller owns; it is copied into the QByteArray and then
    // freed.
    char* Text = icalcomponent_as_ical_string_r(Calendar.get());
    const QByteArray Result(Text);
    icalmemory_free_buffer(Text);
    return Result;
}

// Returns the number of notes written, counted in a first pass over the same notes. Commit
// receives the start of the message to use if saving fails.
int TICalendarTransfer::ExportFile(const TSimpleCalendarEvents& Events, const QString& FileName)
{
    int Count = 0;
    Events.ForEachEvent([&Count](Word, Word, Word, const QString&) { ++Count; });
    const QByteArray Text = ExportText(Events, QDateTime::currentDateTimeUtc());
    TAtomicFileSave File(FileName);
    File.Write(std::string_view(Text.constData(), std::size_t(Text.size())));
    File.Commit(tr("Cannot export the notes to"));
    return Count;
}

TICalendarImportResult TICalendarTransfer::ImportText(TSimpleCalendarEvents& Events,
                                                      const QByteArray& Text, const QString& Name,
                                                      QDate Today)
{
    KeepLibicalErrorsNonFatal();
    // Builds the exception without throwing it, so each check below throws it with its own reason.
    const auto Refuse = [&Name](const QString& Reason) {
        return EICalendarError(
            tr("Cannot import \"%1\": %2").arg(Name, Reason).toUtf8().toStdString());
    };
    // The parser needs NUL-terminated text, which QByteArray::constData always provides.
    const TComponent Root(icalparser_parse_string(Text.constData()));
    if (!Root)
        throw Refuse(tr("it is not an iCalendar file."));
    const std::vector<icalcomponent*> Found = EventsOf(Root.get());
    if (Found.empty())
        throw Refuse(tr("it holds no events."));

    TICalendarImportResult Result;
    // Only starts from one year back to two years ahead are kept. With Today on the 10th of May of
    // year Y, the window runs from the 10th of May of Y-1 to the 10th of May of Y+2, both ends
    // included.
    const QDate From = Today.addYears(-1);
    const QDate To = Today.addYears(2);
    // Paired with the EndUpdate on both exits below, including the one an exception takes.
    Events.BeginUpdate();
    try {
        for (icalcomponent* Event : Found) {
            const icaltimetype Start = icalcomponent_get_dtstart(Event);
            // An event without a usable DTSTART counts as without date and adds nothing.
            if (icaltime_is_null_time(Start) || !icaltime_is_valid_time(Start)) {
                ++Result.WithoutDate;
                continue;
            }
            const QString EventNote = EventText(Event);
            if (EventNote.isEmpty()) {
                ++Result.WithoutText;
                continue;
            }
            for (const TLocalStart& Each : EventStarts(Event, Start, From, To)) {
                // Only years 1 to 9999 are written into notes.
                if (!Each.Date.isValid() || Each.Date.year() < 1 || Each.Date.year() > 9999)
                    continue;
                // A timed start puts its local time in front of the text, as in "09:30 Dentist",
                // while a date-only start adds the text alone. So a timed copy and an all-day copy
                // of one event count as different lines.
                const QString Line = Each.Time
                                         ? Each.Time->toString(QStringLiteral("HH:mm ")) + EventNote
                                         : EventNote;
                // Counts once per start, not per event, so a weekly event can add dozens of lines.
                ++(AddToNote(Events, Each.Date, Line) ? Result.NotesAdded : Result.AlreadyThere);
            }
        }
    } catch (...) {
        Events.EndUpdate();
        throw;
    }
    Events.EndUpdate();
    return Result;
}

TICalendarImportResult TICalendarTransfer::ImportFile(TSimpleCalendarEvents& Events,
                                                      const QString& FileName)
{
    QFile File(FileName);
    // An open failure throws the same kind of error as a parse failure, with Qt's reason text.
    if (!File.open(QIODevice::ReadOnly))
        throw EICalendarError(
            tr("Cannot import \"%1\": %2").arg(FileName, File.errorString()).toStdString());
    // The local current date sets the import window.
    return ImportText(Events, File.readAll(), FileName, QDate::currentDate());
}
