/*
 * Parses iCalendar text with libical into events and expands them into the days they occur on. The
 * constructor unfolds and cleans the text, parses it and gathers each VEVENT with its calendar.
 * ReadEvents turns them into TEvent records of start, length, rules, extra dates and excluded
 * dates, counting those without a date or text. Occurrences and Starts both go through Collect and
 * AddOccurrences, which expand the rules on the start's own clock, drop excluded instances, move
 * the rest onto the user's clock and keep those in the window. Zones are resolved once per
 * calendar and name and kept in FZones, which is what each TWhen's Zone points into.
 */
#include "ical/ICalendarEvents.h"

#include "core/SimpleCalEvents.h"

#include <QDateTime>
#include <QStringView>
#include <QTimeZone>
#include <algorithm>
#include <cstring>

// A zone named by a TZID: the system's, or else the file's own VTIMEZONE.
struct TICalendar::TZone
{
    QTimeZone System;
    // Set only when the system does not know the name, from the file's VTIMEZONE.
    icaltimezone* Own = nullptr;
};

// A DATE or DATE-TIME value as the file writes it. A time without a zone is floating:
// the same clock reading everywhere.
struct TICalendar::TWhen
{
    QDate Date;
    QTime Time;
    bool IsDate = false;
    // Null for a floating time and for a date. Otherwise it points into FZones or at the shared
    // UTC zone.
    const TZone* Zone = nullptr;
};

struct TICalendar::TEvent
{
    QString Text;
    TWhen Start;
    // Whole days for a whole-day event, else seconds.
    qint64 Length = 0;
    std::vector<icalrecurrencetype> Rules;
    // Its RDATEs.
    std::vector<TWhen> Extra;
    // Its EXDATEs and the days that events of their own replace.
    std::vector<TWhen> Excluded;
};

namespace {

using TZone = TICalendar::TZone;
using TWhen = TICalendar::TWhen;

// A rule that repeats every second from long ago would otherwise be walked for
// hours before it reaches the days we look at, and one that repeats every minute
// would fill each day's note with 1440 lines.
constexpr int MaxRecurrenceSteps = 100000;
// A series stops adding starts once it holds this many.
constexpr std::size_t MaxOccurrences = 5000;
// An event over more days than this is cut short: a stray end date years later
// would otherwise mark every day in between.
constexpr qint64 MaxEventDays = 366;

struct TRecurrenceFree
{
    void operator()(icalrecur_iterator* Iterator) const { icalrecur_iterator_free(Iterator); }
};

const TZone& UtcZone()
{
    // Own stays null, so Seconds and InZone go through Qt's UTC.
    static const TZone Zone{QTimeZone::utc(), nullptr};
    return Zone;
}

bool IsTextProperty(const char* Name, std::size_t Length)
{
    // The name matches without regard to case.
    const auto Is = [&](const char* Wanted) {
        return std::strlen(Wanted) == Length && qstrnicmp(Name, Wanted, Length) == 0;
    };
    return Is("SUMMARY") || Is("DESCRIPTION");
}

// libical drops the blanks a value begins with; escaped, they reach the text.
void AppendProtected(QByteArray& Result, const char* Line, std::size_t Length)
{
    // The name ends at the first ; or :. The value starts at the first : outside double quotes,
    // since a parameter value may hold a quoted colon.
    const std::size_t NameEnd = std::strcspn(Line, ";:");
    std::size_t Colon = NameEnd;
    for (bool Quoted = false; Colon < Length && (Quoted || Line[Colon] != ':'); ++Colon)
        if (Line[Colon] == '"')
            Quoted = !Quoted;
    if (NameEnd >= Length || Colon >= Length || !IsTextProperty(Line, NameEnd)) {
        Result.append(Line, qsizetype(Length));
        return;
    }
    std::size_t Value = Colon + 1;
    Result.append(Line, qsizetype(Value));
    for (; Value < Length && (Line[Value] == ' ' || Line[Value] == '\t'); ++Value)
        Result.append(Line[Value] == ' ' ? "\\ " : "\\t");
    Result.append(Line + Value, qsizetype(Length - Value));
}

// The text unfolded into one line per property, for libical. A line that holds a NUL
// byte is skipped and counted: libical would take it for the end of the file.
QByteArray PreparedForLibical(const QByteArray& Text, int& BrokenLines)
{
    QByteArray Result;
    // Leaves room for an eighth more, for the escapes added.
    Result.reserve(Text.size() + Text.size() / 8);
    QByteArray Line;
    const auto Flush = [&] {
        if (Line.contains('\0'))
            ++BrokenLines;
        else if (!Line.isEmpty()) {
            AppendProtected(Result, Line.constData(), std::size_t(Line.size()));
            Result.append("\r\n");
        }
        Line.clear();
    };
    const char* Rest = Text.constData();
    const char* const End = Rest + Text.size();
    // A UTF-8 byte order mark is skipped.
    if (Text.startsWith("\xEF\xBB\xBF"))
        Rest += 3;
    while (Rest < End) {
        const char* Break =
            static_cast<const char*>(std::memchr(Rest, '\n', std::size_t(End - Rest)));
        const char* LineEnd = Break ? Break : End;
        // A CR before the LF is dropped, so CRLF and LF files unfold alike.
        const char* PartEnd = LineEnd > Rest && LineEnd[-1] == '\r' ? LineEnd - 1 : LineEnd;
        // A line that starts with a blank or tab continues the one before, without that blank. For
        // example, "SUMMARY:Long" followed by " er" gives "SUMMARY:Longer".
        if ((*Rest == ' ' || *Rest == '\t') && !Line.isEmpty()) {
            Line.append(Rest + 1, PartEnd - Rest - 1);
        } else {
            Flush();
            Line.append(Rest, PartEnd - Rest);
        }
        Rest = LineEnd + 1;
    }
    Flush();
    return Result;
}

// Seconds since the epoch; for a floating time, its clock reading taken as UTC.
qint64 Seconds(const TWhen& When)
{
    // A zone only the file defines is converted by libical; all others by Qt, with a floating time
    // taken as UTC.
    if (When.Zone && When.Zone->Own) {
        icaltimetype Time = icaltime_null_time();
        Time.year = When.Date.year();
        Time.month = When.Date.month();
        Time.day = When.Date.day();
        Time.hour = When.Time.hour();
        Time.minute = When.Time.minute();
        Time.second = When.Time.second();
        return qint64(icaltime_as_timet_with_zone(Time, When.Zone->Own));
    }
    return QDateTime(When.Date, When.Time, When.Zone ? When.Zone->System : QTimeZone::utc())
        .toSecsSinceEpoch();
}

// The clock reading of a time with a zone, in that zone.
TWhen InZone(qint64 Seconds, const TZone& Zone)
{
    if (Zone.Own) {
        const icaltimetype Time = icaltime_from_timet_with_zone(time_t(Seconds), 0, Zone.Own);
        return {QDate(Time.year, Time.month, Time.day), QTime(Time.hour, Time.minute, Time.second),
                false, &Zone};
    }
    const QDateTime Time = QDateTime::fromSecsSinceEpoch(Seconds, Zone.System);
    return {Time.date(), Time.time(), false, &Zone};
}

struct TLocal
{
    QDate Date;
    QTime Time;
};

// On the user's clock; a floating time and a day are the same everywhere.
TLocal Local(const TWhen& When)
{
    // Only a time with a zone is moved onto the user's clock.
    if (When.IsDate || !When.Zone)
        return {When.Date, When.Time};
    const QDateTime Time = QDateTime::fromSecsSinceEpoch(Seconds(When));
    return {Time.date(), Time.time()};
}

bool SameInstance(const TWhen& Left, const TWhen& Right)
{
    // A date matches any instance on the same day.
    if (Left.IsDate || Right.IsDate)
        return Left.Date == Right.Date;
    if (Left.Zone && Right.Zone)
        return Seconds(Left) == Seconds(Right);
    // A floating time against any other compares clock readings.
    return Left.Date == Right.Date && Left.Time == Right.Time;
}

// The time as libical's type without a zone, as a date when IsDate.
icaltimetype Floating(const TWhen& When)
{
    icaltimetype Time = icaltime_null_time();
    Time.year = When.Date.year();
    Time.month = When.Date.month();
    Time.day = When.Date.day();
    Time.is_date = When.IsDate;
    if (!When.IsDate) {
        Time.hour = When.Time.hour();
        Time.minute = When.Time.minute();
        Time.second = When.Time.second();
    }
    return Time;
}

// Rules run on the clock of the event's start; an UNTIL in UTC is moved onto that clock.
icalrecurrencetype OnStartClock(icalrecurrencetype Rule, const TWhen& Start)
{
    if (icaltime_is_null_time(Rule.until))
        return Rule;
    // Only a UTC date-time UNTIL on a zoned date-time start is moved. An UNTIL of 23:00 UTC on a
    // start in a zone one hour ahead becomes 00:00 of the next day, floating.
    if (icaltime_is_utc(Rule.until) && !Rule.until.is_date && Start.Zone && !Start.IsDate) {
        const TWhen Until =
            InZone(QDateTime(QDate(Rule.until.year, Rule.until.month, Rule.until.day),
                             QTime(Rule.until.hour, Rule.until.minute, Rule.until.second),
                             QTimeZone::utc())
                       .toSecsSinceEpoch(),
                   *Start.Zone);
        Rule.until = Floating(Until);
    }
    // With the zone cleared, libical compares UNTIL like the floating start it iterates from.
    Rule.until.zone = nullptr;
    return Rule;
}

QString TextOf(const char* Value)
{
    return NoteStoredForm(QString::fromUtf8(Value));
}

} // namespace

// libical aborts on some errors unless told otherwise; a broken file must only fail
// its own reading. Its UTC zone is made here too, once, before any thread parses.
void KeepLibicalErrorsNonFatal()
{
    // A static local is set once per process, even when several threads make calendars at once.
    static const bool Done = [] {
        icalerror_set_errors_are_fatal(0);
        icaltimezone_get_utc_timezone();
        return true;
    }();
    (void)Done;
}

QString EventTitle(const QString& Text)
{
    for (const QStringView Line : QStringView(Text).split(u'\n'))
        if (const QStringView Trimmed = Line.trimmed(); !Trimmed.isEmpty())
            return Trimmed.toString();
    return {};
}

QString EventText(const QString& Summary, const QString& Description)
{
    if (Description.isEmpty())
        return Summary;
    // A description whose first line is the summary already shows it. For example, summary
    // "Dentist" with description "Dentist\nRoom 4" gives only the description.
    if (Summary.isEmpty() || EventTitle(Description) == Summary.trimmed())
        return Description;
    return Summary + u'\n' + Description;
}

TICalendar::TICalendar(const QByteArray& Text)
{
    KeepLibicalErrorsNonFatal();
    const QByteArray Prepared = PreparedForLibical(Text, FBrokenLines);
    FRoot.reset(icalparser_parse_string(Prepared.constData()));
    // Text that does not parse leaves no events; FBrokenLines still counts the lines dropped.
    if (!FRoot)
        return;
    TFoundEvents Found;
    const auto Collect = [&Found, this](icalcomponent* Calendar) {
        // Lines libical could not read remain as X-LIC-ERROR properties, which are counted.
        FBrokenLines += icalcomponent_count_properties(Calendar, ICAL_XLICERROR_PROPERTY);
        // The first calendar that has a name names the whole file.
        if (FName.isEmpty())
            FName = CalendarName(Calendar);
        for (icalcomponent* Event =
                 icalcomponent_get_first_component(Calendar, ICAL_VEVENT_COMPONENT);
             Event; Event = icalcomponent_get_next_component(Calendar, ICAL_VEVENT_COMPONENT))
            Found.emplace_back(Event, Calendar);
    };
    switch (icalcomponent_isa(FRoot.get())) {
    case ICAL_VEVENT_COMPONENT:
        Found.emplace_back(FRoot.get(), nullptr);
        break;
    case ICAL_VCALENDAR_COMPONENT:
        Collect(FRoot.get());
        break;
    default:
        // Several calendars in one file come back under one root.
        for (icalcomponent* Calendar =
                 icalcomponent_get_first_component(FRoot.get(), ICAL_VCALENDAR_COMPONENT);
             Calendar;
             Calendar = icalcomponent_get_next_component(FRoot.get(), ICAL_VCALENDAR_COMPONENT))
            Collect(Calendar);
    }
    ReadEvents(Found);
}

TICalendar::~TICalendar() = default;

QString TICalendar::CalendarName(icalcomponent* Calendar)
{
    for (icalproperty* Property = icalcomponent_get_first_property(Calendar, ICAL_X_PROPERTY);
         Property; Property = icalcomponent_get_next_property(Calendar, ICAL_X_PROPERTY))
        if (qstricmp(icalproperty_get_x_name(Property), "X-WR-CALNAME") == 0)
            return QString::fromUtf8(icalproperty_get_x(Property)).simplified();
    return {};
}

void TICalendar::ReadEvents(const TFoundEvents& Found)
{
    // Series maps a UID to its event's index. Replaced days are then excluded after all events are
    // read, whichever comes first in the file.
    std::map<QByteArray, std::size_t> Series;
    std::vector<std::pair<QByteArray, TWhen>> Replaced;
    for (const auto& [Event, Calendar] : Found) {
        ++FEventCount;
        FBrokenLines += icalcomponent_count_properties(Event, ICAL_XLICERROR_PROPERTY);
        icalproperty* StartProperty =
            icalcomponent_get_first_property(Event, ICAL_DTSTART_PROPERTY);
        if (!StartProperty) {
            ++FWithoutDate;
            continue;
        }
        const std::optional<TWhen> Start =
            When(StartProperty, icalproperty_get_dtstart(StartProperty), Calendar);
        if (!Start) {
            ++FBadDates;
            continue;
        }
        const QByteArray Uid(icalcomponent_get_uid(Event));
        icalproperty* Replaces =
            icalcomponent_get_first_property(Event, ICAL_RECURRENCEID_PROPERTY);
        // The replaced day is noted before the status check, so a cancelled instance still removes
        // that day from its series.
        if (Replaces)
            if (const auto Day = When(Replaces, icalproperty_get_recurrenceid(Replaces), Calendar))
                Replaced.emplace_back(Uid, *Day);
        if (icalcomponent_get_status(Event) == ICAL_STATUS_CANCELLED)
            continue;
        QString Text = EventText(TextOf(icalcomponent_get_summary(Event)),
                                 TextOf(icalcomponent_get_description(Event)));
        if (Text.isEmpty()) {
            ++FWithoutText;
            continue;
        }
        TEvent& New = FEvents.emplace_back();
        New.Text = std::move(Text);
        New.Start = *Start;
        // Without DTEND or DURATION, a whole-day event lasts one day and a timed one has no
        // length.
        New.Length = Start->IsDate ? 1 : 0;
        if (icalproperty* End = icalcomponent_get_first_property(Event, ICAL_DTEND_PROPERTY)) {
            const std::optional<TWhen> Until = When(End, icalproperty_get_dtend(End), Calendar);
            // For example, a date start and a date end three days later give Length 3. A timed
            // start with a date-only end keeps Length 0.
            if (Until && Start->IsDate)
                New.Length = Start->Date.daysTo(Until->Date);
            else if (Until && !Until->IsDate)
                New.Length = Seconds(*Until) - Seconds(*Start);
        } else if (icalproperty* Span =
                       icalcomponent_get_first_property(Event, ICAL_DURATION_PROPERTY)) {
            const int Length = icaldurationtype_as_int(icalproperty_get_duration(Span));
            // A whole-day event's duration is cut to whole days: 36 hours give 1.
            New.Length = Start->IsDate ? Length / (24 * 3600) : Length;
        }
        // An event of its own for one day of a series has no days of its own beyond it.
        if (Replaces)
            continue;
        for (icalproperty* Rule = icalcomponent_get_first_property(Event, ICAL_RRULE_PROPERTY);
             Rule; Rule = icalcomponent_get_next_property(Event, ICAL_RRULE_PROPERTY))
            New.Rules.push_back(OnStartClock(icalproperty_get_rrule(Rule), *Start));
        for (icalproperty* Extra = icalcomponent_get_first_property(Event, ICAL_RDATE_PROPERTY);
             Extra; Extra = icalcomponent_get_next_property(Event, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype Value = icalproperty_get_rdate(Extra);
            const icaltimetype Time =
                icaltime_is_null_time(Value.time) ? Value.period.start : Value.time;
            if (const auto Day = When(Extra, Time, Calendar))
                New.Extra.push_back(*Day);
        }
        for (icalproperty* Excluded = icalcomponent_get_first_property(Event, ICAL_EXDATE_PROPERTY);
             Excluded; Excluded = icalcomponent_get_next_property(Event, ICAL_EXDATE_PROPERTY))
            if (const auto Day = When(Excluded, icalproperty_get_exdate(Excluded), Calendar))
                New.Excluded.push_back(*Day);
        // An event without a UID cannot have its days replaced. With two events of one UID,
        // emplace keeps the first as the series.
        if (!Uid.isEmpty())
            Series.emplace(Uid, FEvents.size() - 1);
    }
    for (const auto& [Uid, Day] : Replaced)
        if (const auto Master = Series.find(Uid); Master != Series.end())
            FEvents[Master->second].Excluded.push_back(Day);
}

std::optional<TWhen> TICalendar::When(icalproperty* Property, const icaltimetype& Value,
                                      icalcomponent* Calendar)
{
    if (icaltime_is_null_time(Value) || Value.year < 1 || Value.year > 9999)
        return std::nullopt;
    TWhen Result;
    Result.Date = QDate(Value.year, Value.month, Value.day);
    Result.IsDate = Value.is_date;
    if (!Result.Date.isValid())
        return std::nullopt;
    if (Result.IsDate)
        return Result;
    // A leap second is the last second of its minute here.
    Result.Time = QTime(Value.hour, Value.minute, std::min(Value.second, 59));
    if (!Result.Time.isValid())
        return std::nullopt;
    // A UTC time points at the shared UTC zone. A TZID that is not known leaves Zone null, which
    // makes the time floating.
    if (icaltime_is_utc(Value))
        Result.Zone = &UtcZone();
    else if (icalparameter* Tzid = icalproperty_get_first_parameter(Property, ICAL_TZID_PARAMETER))
        if (const char* Name = icalparameter_get_tzid(Tzid))
            Result.Zone = Zone(Calendar, QByteArray(Name));
    return Result;
}

const TZone* TICalendar::Zone(icalcomponent* Calendar, const QByteArray& Name)
{
    // The cache key is the calendar and the name, so one TZID in two calendars of one file may
    // resolve differently.
    std::unique_ptr<TZone>& Known = FZones[{Calendar, Name}];
    if (!Known) {
        Known = std::make_unique<TZone>();
        // The name is tried first as a system id, then as a Windows name mapped to IANA, then in
        // the file's VTIMEZONE.
        Known->System = QTimeZone(Name);
        if (!Known->System.isValid())
            if (const QByteArray Iana = QTimeZone::windowsIdToDefaultIanaId(Name); !Iana.isEmpty())
                Known->System = QTimeZone(Iana);
        if (!Known->System.isValid() && Calendar)
            Known->Own = icalcomponent_get_timezone(Calendar, Name.constData());
    }
    // A name that neither the system nor the file knows leaves the time floating.
    return Known->System.isValid() || Known->Own ? Known.get() : nullptr;
}

const QString& TICalendar::Text(std::size_t Event) const
{
    return FEvents.at(Event).Text;
}

std::vector<TOccurrence> TICalendar::Occurrences(QDate From, QDate To) const
{
    return Collect(From, To, TWindow::Covered);
}

std::vector<TOccurrence> TICalendar::Starts(QDate From, QDate To) const
{
    return Collect(From, To, TWindow::Started);
}

std::vector<TOccurrence> TICalendar::Collect(QDate From, QDate To, TWindow Window) const
{
    std::vector<TOccurrence> Result;
    for (std::size_t Index = 0; Index < FEvents.size(); ++Index)
        AddOccurrences(FEvents[Index], Index, From, To, Window, Result);
    return Result;
}

void TICalendar::AddOccurrences(const TEvent& Event, std::size_t Index, QDate From, QDate To,
                                TWindow Window, std::vector<TOccurrence>& Result) const
{
    // An event with neither rules nor extra dates occurs once.
    const bool Once = Event.Rules.empty() && Event.Extra.empty();
    const TWhen& Start = Event.Start;
    // Rules run on the start's own clock, up to a day off the user's, and an
    // occurrence that starts before From may still reach it.
    const qint64 Reach = (Start.IsDate ? Event.Length : Event.Length / (24 * 3600) + 1) + 1;
    const QDate WallFrom = From.addDays(-std::clamp<qint64>(Reach, 1, MaxEventDays + 1));
    const QDate WallTo = To.addDays(1);
    // The start itself is always the first occurrence, whether a rule gives it or not.
    std::vector<TWhen> Starts{Start};
    for (const icalrecurrencetype& Rule : Event.Rules) {
        const std::unique_ptr<icalrecur_iterator, TRecurrenceFree> Iterator(
            icalrecur_iterator_new(Rule, Floating(Start)));
        if (!Iterator)
            continue;
        // Each rule gets at most MaxRecurrenceSteps steps, whatever it yields.
        for (int Step = 0; Step < MaxRecurrenceSteps; ++Step) {
            const icaltimetype Next = icalrecur_iterator_next(Iterator.get());
            if (icaltime_is_null_time(Next))
                break;
            const QDate Date(Next.year, Next.month, Next.day);
            // Rules give starts in order, so the first date past WallTo ends the walk.
            if (!Date.isValid() || Date > WallTo || Starts.size() >= MaxOccurrences)
                break;
            if (Date >= WallFrom)
                Starts.push_back(
                    {Date, Start.IsDate ? QTime() : QTime(Next.hour, Next.minute, Next.second),
                     Start.IsDate, Start.Zone});
        }
    }
    Starts.insert(Starts.end(), Event.Extra.begin(), Event.Extra.end());
    std::erase_if(Starts, [&](const TWhen& Each) {
        return std::any_of(Event.Excluded.begin(), Event.Excluded.end(),
                           [&](const TWhen& Excluded) { return SameInstance(Each, Excluded); });
    });

    std::vector<std::pair<TLocal, const TWhen*>> Found;
    Found.reserve(Starts.size());
    for (const TWhen& Each : Starts)
        Found.emplace_back(Local(Each), &Each);
    // Sorted on the user's clock, the same instance coming from a rule and from an RDATE ends up
    // adjacent, which lets unique drop it.
    std::sort(Found.begin(), Found.end(), [](const auto& Left, const auto& Right) {
        return std::tie(Left.first.Date, Left.first.Time) <
               std::tie(Right.first.Date, Right.first.Time);
    });
    Found.erase(std::unique(Found.begin(), Found.end(),
                            [](const auto& Left, const auto& Right) {
                                return SameInstance(*Left.second, *Right.second);
                            }),
                Found.end());
    for (const auto& [At, When] : Found) {
        qint64 Days = 1;
        if (When->IsDate) {
            // A date occurrence of a whole-day event takes the event's length; a date RDATE on a
            // timed event takes one day.
            Days = Start.IsDate ? Event.Length : 1;
        } else if (Event.Length > 0 && !Start.IsDate) {
            const QDateTime End =
                When->Zone
                    ? QDateTime::fromSecsSinceEpoch(Seconds(*When) + Event.Length)
                    : QDateTime(When->Date, When->Time, QTimeZone::utc()).addSecs(Event.Length);
            // Counts from the start day to the end day, plus one when the end is after midnight. A
            // start at 22:00 with 4 hours ends at 02:00 the next day, which gives 2.
            Days = At.Date.daysTo(End.date()) + (End.time() > QTime(0, 0) ? 1 : 0);
        }
        Days = std::clamp<qint64>(Days, 1, MaxEventDays);
        // Started keeps a one-time event whatever its date, and otherwise only starts from From to
        // To. Covered keeps any occurrence whose days overlap From to To.
        const bool InWindow = Window == TWindow::Started
                                  ? Once || (At.Date >= From && At.Date <= To)
                                  : At.Date <= To && At.Date.addDays(Days - 1) >= From;
        if (!InWindow)
            continue;
        TOccurrence Occurrence{At.Date, std::nullopt, int(Days), Index};
        // A whole-day occurrence has no time.
        if (!When->IsDate)
            Occurrence.Time = At.Time;
        Result.push_back(Occurrence);
    }
}
