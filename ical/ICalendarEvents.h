#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>
#include <libical/ical.h>
#include <memory>
#include <optional>
#include <vector>

// What the iCalendar units share on top of libical: parsing, the events of a file,
// when each one happens on the user's clock, and its text.

struct TICalendarComponentFree
{
    void operator()(icalcomponent* Component) const { icalcomponent_free(Component); }
};
using TICalendarComponent = std::unique_ptr<icalcomponent, TICalendarComponentFree>;

void KeepLibicalErrorsNonFatal();
// Nothing when libical finds no iCalendar data in Text.
TICalendarComponent ParseICalendar(const QByteArray& Text);
// The VEVENTs of a calendar, of several calendars in one file, or a lone event.
std::vector<icalcomponent*> EventsOf(icalcomponent* Root);

// Where and when an event starts, as the user's clock shows it; no time for a
// whole-day event.
struct TLocalStart
{
    QDate Date;
    std::optional<QTime> Time;
};

// The starts of an event that begins at Start (its DTSTART): Start alone, or for a
// recurring event each start of its rules and extra dates within [From, To] (at
// most 5000), less its excluded dates.
std::vector<TLocalStart> EventStarts(icalcomponent* Event, const icaltimetype& Start, QDate From,
                                     QDate To);
// The text of an event: its description when that already begins with the summary
// (as our own export writes it), else the summary with the description on the
// lines below; stored the way a note is.
QString EventText(icalcomponent* Event);
