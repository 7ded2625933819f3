#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <libical/ical.h>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// The one reader of iCalendar files, shared by the import and the calendars only
// looked at: it reads a file the way other calendar programs do (RFC 5545).

void KeepLibicalErrorsNonFatal();

// One time an event happens, on the user's clock.
struct TOccurrence
{
    QDate Date;
    // None for a whole-day event.
    std::optional<QTime> Time;
    // The days it covers from Date on, at least one.
    int Days = 1;
    // Its event's text: TICalendar::Text(Event).
    std::size_t Event = 0;
};

// What calendar programs show as the name of an event with this text: its first line
// that is not blank, without the blanks around it.
QString EventTitle(const QString& Text);
// The text of an event from its summary and description, both in the form the notes
// store keeps: the description alone when its first line that is not blank is the
// summary (as an export writes it), else the summary above the description.
QString EventText(const QString& Summary, const QString& Description);

// A parsed iCalendar file. An event that moves or cancels one day of a series
// (RECURRENCE-ID) replaces that day; cancelled events and days drop out; RRULE,
// RDATE and EXDATE combine as the standard says, DTSTART always being the first day.
// A TZID that names a zone the system knows is taken from the system, the file's
// VTIMEZONE only for names it does not know. A broken line or event is skipped and
// counted, never the whole file. Parsing may run on any thread; the rest of it on
// one thread at a time.
class TICalendar
{
public:
    explicit TICalendar(const QByteArray& Text);
    ~TICalendar();
    TICalendar(const TICalendar&) = delete;
    TICalendar& operator=(const TICalendar&) = delete;

    // Whether the text holds iCalendar data at all.
    bool IsCalendar() const { return static_cast<bool>(FRoot); }
    // The VEVENTs found, skipped ones included.
    int EventCount() const { return FEventCount; }
    // Events skipped: without a start, with a start that is no real day or time,
    // without text.
    int WithoutDate() const { return FWithoutDate; }
    int BadDates() const { return FBadDates; }
    int WithoutText() const { return FWithoutText; }
    // Lines that could not be read and were skipped.
    int BrokenLines() const { return FBrokenLines; }

    // The name the calendar gives itself (X-WR-CALNAME); empty when it gives none.
    const QString& Name() const { return FName; }
    const QString& Text(std::size_t Event) const;
    // The occurrences that cover a day of [From, To], event by event in the order of
    // the file, each event's in the order of time; at most 5000 for each event.
    std::vector<TOccurrence> Occurrences(QDate From, QDate To) const;
    // The same for the occurrences that start in [From, To], but an event that happens
    // only once counts on whatever day it is.
    std::vector<TOccurrence> Starts(QDate From, QDate To) const;

    // Defined with the code that reads them.
    struct TZone;
    struct TWhen;
    struct TEvent;

private:
    struct TComponentFree
    {
        void operator()(icalcomponent* Component) const { icalcomponent_free(Component); }
    };

    // Each VEVENT with the VCALENDAR that holds it (none for a lone event).
    using TFoundEvents = std::vector<std::pair<icalcomponent*, icalcomponent*>>;
    void ReadEvents(const TFoundEvents& Found);
    static QString CalendarName(icalcomponent* Calendar);
    std::optional<TWhen> When(icalproperty* Property, const icaltimetype& Value,
                              icalcomponent* Calendar);
    const TZone* Zone(icalcomponent* Calendar, const QByteArray& Name);
    enum class TWindow
    {
        Covered,
        Started
    };
    std::vector<TOccurrence> Collect(QDate From, QDate To, TWindow Window) const;
    void AddOccurrences(const TEvent& Event, std::size_t Index, QDate From, QDate To,
                        TWindow Window, std::vector<TOccurrence>& Result) const;

    std::unique_ptr<icalcomponent, TComponentFree> FRoot;
    std::vector<TEvent> FEvents;
    QString FName;
    std::map<std::pair<icalcomponent*, QByteArray>, std::unique_ptr<TZone>> FZones;
    int FEventCount = 0;
    int FWithoutDate = 0;
    int FBadDates = 0;
    int FWithoutText = 0;
    int FBrokenLines = 0;
};
