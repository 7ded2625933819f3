/*
 * Parses one calendar object resource with libical and decides whether it can be a note. That
 * needs a single non-recurring VEVENT with a date-only start and, if it has a DTEND, an end on the
 * next day. The text then comes from the program's own iCalendar reader, so it matches what an
 * import would store. NoteId checks the UID against the note UID frame built for that day.
 */
#include "sync/ServerEvent.h"

#include "core/SimpleCalEvents.h"
#include "ical/ICalendarEvents.h"
#include "ical/ICalendarTransfer.h"

#include <memory>

namespace {

struct TComponentFree
{
    // The parsed tree is held in a unique_ptr with this deleter, so every return frees it.
    void operator()(icalcomponent* Component) const { icalcomponent_free(Component); }
};

bool Recurs(icalcomponent* Event)
{
    // RECURRENCE-ID counts as well, so an override of a series instance is no note either.
    return icalcomponent_get_first_property(Event, ICAL_RRULE_PROPERTY) ||
           icalcomponent_get_first_property(Event, ICAL_RDATE_PROPERTY) ||
           icalcomponent_get_first_property(Event, ICAL_RECURRENCEID_PROPERTY);
}

// The day of an event that is all of one day, as a note's event is.
std::optional<QDate> SingleDay(icalcomponent* Event)
{
    const icaltimetype Start = icalcomponent_get_dtstart(Event);
    if (!Start.is_date || Recurs(Event))
        return std::nullopt;
    const QDate Day(Start.year, Start.month, Start.day);
    // Without DTEND, the date start alone makes the day.
    if (icalcomponent_get_first_property(Event, ICAL_DTEND_PROPERTY)) {
        const icaltimetype End = icalcomponent_get_dtend(Event);
        // DTEND must be a date exactly one day later: a start on the 10th needs an end on the
        // 11th.
        if (!End.is_date || QDate(End.year, End.month, End.day) != Day.addDays(1))
            return std::nullopt;
    }
    return Day.isValid() ? std::optional(Day) : std::nullopt;
}

} // namespace

QString TServerEvent::NoteId() const
{
    if (!Day)
        return {};
    // "<day>-@zorvell": what surrounds the id.
    const QString Frame = TICalendarTransfer::NoteUid(*Day, QString());
    // Split is one past the first '-', so Frame.left(Split) is the prefix through the dash and
    // Frame.mid(Split) is the suffix. The size check demands a non-empty id between them; for
    // example, a 14-character Uid against a 10-character Frame yields a 4-character id starting at
    // Split.
    const qsizetype Split = Frame.indexOf(u'-') + 1;
    if (Uid.size() <= Frame.size() || !Uid.startsWith(Frame.left(Split)) ||
        !Uid.endsWith(Frame.mid(Split)))
        return {};
    return Uid.mid(Split, Uid.size() - Frame.size());
}

TServerEvent ReadServerEvent(const QByteArray& Data)
{
    KeepLibicalErrorsNonFatal();
    TServerEvent Result;
    const std::unique_ptr<icalcomponent, TComponentFree> Root(
        icalparser_parse_string(Data.constData()));
    if (!Root)
        return Result;
    // The root may itself be the VEVENT, or a VCALENDAR holding it.
    icalcomponent* Event =
        icalcomponent_isa(Root.get()) == ICAL_VEVENT_COMPONENT
            ? Root.get()
            : icalcomponent_get_first_component(Root.get(), ICAL_VEVENT_COMPONENT);
    if (!Event)
        return Result;
    const char* Uid = icalcomponent_get_uid(Event);
    // A missing UID gives an empty Uid.
    Result.Uid = QString::fromUtf8(Uid ? Uid : "");
    // A second event in the resource (an override of a series) makes it no note.
    const bool Single = icalcomponent_isa(Root.get()) == ICAL_VEVENT_COMPONENT ||
                        icalcomponent_count_components(Root.get(), ICAL_VEVENT_COMPONENT) == 1;
    Result.Day = Single ? SingleDay(Event) : std::nullopt;
    if (Result.Day) {
        // The one reader gives the text as an import takes it.
        const TICalendar Calendar(Data);
        // Asks only for the one day; the first occurrence found supplies the text.
        const std::vector<TOccurrence> Starts = Calendar.Starts(*Result.Day, *Result.Day);
        if (!Starts.empty())
            Result.Text = NoteStoredForm(Calendar.Text(Starts.front().Event));
    }
    return Result;
}
