#include "core/SimpleCalEvents.h"
#include "core/XMLRegFile.h"
#include "tests/robustness/RobustnessChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <pugixml.hpp>

// A save that cannot reach the disk (full disk, read-only folder, a folder where the file
// was) fails with a message naming the file and the reason, leaves the file as it was,
// keeps the change in memory, and the next change once the fault is gone saves it all.
class TFailingWritesTest : public QObject
{
    Q_OBJECT

private slots:
    void NotesSaveFailure_data();
    void NotesSaveFailure();
    void SettingsSaveFailure_data();
    void SettingsSaveFailure();
    void AutostartEntryOnAFullDisk();
};

namespace {

enum class TFault
{
    FileSizeLimit,
    ReadOnlyFolder,
    FolderInThePlace
};

const int CannotDropPrivileges = 77;

QByteArray FileBytes(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

void AddFaultRows(bool WithFolderInThePlace)
{
    QTest::addColumn<TFault>("Fault");
    QTest::newRow("file size limit (full disk)") << TFault::FileSizeLimit;
    QTest::newRow("read-only folder") << TFault::ReadOnlyFolder;
    if (WithFolderInThePlace)
        QTest::newRow("file replaced by a folder") << TFault::FolderInThePlace;
}

// Starts the child on File, as an ordinary user when the fault is a permission and the
// test runs as root. Returns false (with the test skipped or failed) when it cannot.
bool StartChild(TRobustnessChild& Child, const QString& Mode, const QString& File, TFault Fault)
{
    const bool Unprivileged = Fault == TFault::ReadOnlyFolder && RunningAsRoot();
    if (Unprivileged)
        GiveToUnprivilegedUser(QFileInfo(File).path());
    QStringList Arguments{Mode, File};
    if (Unprivileged)
        Arguments.prepend(QStringLiteral("--unprivileged"));
    if (!Child.Start(Arguments))
        return false;
    const QString Answer = Child.Send(QStringLiteral("open"));
    if (Answer.isEmpty() && Child.Quit() == CannotDropPrivileges)
        QTest::qSkip("running as root and unable to give up root, so a read-only folder "
                     "would not stop the save",
                     __FILE__, __LINE__);
    return Answer == QLatin1String("ok");
}

void StartFault(TRobustnessChild& Child, TFault Fault, const QString& File, qint64 Limit)
{
    switch (Fault) {
    case TFault::FileSizeLimit:
        QCOMPARE(Child.Send(QStringLiteral("fsize %1").arg(Limit)), QStringLiteral("ok"));
        break;
    case TFault::ReadOnlyFolder:
        QVERIFY(QFile::setPermissions(QFileInfo(File).path(), QFile::ReadOwner | QFile::ExeOwner |
                                                                  QFile::ReadOther |
                                                                  QFile::ExeOther));
        break;
    case TFault::FolderInThePlace:
        QVERIFY(QFile::remove(File));
        QVERIFY(QDir().mkdir(File));
        break;
    }
}

void EndFault(TRobustnessChild& Child, TFault Fault, const QString& File)
{
    switch (Fault) {
    case TFault::FileSizeLimit:
        QCOMPARE(Child.Send(QStringLiteral("fsize max")), QStringLiteral("ok"));
        break;
    case TFault::ReadOnlyFolder:
        QVERIFY(QFile::setPermissions(QFileInfo(File).path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        break;
    case TFault::FolderInThePlace:
        QVERIFY(QDir().rmdir(File));
        break;
    }
}

// The error names the file and gives a reason after it.
void CheckMessage(const QString& Answer, const QString& File)
{
    QVERIFY2(Answer.startsWith(QLatin1String("error ")), qPrintable(Answer));
    const qsizetype At = Answer.indexOf(File);
    QVERIFY2(At >= 0, qPrintable(Answer));
    QVERIFY2(Answer.mid(At + File.size()).contains(QRegularExpression(QStringLiteral("\\w{3}"))),
             qPrintable(Answer));
}

// The folder holds the file (or the folder standing in its place) and nothing else: a
// failed save leaves no half-written copy behind.
void CheckNoLeftovers(const QString& File)
{
    const QStringList Entries =
        QFileInfo(File).dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QCOMPARE(Entries, QStringList{QFileInfo(File).fileName()});
}

} // namespace

Q_DECLARE_METATYPE(TFault)

void TFailingWritesTest::NotesSaveFailure_data()
{
    AddFaultRows(true);
}

void TFailingWritesTest::NotesSaveFailure()
{
    QFETCH(TFault, Fault);
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("ZorvellEvents.xml"));
    {
        TSimpleCalendarEvents Events;
        Events.SetEnabled(true);
        Events.SetFileName(File);
        Events.SetEventText(2008, 3, 15, QStringLiteral("kept"));
    }
    const QByteArray Before = FileBytes(File);
    const QString Big = QString(4000, u'n');

    TRobustnessChild Child;
    QVERIFY(StartChild(Child, QStringLiteral("notes"), File, Fault));
    StartFault(Child, Fault, File, Before.size());
    if (QTest::currentTestFailed())
        return;

    CheckMessage(Child.Send(QStringLiteral("set 2008 3 16 ") + Big), File);
    if (Fault == TFault::FolderInThePlace)
        QVERIFY(QFileInfo(File).isDir());
    else
        QCOMPARE(FileBytes(File), Before);
    CheckNoLeftovers(File);
    QCOMPARE(Child.Send(QStringLiteral("get 2008 3 16")), QStringLiteral("text ") + Big);

    EndFault(Child, Fault, File);
    QCOMPARE(Child.Send(QStringLiteral("set 2008 3 17 after")), QStringLiteral("ok 1"));
    QCOMPARE(Child.Quit(), 0);

    TSimpleCalendarEvents Reread;
    Reread.SetEnabled(true);
    Reread.SetFileName(File);
    QCOMPARE(Reread.GetEventText(2008, 3, 15), QStringLiteral("kept"));
    QCOMPARE(Reread.GetEventText(2008, 3, 16), Big);
    QCOMPARE(Reread.GetEventText(2008, 3, 17), QStringLiteral("after"));
}

void TFailingWritesTest::SettingsSaveFailure_data()
{
    AddFaultRows(true);
}

// The settings store lives for one save only, so the failed change is gone with it (its
// owner keeps it); the store's next save writes everything it holds.
void TFailingWritesTest::SettingsSaveFailure()
{
    QFETCH(TFault, Fault);
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("Zorvell.xml"));
    {
        TXMLRegistryFile Settings(File);
        Settings.OpenKey("Zorvell", true);
        Settings.WriteInteger("XPos", 1);
    }
    const QByteArray Before = FileBytes(File);

    TRobustnessChild Child;
    QVERIFY(StartChild(Child, QStringLiteral("settings"), File, Fault));
    StartFault(Child, Fault, File, Before.size());
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(Child.Send(QStringLiteral("write XPos 123456789")), QStringLiteral("ok"));
    const QString Answer = Child.Send(QStringLiteral("close"));
    QVERIFY2(Answer.startsWith(QLatin1String("error Unable to save the settings to ")),
             qPrintable(Answer));
    CheckMessage(Answer, File);
    if (Fault == TFault::FolderInThePlace)
        QVERIFY(QFileInfo(File).isDir());
    else
        QCOMPARE(FileBytes(File), Before);
    CheckNoLeftovers(File);

    EndFault(Child, Fault, File);
    QCOMPARE(Child.Send(QStringLiteral("open")), QStringLiteral("ok"));
    QCOMPARE(Child.Send(QStringLiteral("write XPos 2")), QStringLiteral("ok"));
    QCOMPARE(Child.Send(QStringLiteral("write YPos 3")), QStringLiteral("ok"));
    QCOMPARE(Child.Send(QStringLiteral("close")), QStringLiteral("saved"));
    QCOMPARE(Child.Quit(), 0);

    TXMLRegistryFile Reread(File);
    QVERIFY(Reread.OpenKey("Zorvell", false));
    QCOMPARE(Reread.ReadInteger("XPos"), 2);
    QCOMPARE(Reread.ReadInteger("YPos"), 3);
}

// An entry the disk cut short could start something else, or nothing: it is not written.
void TFailingWritesTest::AutostartEntryOnAFullDisk()
{
    QTemporaryDir Folder;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Folder.path()));
    const QString Entry = Folder.filePath(QStringLiteral("autostart/TolvaneZorvell.desktop"));
    TRobustnessChild Child;
    QVERIFY(Child.Start({QStringLiteral("notes"), Folder.filePath(QStringLiteral("unused.xml"))}));
    QCOMPARE(Child.Send(QStringLiteral("fsize 60")), QStringLiteral("ok"));
    CheckMessage(Child.Send(QStringLiteral("autostart /opt/zorvell/bin/zorvell")), Entry);
    QVERIFY(!QFile::exists(Entry));

    QCOMPARE(Child.Send(QStringLiteral("fsize max")), QStringLiteral("ok"));
    QCOMPARE(Child.Send(QStringLiteral("autostart /opt/zorvell/bin/zorvell")),
             QStringLiteral("ok"));
    QCOMPARE(Child.Quit(), 0);
    QVERIFY(FileBytes(Entry).contains("\nExec=\"/opt/zorvell/bin/zorvell\"\n"));
}

QTEST_GUILESS_MAIN(TFailingWritesTest)
#include "tst_FailingWrites.moc"
