// Syncs the notes of a folder once with a calendar and ends: the process the kill-loop
// test kills at random moments.
//   SyncOnce <folder> <calendar url> <user>     (the password in ZORVELL_TEST_SYNC_PASSWORD)
#include "core/SimpleCalEvents.h"
#include "sync/NoteSync.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

int main(int argc, char* argv[])
{
    QCoreApplication Application(argc, argv);
    const QStringList Arguments = Application.arguments();
    if (Arguments.size() != 4)
        return 2;
    const QDir Folder(Arguments[1]);
    TSimpleCalendarEvents Notes;
    Notes.SetEnabled(true);
    Notes.SetFileName(Folder.filePath("ZorvellEvents.xml"));
    TNoteSync Sync(Notes,
                   {Folder.filePath("ZorvellEvents.xml"), Folder.filePath("ZorvellEvents.sync.xml"),
                    Folder.filePath("ZorvellEvents.others.ics")});
    Sync.SetAccount(
        {QUrl(Arguments[2]), Arguments[3], qEnvironmentVariable("ZORVELL_TEST_SYNC_PASSWORD")});
    int Result = 1;
    Sync.OnStatusChanged = [&Result](TNoteSync*, const TSyncStatus& Status) {
        if (Status.Kind == TSyncStatus::TKind::Syncing)
            return;
        Result = Status.Kind == TSyncStatus::TKind::Ok ? 0 : 1;
        QCoreApplication::quit();
    };
    Sync.Sync();
    Application.exec();
    return Result;
}
