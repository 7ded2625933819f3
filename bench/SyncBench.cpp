// The notes' sync against a CalDAV calendar on loopback (bench/sync.sh starts the
// server): the first sync of 1,000 notes to an empty calendar, the first sync of a
// second copy that takes them, one changed note from its save to the server's disk as
// the program's schedule sends it, and the wake-ups of an idle schedule.
//   SyncBench <folder> <calendar url> <user> <the server's folder of the calendar>
//   (password in ZORVELL_BENCH_SYNC_PASSWORD)
#include "core/SimpleCalEvents.h"
#include "sync/NoteSync.h"
#include "sync/NoteSyncSchedule.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>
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

QByteArray ReadAll(const QString& FileName)
{
    QFile File(FileName);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// The server's file of the event that holds Text.
QString ServerFileHolding(const QString& Folder, const QByteArray& Text)
{
    for (QDirIterator Files(Folder, {QStringLiteral("*.ics")}, QDir::Files); Files.hasNext();) {
        const QString FileName = Files.next();
        if (ReadAll(FileName).contains(Text))
            return FileName;
    }
    return {};
}

// Context switches of all the process's threads so far: each is a wake-up or a preemption.
long long ContextSwitches()
{
    long long Count = 0;
    for (QDirIterator Tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
         Tasks.hasNext();)
        for (const QByteArray& Line : ReadAll(Tasks.next() + QStringLiteral("/status")).split('\n'))
            if (Line.contains("ctxt_switches:"))
                Count += Line.mid(Line.indexOf(':') + 1).trimmed().toLongLong();
    return Count;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication Application(argc, argv);
    const QStringList Arguments = Application.arguments();
    if (Arguments.size() != 5)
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
    std::printf("one changed note, save until the sync has ended (median of 21): %.1f ms\n",
                Times[10]);

    // As the program does it: the schedule syncs a moment after a save, and the note is
    // on the server once its event file there holds the new text.
    const QString ServerFile = ServerFileHolding(Arguments[4], "Changed 20");
    if (ServerFile.isEmpty()) {
        std::fprintf(stderr, "the changed note is not in %s\n", qPrintable(Arguments[4]));
        return 1;
    }
    First.Sync.reset();
    TNoteSyncSchedule Schedule(First.Notes, {Folder.filePath("first/ZorvellEvents.xml"),
                                             Folder.filePath("first/ZorvellEvents.sync.xml"),
                                             Folder.filePath("first/ZorvellEvents.others.ics")});
    Schedule.SetAccount(Account);
    const auto Idle = [&Schedule] {
        while (Schedule.Status().Kind != TSyncStatus::TKind::Ok &&
               Schedule.Status().Kind != TSyncStatus::TKind::Failed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    Idle();
    Times.clear();
    for (int Round = 0; Round < 21; ++Round) {
        const QByteArray Text = "Scheduled " + QByteArray::number(Round);
        QElapsedTimer Timer;
        Timer.start();
        First.Notes.SetEventText(2024, 6, 1, QString::fromLatin1(Text));
        Schedule.NotesChanged();
        while (!ReadAll(ServerFile).contains(Text)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            QThread::usleep(500);
        }
        Times.push_back(double(Timer.nsecsElapsed()) / 1e6);
        Idle();
        // The next round starts from a quiet schedule.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 300);
    }
    std::sort(Times.begin(), Times.end());
    std::printf("one changed note, save to the server's disk through the schedule, its 100 ms "
                "wait included (median of 21): %.1f ms\n",
                Times[10]);

    // Between syncs the schedule should sleep: count what wakes the process for 30 s.
    QElapsedTimer Quiet;
    Quiet.start();
    while (Quiet.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    const long long Before = ContextSwitches();
    QEventLoop Window;
    QTimer::singleShot(30000, &Window, &QEventLoop::quit);
    Window.exec();
    std::printf("idle schedule, 30 s after a sync: %lld context switches of its threads "
                "(the one that ends the 30 s included)\n",
                ContextSwitches() - Before);
    return 0;
}
