#include "ical/ReadOnlyCalendars.h"

#include "ical/CalendarFeed.h"
#include "ical/CalendarFolder.h"
#include "ical/ICalendarEvents.h"
#include "ical/ICalendarFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>
#include <QUrl>
#include <algorithm>

// A calendar as read: its events, a file's or a folder's file by file, and why it
// could not be read whole.
struct TReadOnlyCalendars::TLoaded
{
    std::vector<TCalendarPart> Parts;
    // The name the calendar gives itself.
    QString Name;
    QString Error;
    TFileStamp Stamp;
};

struct TReadOnlyCalendars::TFile
{
    enum class TState
    {
        Unread,
        Loading,
        Read
    };

    // As the user gave it, and the file or folder read for it: a feed's copy kept.
    QString Entry;
    QString Path;
    std::unique_ptr<TCalendarFeed> Feed;
    // The calendar's own name once read, else the name of its file, folder or address.
    QString Name;
    // The folder holding Path, and Path as a watched folder has it.
    QString Folder;
    QString CleanPath;
    TState State = TState::Unread;
    // Kept while the file is read again, so that its days do not flicker.
    std::vector<TCalendarPart> Parts;
    // Of the content last read.
    TFileStamp Stamp;
    // A reading started before the file changed again is dropped.
    int Generation = 0;
    bool EverRead = false;
    bool Told = false;
};

TReadOnlyCalendars::TReadOnlyCalendars()
{
    connect(&FWatcher, &QFileSystemWatcher::fileChanged, this, &TReadOnlyCalendars::FileChanged);
    connect(&FWatcher, &QFileSystemWatcher::directoryChanged, this,
            &TReadOnlyCalendars::FolderChanged);
    FFeedTimer.setInterval(FeedRefreshInterval);
    connect(&FFeedTimer, &QTimer::timeout, this, &TReadOnlyCalendars::RefreshFeeds);
}

TReadOnlyCalendars::~TReadOnlyCalendars() = default;

void TReadOnlyCalendars::SetFiles(const QStringList& Files)
{
    if (Files == FFiles)
        return;
    FFiles = Files;
    FCalendars.clear();
    FMonths.clear();
    FFeedTimer.stop();
    FFeedsStarted = false;
    const QStringList Watched = FWatcher.files() + FWatcher.directories();
    if (!Watched.isEmpty())
        FWatcher.removePaths(Watched);
    for (const QString& Entry : FFiles) {
        auto File = std::make_shared<TFile>();
        File->Entry = Entry;
        File->Path = Entry;
        if (IsCalendarFeed(Entry)) {
            File->Path = CalendarFeedCopy(Entry);
            File->Feed = std::make_unique<TCalendarFeed>(Entry);
            File->Feed->OnFetched = [this, Fetched = File.get()](TCalendarFeed*) {
                Watch(*Fetched);
                Reload(*Fetched);
            };
            File->Feed->OnFailed = [this](TCalendarFeed*, const QString& Message) {
                if (OnBrokenFile)
                    OnBrokenFile(Message);
            };
        }
        File->CleanPath = QDir::cleanPath(QFileInfo(File->Path).absoluteFilePath());
        File->Name = DefaultName(*File);
        File->Folder = QFileInfo(File->CleanPath).absolutePath();
        Watch(*File);
        FCalendars.push_back(std::move(File));
    }
    if (OnChange)
        OnChange(this);
}

QString TReadOnlyCalendars::DefaultName(const TFile& File)
{
    if (File.Feed) {
        const QUrl Address(File.Entry);
        const QString Name = QFileInfo(Address.path()).completeBaseName();
        return Name.isEmpty() ? Address.host() : Name;
    }
    const QFileInfo Info(File.CleanPath);
    return Info.isDir() ? Info.fileName() : Info.completeBaseName();
}

bool TReadOnlyCalendars::HasEvents(Word Year, Word Month, Word Day) const
{
    return !DayEvents(Year, Month, Day).empty();
}

const std::vector<TDayCalendar>& TReadOnlyCalendars::DayEvents(Word Year, Word Month,
                                                               Word Day) const
{
    static const std::vector<TDayCalendar> None;
    if (FCalendars.empty() || Day >= 32)
        return None;
    return MonthOf(Year, Month)[Day];
}

QStringList TReadOnlyCalendars::Summaries(Word Year, Word Month, Word Day) const
{
    QStringList Result;
    for (const TDayCalendar& Calendar : DayEvents(Year, Month, Day))
        for (const TDayEvent& Event : Calendar.Events)
            Result << Event.Summary;
    return Result;
}

const TReadOnlyCalendars::TMonthDays& TReadOnlyCalendars::MonthOf(Word Year, Word Month) const
{
    const int Key = Year * 12 + Month - 1;
    if (const auto Found = FMonths.find(Key); Found != FMonths.end())
        return Found->second;
    TMonthDays& Days = FMonths[Key];
    StartFeeds();
    const QDate First(Year, Month, 1);
    if (!First.isValid())
        return Days;
    const QDate Last = First.addDays(First.daysInMonth() - 1);
    for (const std::shared_ptr<TFile>& File : FCalendars) {
        if (File->State == TFile::TState::Unread)
            Load(File);
        std::array<std::vector<TDayEvent>, 32> Events;
        for (const TCalendarPart& Part : File->Parts)
            for (const TOccurrence& Each : Part.Calendar->Occurrences(First, Last)) {
                const QString Summary = EventTitle(Part.Calendar->Text(Each.Event));
                const QDate To = std::min(Each.Date.addDays(Each.Days - 1), Last);
                for (QDate Date = std::max(Each.Date, First); Date.isValid() && Date <= To;
                     Date = Date.addDays(1)) {
                    const bool Later = Date != Each.Date;
                    const TDayEvent Event{Later ? std::nullopt : Each.Time,
                                          Later && Each.Time.has_value(), Summary};
                    std::vector<TDayEvent>& Day = Events[Date.day()];
                    if (std::find(Day.begin(), Day.end(), Event) == Day.end())
                        Day.push_back(Event);
                }
            }
        const auto Order = [](const TDayEvent& Event) {
            return std::pair(Event.Time        ? 2
                             : Event.Continued ? 1
                                               : 0,
                             Event.Time.value_or(QTime()));
        };
        for (std::size_t Day = 1; Day < Events.size(); ++Day) {
            if (Events[Day].empty())
                continue;
            std::stable_sort(Events[Day].begin(), Events[Day].end(),
                             [&Order](const TDayEvent& Left, const TDayEvent& Right) {
                                 return Order(Left) < Order(Right);
                             });
            Days[Day].push_back({File->Name, std::move(Events[Day]), File->Entry});
        }
    }
    return Days;
}

TReadOnlyCalendars::TLoaded TReadOnlyCalendars::Read(const QString& Path,
                                                     const std::vector<TCalendarPart>& Previous)
{
    TLoaded Loaded;
    Loaded.Stamp = StampOf(Path);
    if (QFileInfo(Path).isDir()) {
        TCalendarFolder Folder = ReadCalendarFolder(Path, Previous);
        Loaded.Parts = std::move(Folder.Parts);
        Loaded.Name = Folder.Name;
        Loaded.Error = Folder.Error;
        return Loaded;
    }
    const TCalendarFileText File = ReadCalendarFile(Path);
    if (!File.Error.isEmpty()) {
        Loaded.Error = File.Error;
        return Loaded;
    }
    auto Calendar = std::make_shared<const TICalendar>(File.Text);
    Loaded.Name = Calendar->Name();
    if (Calendar->IsCalendar())
        Loaded.Parts.push_back({QFileInfo(Path).fileName(), Loaded.Stamp, std::move(Calendar)});
    else
        Loaded.Error = tr("it is not an iCalendar file.");
    return Loaded;
}

void TReadOnlyCalendars::Load(const std::shared_ptr<TFile>& File) const
{
    const bool Long = QFileInfo(File->Path).isDir() ? FolderTakesLongToRead(File->Path)
                                                    : TakesLongToRead(File->Path);
    if (!Long || !QCoreApplication::instance()) {
        Apply(*File, Read(File->Path, File->Parts));
        return;
    }
    File->State = TFile::TState::Loading;
    const std::weak_ptr<TFile> Target = File;
    const int Generation = File->Generation;
    // The parts read before are only handed on, never looked into, off the GUI thread.
    QThreadPool::globalInstance()->start(
        [this, Target, Path = File->Path, Generation, Previous = File->Parts] {
            TLoaded Loaded = Read(Path, Previous);
            // Back on the GUI thread, where the calendars are only ever changed; files
            // set anew in the meantime are gone, and with them the way back.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [this, Target, Generation, Loaded] {
                    const std::shared_ptr<TFile> Loading = Target.lock();
                    if (!Loading || Loading->Generation != Generation)
                        return;
                    Apply(*Loading, Loaded);
                    FMonths.clear();
                    if (OnChange)
                        OnChange(const_cast<TReadOnlyCalendars*>(this));
                },
                Qt::QueuedConnection);
        });
}

void TReadOnlyCalendars::Apply(TFile& File, TLoaded Loaded) const
{
    File.State = TFile::TState::Read;
    File.Stamp = Loaded.Stamp;
    File.Parts = std::move(Loaded.Parts);
    File.Name = Loaded.Name.isEmpty() ? DefaultName(File) : Loaded.Name;
    if (Loaded.Error.isEmpty()) {
        File.EverRead = true;
        File.Told = false;
        return;
    }
    // A folder too large to read whole shows its first files.
    File.EverRead = File.EverRead || !File.Parts.empty();
    // A file that was read and is now gone or empty is being written anew, or was
    // removed on purpose: its days go without a word.
    if (File.EverRead && (!Loaded.Stamp.Exists || Loaded.Stamp.Size == 0))
        return;
    // A feed not fetched yet.
    if (File.Feed && !Loaded.Stamp.Exists)
        return;
    if (File.Told)
        return;
    File.Told = true;
    if (OnBrokenFile)
        //: %2 is the reason, which ends the sentence.
        OnBrokenFile(tr("Cannot read the calendar “%1”: %2").arg(File.Entry, Loaded.Error));
}

// A rename over the file or its deletion ends a watch on the file itself; its folder
// sees both, and a file made later. A calendar folder is watched itself: the programs
// that keep one write each file anew and rename it into place, which the folder sees.
void TReadOnlyCalendars::Watch(const TFile& File)
{
    if (!FWatcher.directories().contains(File.Folder) && QFileInfo(File.Folder).isDir())
        FWatcher.addPath(File.Folder);
    const QFileInfo Info(File.CleanPath);
    if (Info.isDir() && !FWatcher.directories().contains(File.CleanPath))
        FWatcher.addPath(File.CleanPath);
    if (!FWatcher.files().contains(File.Path) && Info.exists() && !Info.isDir())
        FWatcher.addPath(File.Path);
}

void TReadOnlyCalendars::FileChanged(const QString& Path)
{
    for (const std::shared_ptr<TFile>& File : FCalendars)
        if (File->Path == Path) {
            Watch(*File);
            Reload(*File);
        }
}

void TReadOnlyCalendars::FolderChanged(const QString& Folder)
{
    for (const std::shared_ptr<TFile>& File : FCalendars)
        if (File->CleanPath == Folder) {
            Watch(*File);
            Reload(*File);
        } else if (File->Folder == Folder) {
            Watch(*File);
            if (StampOf(File->Path) != File->Stamp)
                Reload(*File);
        }
}

void TReadOnlyCalendars::Reload(TFile& File)
{
    // Already waiting for its first lookup.
    if (File.State == TFile::TState::Unread)
        return;
    File.State = TFile::TState::Unread;
    ++File.Generation;
    FMonths.clear();
    if (OnChange)
        OnChange(this);
}

void TReadOnlyCalendars::StartFeeds() const
{
    if (FFeedsStarted)
        return;
    FFeedsStarted = true;
    if (std::none_of(FCalendars.begin(), FCalendars.end(),
                     [](const std::shared_ptr<TFile>& File) { return File->Feed != nullptr; }))
        return;
    // The first lookup paints the copies kept; the feeds are asked for after it.
    auto* Self = const_cast<TReadOnlyCalendars*>(this);
    QTimer::singleShot(0, Self, &TReadOnlyCalendars::RefreshFeeds);
    Self->FFeedTimer.start();
}

void TReadOnlyCalendars::RefreshFeeds()
{
    for (const std::shared_ptr<TFile>& File : FCalendars)
        if (File->Feed)
            File->Feed->Fetch();
}
