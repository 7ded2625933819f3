#pragma once

#include "core/SimpleCalDates.h"
#include "ical/CalendarFolder.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTime>
#include <QTimer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// One event of a day as its calendar tells it.
struct TDayEvent
{
    // None for a whole-day event and for the later days of an event with a time.
    std::optional<QTime> Time;
    // A later day of an event with a time.
    bool Continued = false;
    QString Summary;

    bool operator==(const TDayEvent&) const = default;
};

// The events of a day in one calendar: whole-day ones first, then the days of
// events going on from an earlier day, then the others by their time.
struct TDayCalendar
{
    // The name the calendar gives itself, else the name of its file or folder.
    QString Name;
    std::vector<TDayEvent> Events;
    // The entry of Files it comes from.
    QString Entry;
};

// Calendars the user only looks at, such as the public holidays of a country:
// iCalendar files, folders of them (CalendarFolder.h) and feeds on the web
// (CalendarFeed.h), read with libical and never written. A file is read at the first
// lookup: a small one at once, a large one off the GUI thread, its days showing when
// it is read. The days of a month are worked out when that month is first asked for.
// Each file is followed through its folder, so a file written anew, deleted, or
// missing at start and made later is read again. An event covers each day from its
// start to its end (at most a year), on the user's clock.
class TReadOnlyCalendars : public QObject
{
    Q_OBJECT

public:
    TReadOnlyCalendars();
    ~TReadOnlyCalendars() override;

    // Files, calendar folders and web feeds (see CalendarFeed.h).
    const QStringList& Files() const { return FFiles; }
    void SetFiles(const QStringList& Files);

    // Feeds are fetched after the first lookup, then at this interval: an hour, as
    // published calendars change seldom and each fetch after the first costs a
    // question answered "not modified".
    static constexpr int FeedRefreshInterval = 60 * 60 * 1000;
    // Fetches every feed now.
    void RefreshFeeds();

    // Lookups read the files and work out months as they need them.
    bool HasEvents(Word Year, Word Month, Word Day) const;
    // The day's events, calendar by calendar in the order of Files; calendars without
    // any for the day are left out.
    const std::vector<TDayCalendar>& DayEvents(Word Year, Word Month, Word Day) const;
    // The summaries of DayEvents, one after the other.
    QStringList Summaries(Word Year, Word Month, Word Day) const;

    // A file changed on disk, or a file read off the GUI thread is in: the days may
    // have changed.
    std::function<void(TReadOnlyCalendars* Sender)> OnChange;
    // A file that cannot be read or parsed, or a feed that cannot be fetched, with the
    // message to show; once per file until it has been read well again. A file that
    // disappears after it was read (as when a program saves by deleting and writing it
    // anew) is not told.
    std::function<void(const QString& Message)> OnBrokenFile;

private:
    struct TFile;
    struct TLoaded;
    using TMonthDays = std::array<std::vector<TDayCalendar>, 32>;

    const TMonthDays& MonthOf(Word Year, Word Month) const;
    static TLoaded Read(const QString& Path, const std::vector<TCalendarPart>& Previous);
    void Load(const std::shared_ptr<TFile>& File) const;
    void Apply(TFile& File, TLoaded Loaded) const;
    void Watch(const TFile& File);
    void FileChanged(const QString& Path);
    void FolderChanged(const QString& Folder);
    void Reload(TFile& File);
    void StartFeeds() const;
    static QString DefaultName(const TFile& File);

    QStringList FFiles;
    std::vector<std::shared_ptr<TFile>> FCalendars;
    // The days of every month asked for, all files merged.
    mutable std::map<int, TMonthDays> FMonths;
    QFileSystemWatcher FWatcher;
    QTimer FFeedTimer;
    mutable bool FFeedsStarted = false;
};
