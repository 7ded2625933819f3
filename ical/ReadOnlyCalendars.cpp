#include "ical/ReadOnlyCalendars.h"

#include "ical/ICalendarEvents.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// An event over more days than this is cut short: a stray end date years later
// would otherwise mark every day in between.
constexpr int MaxEventDays = 366;

} // namespace

struct TReadOnlyCalendars::TFile
{
    struct TEvent
    {
        icalcomponent* Component;
        icaltimetype Start;
        int Days;
        QString Summary;
    };

    QString Path;
    bool Loaded = false;
    TICalendarComponent Root;
    std::vector<TEvent> Events;
};

TReadOnlyCalendars::TReadOnlyCalendars()
{
    connect(&FWatcher, &QFileSystemWatcher::fileChanged, this, &TReadOnlyCalendars::FileChanged);
}

TReadOnlyCalendars::~TReadOnlyCalendars() = default;

void TReadOnlyCalendars::SetFiles(const QStringList& Files)
{
    if (Files == FFiles)
        return;
    FFiles = Files;
    FCalendars.clear();
    FMonths.clear();
    if (!FWatcher.files().isEmpty())
        FWatcher.removePaths(FWatcher.files());
    for (const QString& Path : FFiles) {
        auto File = std::make_unique<TFile>();
        File->Path = Path;
        FCalendars.push_back(std::move(File));
        if (QFileInfo::exists(Path))
            FWatcher.addPath(Path);
    }
    if (OnChange)
        OnChange(this);
}

bool TReadOnlyCalendars::HasEvents(Word Year, Word Month, Word Day) const
{
    return !FCalendars.empty() && Day < 32 && !MonthOf(Year, Month)[Day].isEmpty();
}

QStringList TReadOnlyCalendars::Summaries(Word Year, Word Month, Word Day) const
{
    if (FCalendars.empty() || Day >= 32)
        return {};
    return MonthOf(Year, Month)[Day];
}

const TReadOnlyCalendars::TMonthDays& TReadOnlyCalendars::MonthOf(Word Year, Word Month) const
{
    const int Key = Year * 12 + Month - 1;
    if (const auto Found = FMonths.find(Key); Found != FMonths.end())
        return Found->second;
    TMonthDays& Days = FMonths[Key];
    const QDate First(Year, Month, 1);
    if (!First.isValid())
        return Days;
    const QDate Last = First.addDays(First.daysInMonth() - 1);
    for (const std::unique_ptr<TFile>& File : FCalendars) {
        if (!File->Loaded)
            Load(*File);
        for (const TFile::TEvent& Event : File->Events)
            for (const TLocalStart& Start :
                 EventStarts(Event.Component, Event.Start, First.addDays(1 - Event.Days), Last)) {
                const QDate From = std::max(Start.Date, First);
                const QDate To = std::min(Start.Date.addDays(Event.Days - 1), Last);
                for (QDate Date = From; Date.isValid() && Date <= To; Date = Date.addDays(1))
                    if (!Days[Date.day()].contains(Event.Summary))
                        Days[Date.day()].append(Event.Summary);
            }
    }
    return Days;
}

void TReadOnlyCalendars::Load(TFile& File) const
{
    File.Loaded = true;
    const auto Broken = [&](const QString& Reason) {
        if (OnBrokenFile)
            OnBrokenFile(tr("Cannot read the calendar \"%1\": %2").arg(File.Path, Reason));
    };
    QFile Source(File.Path);
    if (!Source.open(QIODevice::ReadOnly))
        return Broken(Source.errorString());
    File.Root = ParseICalendar(Source.readAll());
    if (!File.Root)
        return Broken(tr("it is not an iCalendar file."));
    for (icalcomponent* Event : EventsOf(File.Root.get())) {
        const icaltimetype Start = icalcomponent_get_dtstart(Event);
        const QString Text = EventText(Event);
        if (icaltime_is_null_time(Start) || !icaltime_is_valid_time(Start) || Text.isEmpty())
            continue;
        // A whole-day event ends before its end date; a timed one shows on its first day.
        int Days = 1;
        const icaltimetype End = icalcomponent_get_dtend(Event);
        if (Start.is_date && !icaltime_is_null_time(End) && End.is_date) {
            const qint64 Span = QDate(Start.year, Start.month, Start.day)
                                    .daysTo(QDate(End.year, End.month, End.day));
            Days = int(std::clamp<qint64>(Span, 1, MaxEventDays));
        }
        File.Events.push_back({Event, Start, Days, Text.section(u'\n', 0, 0)});
    }
}

void TReadOnlyCalendars::FileChanged(const QString& Path)
{
    for (const std::unique_ptr<TFile>& File : FCalendars)
        if (File->Path == Path) {
            File->Loaded = false;
            File->Events.clear();
            File->Root.reset();
        }
    FMonths.clear();
    // An editor that saves by renaming a new file over the old one ends the watch.
    if (QFileInfo::exists(Path) && !FWatcher.files().contains(Path))
        FWatcher.addPath(Path);
    if (OnChange)
        OnChange(this);
}
