// Root run with a user's home (what "sudo -E zorvell" keeps) leaves that user's files and
// folders the user's: a later start as the user reads and saves all of them.
#include "core/FileOwnership.h"
#include "core/NoteDraft.h"
#include "core/SimpleCalEvents.h"
#include "core/XMLRegFile.h"
#include "core/ZorvellGlobal.h"
#include "tests/TestFiles.h"
#include "tests/robustness/RobustnessChildProcess.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The user robustness_child --unprivileged runs as.
const uid_t UserId = 65534;

// Uses lstat, so a link reports its own owner rather than its target's. The result is "uid:gid"
// text so it compares straight against User, and "missing" when the path cannot be read, which
// then fails that comparison with a readable message.
QString OwnerOf(const QString& Path)
{
    struct stat State;
    if (::lstat(QFile::encodeName(Path).constData(), &State) != 0)
        return QStringLiteral("missing");
    return QStringLiteral("%1:%2").arg(State.st_uid).arg(State.st_gid);
}

// Expects both owner and group to be the unprivileged id, here "65534:65534".
const QString User = QStringLiteral("%1:%1").arg(UserId);

// Saves as the current process, root in these tests, through the same events class the program
// uses. A failing QVERIFY here only returns from this helper, so the calling test records the
// failure and goes on.
void SaveNote(const QString& NotesFile, int Day, const QString& Text)
{
    TSimpleCalendarEvents Events;
    Events.SetEnabled(true);
    Events.SetFileName(NotesFile);
    QVERIFY(Events.SetEventText(2026, 1, Word(Day), Text));
}

// The user's next start: the notes and the settings read and save as that user.
void UserReadsAndSaves(const QString& NotesFile, const QString& NoteText,
                       const QString& SettingsFile)
{
    // Each child runs as the unprivileged user. Reading root's note back shows the user can open
    // the file, and the set and the settings close show it can replace files in that folder.
    TRobustnessChild Notes;
    QVERIFY(Notes.Start({"--unprivileged", "notes", NotesFile}));
    QCOMPARE(Notes.Send("open"), "ok");
    QCOMPARE(Notes.Send("get 2026 1 5"), "text " + NoteText);
    QCOMPARE(Notes.Send("set 2026 1 6 by the user"), "ok 1");
    QCOMPARE(Notes.Quit(), 0);
    TRobustnessChild Settings;
    QVERIFY(Settings.Start({"--unprivileged", "settings", SettingsFile}));
    QCOMPARE(Settings.Send("open"), "ok");
    QCOMPARE(Settings.Send("write Colour 2"), "ok");
    QCOMPARE(Settings.Send("close"), "saved");
    QCOMPARE(Settings.Quit(), 0);
}

} // namespace

// Every test needs root. init builds a fresh user-owned home under a new temporary folder and
// points HOME at it, and cleanup puts HOME back.
class TestRootInUsersHome : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;
    // The HOME found before init changed it, restored in cleanup.
    QByteArray FHome;

    QString Path(const QString& Name) const { return FDir->filePath(Name); }

private slots:
    void init()
    {
        if (!RunningAsRoot())
            QSKIP("only root writes into another user's folders");
        // A new folder for each test, so each one starts with an empty home.
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        // The user reaches the home through the test's folder.
        QVERIFY(::chmod(QFile::encodeName(FDir->path()).constData(), 0755) == 0);
        QVERIFY(QDir().mkdir(Path("home")));
        // The home belongs to the user, as a real one would, and everything the program makes
        // inside it is checked against that owner.
        QVERIFY(::chown(QFile::encodeName(Path("home")).constData(), UserId, UserId) == 0);
        FHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(Path("home")));
        // With these unset, the config and cache folders follow HOME, which gives the
        // home/.config/Zorvell/ path expected below.
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_CACHE_HOME");
    }

    void cleanup()
    {
        // FDir is only set once init got past the root check, and only then was HOME changed.
        if (FDir)
            qputenv("HOME", FHome);
    }

    void whatRootMakesInTheHomeIsTheUsers()
    {
        const QString Folder = ChooseAppPath(QString());
        QCOMPARE(Folder, Path("home/.config/Zorvell/"));
        const QString Notes = Folder + "ZorvellEvents.xml";
        const QString Settings = Folder + "Zorvell.xml";
        SaveNote(Notes, 5, "by root");
        {
            TXMLRegistryFile Store(Settings);
            QVERIFY(Store.OpenKey("Zorvell", true));
            Store.WriteString("Colour", "1");
        }
        TNoteDraftFile::Beside(Notes).Write({2026, 1, 7, "", "typed as root"});
        const QString Cache = QFileInfo(CalendarMetricsFileName()).path();
        QVERIFY(MakeFolders(Cache));
        // Checks each folder on the way down, not just the files, since the user must be able to
        // enter and write in all of them.
        for (const QString& Made :
             {Path("home/.config"), Folder, Notes, Settings,
              TNoteDraftFile::Beside(Notes).FileName(), Path("home/.cache"), Cache})
            QVERIFY2(OwnerOf(Made) == User, qPrintable(Made + " is owned by " + OwnerOf(Made)));

        UserReadsAndSaves(Notes, "by root", Settings);
        // The user also makes a new file in the cache folder root created, which needs write
        // rights on that folder itself.
        TRobustnessChild InCache;
        QVERIFY(InCache.Start({"--unprivileged", "settings", Cache + "/probe.xml"}));
        QCOMPARE(InCache.Send("open"), "ok");
        QCOMPARE(InCache.Send("write Colour 1"), "ok");
        QCOMPARE(InCache.Send("close"), "saved");
        QCOMPARE(InCache.Quit(), 0);
    }

    // A file keeps its owner and mode even in a folder where a new one would be root's.
    void replacedFileKeepsItsOwnerAndMode()
    {
        // A root-owned folder that anyone can write, so a file newly made here by root would be
        // root's. The files are given to the user with mode 0600 before root saves over them.
        const QString Folder = Path("shared");
        QVERIFY(QDir().mkdir(Folder));
        QVERIFY(::chmod(QFile::encodeName(Folder).constData(), 0777) == 0);
        const QString Notes = Folder + "/ZorvellEvents.xml";
        const QString Settings = Folder + "/Zorvell.xml";
        WriteAll(Notes, "<?xml version=\"1.0\"?>\n<Events/>\n");
        WriteAll(Settings, "<?xml version=\"1.0\"?>\n<Settings/>\n");
        for (const QString& File : {Notes, Settings}) {
            QVERIFY(::chown(QFile::encodeName(File).constData(), UserId, UserId) == 0);
            QVERIFY(::chmod(QFile::encodeName(File).constData(), 0600) == 0);
        }
        SaveNote(Notes, 5, "by root");
        {
            TXMLRegistryFile Store(Settings);
            QVERIFY(Store.OpenKey("Zorvell", true));
            Store.WriteString("Colour", "1");
        }
        for (const QString& File : {Notes, Settings}) {
            QCOMPARE(OwnerOf(File), User);
            QCOMPARE(PermissionBits(File), 0600);
        }
        UserReadsAndSaves(Notes, "by root", Settings);
    }
};

QTEST_GUILESS_MAIN(TestRootInUsersHome)
#include "tst_RootInUsersHome.moc"
