#include "ical/ICalendarEvents.h"

#include "core/SimpleCalEvents.h"

namespace {

// A rule that repeats every second from long ago would otherwise be walked for
// hours before it reaches the days we look at, and one that repeats every minute
// would fill each day's note with 1440 lines.
constexpr int MaxRecurrenceSteps = 100000;
constexpr std::size_t MaxOccurrences = 5000;

struct TRecurrenceFree
{
    void operator()(icalrecur_iterator* Iterator) const { icalrecur_iterator_free(Iterator); }
};

} // namespace

// libical aborts on some errors unless told otherwise; a broken file must only fail
// its own reading.
void KeepLibicalErrorsNonFatal()
{
    static const bool Done = [] {
        icalerror_set_errors_are_fatal(0);
        return true;
    }();
    (void)Done;
}

namespace {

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

bool SameStart(const icaltimetype& Left, const icaltimetype& Right)
{
    return Left.is_date || Right.is_date ? icaltime_compare_date_only(Left, Right) == 0
                                         : icaltime_compare(Left, Right) == 0;
}

} // namespace

std::vector<TLocalStart> EventStarts(icalcomponent* Event, const icaltimetype& Start, QDate From,
                                     QDate To)
{
    std::vector<icaltimetype> Starts;
    bool Recurring = false;
    const auto InWindow = [&](const icaltimetype& Time) {
        const QDate Date = LocalStart(Time).Date;
        return Date.isValid() && Date >= From && Date <= To;
    };
    for (icalproperty* Rule = icalcomponent_get_first_property(Event, ICAL_RRULE_PROPERTY); Rule;
         Rule = icalcomponent_get_next_property(Event, ICAL_RRULE_PROPERTY)) {
        Recurring = true;
        const std::unique_ptr<icalrecur_iterator, TRecurrenceFree> Iterator(
            icalrecur_iterator_new(icalproperty_get_rrule(Rule), Start));
        if (!Iterator)
            continue;
        for (int Step = 0; Step < MaxRecurrenceSteps; ++Step) {
            const icaltimetype Next = icalrecur_iterator_next(Iterator.get());
            if (icaltime_is_null_time(Next))
                break;
            const QDate Date = LocalStart(Next).Date;
            if (!Date.isValid() || Date > To || Starts.size() >= MaxOccurrences)
                break;
            if (Date >= From)
                Starts.push_back(Next);
        }
    }
    for (icalproperty* Extra = icalcomponent_get_first_property(Event, ICAL_RDATE_PROPERTY); Extra;
         Extra = icalcomponent_get_next_property(Event, ICAL_RDATE_PROPERTY)) {
        Recurring = true;
        const icaldatetimeperiodtype Value = icalproperty_get_rdate(Extra);
        const icaltimetype Time =
            icaltime_is_null_time(Value.time) ? Value.period.start : Value.time;
        if (!icaltime_is_null_time(Time) && InWindow(Time))
            Starts.push_back(Time);
    }
    if (!Recurring)
        Starts.push_back(Start);
    for (icalproperty* Excluded = icalcomponent_get_first_property(Event, ICAL_EXDATE_PROPERTY);
         Excluded; Excluded = icalcomponent_get_next_property(Event, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype Time = icalproperty_get_exdate(Excluded);
        std::erase_if(Starts, [&](const icaltimetype& Each) { return SameStart(Each, Time); });
    }
    std::vector<TLocalStart> Result;
    Result.reserve(Starts.size());
    for (const icaltimetype& Each : Starts)
        Result.push_back(LocalStart(Each));
    return Result;
}

QString EventText(icalcomponent* Event)
{
    const QString Summary = NoteStoredForm(QString::fromUtf8(icalcomponent_get_summary(Event)));
    const QString Description =
        NoteStoredForm(QString::fromUtf8(icalcomponent_get_description(Event)));
    if (Description.startsWith(Summary))
        return Description;
    if (Description.isEmpty())
        return Summary;
    return Summary + u'\n' + Description;
}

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

TICalendarComponent ParseICalendar(const QByteArray& Text)
{
    KeepLibicalErrorsNonFatal();
    return TICalendarComponent(icalparser_parse_string(Text.constData()));
}
