/*
 * Reads a folder of .ics files into parts, one for each file that holds a calendar. A file whose
 * stamp is unchanged reuses the calendar parsed by the previous read. Reading stops at a file
 * count or a total size. FolderTakesLongToRead only counts files, up to 64, to say whether reading
 * should leave the GUI thread.
 */
#include "ical/CalendarFolder.h"

#include "ical/ICalendarEvents.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Parsing this many small files takes a few milliseconds.
constexpr int QuickFolderFiles = 64;

// The translation context of the texts here.
struct TCalendarFolderText
{
    Q_DECLARE_TR_FUNCTIONS(TCalendarFolder)
};

const QStringList CalendarFileNames = {QStringLiteral("*.ics")};
constexpr QDir::Filters CalendarFileFilter = QDir::Files | QDir::Readable;

} // namespace

TCalendarFolder ReadCalendarFolder(const QString& Folder,
                                   const std::vector<TCalendarPart>& Previous)
{
    TCalendarFolder Result;
    // access tests read and search permission on the folder, so an unreadable folder reports the
    // system's reason rather than seeming empty.
    if (::access(QFile::encodeName(Folder).constData(), R_OK | X_OK) != 0) {
        Result.Error = QString::fromLocal8Bit(std::strerror(errno));
        return Result;
    }
    const QDir Dir(Folder);
    // The first line of the first 200 bytes of displayname names the calendar; with no such file
    // the name stays empty.
    Result.Name = QString::fromUtf8(
                      ReadCalendarFile(Dir.filePath(QStringLiteral("displayname"))).Text.left(200))
                      .section(QLatin1Char('\n'), 0, 0)
                      .simplified();
    QHash<QString, const TCalendarPart*> Known;
    for (const TCalendarPart& Part : Previous)
        Known.insert(Part.Name, &Part);
    const QStringList Names = Dir.entryList(CalendarFileNames, CalendarFileFilter, QDir::Name);
    qint64 Bytes = 0;
    for (const QString& Name : Names) {
        const QString Path = Dir.filePath(Name);
        const TFileStamp Stamp = StampOf(Path);
        // The limits count every file listed before this one, including files later skipped as
        // unreadable or not a calendar.
        if (int(Result.Parts.size()) == MaxCalendarFolderFiles ||
            Bytes + Stamp.Size > MaxCalendarFileSize) {
            Result.Error = TCalendarFolderText::tr("it holds more than %1 files or %2 MB; only the "
                                                   "first of them are shown.")
                               .arg(MaxCalendarFolderFiles)
                               .arg(MaxCalendarFileSize / (1024 * 1024));
            break;
        }
        Bytes += Stamp.Size;
        // A part is reused only when both name and stamp match, and its parsed calendar is shared,
        // not parsed again.
        if (const TCalendarPart* Same = Known.value(Name); Same && Same->Stamp == Stamp) {
            Result.Parts.push_back(*Same);
            continue;
        }
        const TCalendarFileText File = ReadCalendarFile(Path);
        if (!File.Error.isEmpty())
            continue;
        auto Calendar = std::make_shared<const TICalendar>(File.Text);
        if (Calendar->IsCalendar())
            Result.Parts.push_back({Name, Stamp, std::move(Calendar)});
    }
    return Result;
}

bool FolderTakesLongToRead(const QString& Folder)
{
    QDirIterator Files(Folder, CalendarFileNames, CalendarFileFilter);
    for (int Count = 0; Files.hasNext(); ++Count) {
        // Stops at 64 files without listing the rest.
        if (Count == QuickFolderFiles)
            return true;
        Files.next();
    }
    return false;
}
