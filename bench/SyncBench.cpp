// The notes' sync against a CalDAV calendar on loopback (bench/sync.sh starts the
// server): the first sync of 1,000 notes to an empty calendar, the first sync of a
// second copy that takes them, and one changed note from its save to the server.
//   SyncBench <folder> <calendar url> <user>   (password in ZORVELL_BENCH_SYNC_PASSWORD)
#include "core/SimpleCalEvents.h"
#include "sync/NoteSync.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct TCopy
{
    TSimpleCalendarEvents Notes;
    std::unique_ptr<TNoteSync> Sync;

    TCopy(const QDir& Folder, const TSyncAccount& Account)
    {
        Folder.mkpath(QStringLiteral("."));
        Notes.SetEnabled(true);
        Notes.SetFileName(Folder.filePath("ZorvellEvents.xml"));
        Sync = std::make_unique<TNoteSync>(Notes,
                                           TSyncFiles{Folder.filePath("ZorvellEvents.xml"),
                                                      Folder.filePath("ZorvellEvents.sync.xml"),
                                                      Folder.filePath("ZorvellEvents.others.ics")});
        Sync->SetAccount(Account);
    }

    // Milliseconds of one sync; exits when it fails.
    double TimedSync()
    {
        QElapsedTimer Timer;
        Timer.start();
        Sync->Sync();
        while (Sync->Syncing())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (Sync->Status().Kind != TSyncStatus::TKind::Ok) {
            std::fprintf(stderr, "sync failed: %s\n", qPrintable(Sync->Status().Outcome));
            std::exit(1);
        }
        return double(Timer.nsecsElapsed()) / 1e6;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication Application(argc, argv);
    const QStringList Arguments = Application.arguments();
    if (Arguments.size() != 4)
        return 2;
    const QDir Folder(Arguments[1]);
    const TSyncAccount Account{QUrl(Arguments[2]), Arguments[3],
                               qEnvironmentVariable("ZORVELL_BENCH_SYNC_PASSWORD")};

    TCopy First(Folder.filePath("first"), Account);
    First.Notes.BeginUpdate();
    for (int Index = 0; Index < 1000; ++Index) {
        const QDate Date = QDate(2024, 1, 1).addDays(Index);
        First.Notes.SetEventText(Word(Date.year()), Word(Date.month()), Word(Date.day()),
                                 QStringLiteral("Note %1\nsecond line").arg(Index));
    }
    First.Notes.EndUpdate();
    std::printf("first sync, 1000 notes to an empty calendar: %.0f ms\n", First.TimedSync());

    TCopy Second(Folder.filePath("second"), Account);
    std::printf("first sync of a second copy, 1000 notes from the calendar: %.0f ms\n",
                Second.TimedSync());

    std::vector<double> Times;
    for (int Round = 0; Round < 21; ++Round) {
        QElapsedTimer Timer;
        Timer.start();
        First.Notes.SetEventText(2024, 6, 1, QStringLiteral("Changed %1").arg(Round));
        const double Save = double(Timer.nsecsElapsed()) / 1e6;
        Times.push_back(Save + First.TimedSync());
    }
    std::sort(Times.begin(), Times.end());
    std::printf("one changed note, save to server (median of 21): %.1f ms\n", Times[10]);
    return 0;
}
