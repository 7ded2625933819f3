/*
 * Tests the process-wide startup state: the -Debug switch, what InitZorvellGlobal records from
 * argv, where the settings folder is chosen, and the autostart desktop entry. initTestCase points
 * XDG_CONFIG_HOME into one temporary folder shared by all tests, so the config folder the tests
 * expect lies inside it. init resets the app path before each test.
 */
#include "core/Autostart.h"
#include "core/ZorvellGlobal.h"
#include "tests/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestZorvellGlobal : public QObject
{
    Q_OBJECT

    QTemporaryDir Folder;

private slots:
    void initTestCase()
    {
        QVERIFY(Folder.isValid());
        // Set before any test calls ChooseAppPath, whose fallback the tests expect at
        // Folder/config/Zorvell/.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Folder.filePath("config")));
    }

    void init() { SetAppPath(Folder.path()); }

    // A match is the whole argument with any letter case and exactly one leading dash; a slash, a
    // second dash, a suffix, a leading blank or an empty text each fail.
    void debugSwitch_data()
    {
        QTest::addColumn<QStringList>("Arguments");
        QTest::addColumn<bool>("Debug");
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("exact") << QStringList{"-Debug"} << true;
        QTest::newRow("lower case") << QStringList{"-debug"} << true;
        QTest::newRow("upper case") << QStringList{"-DEBUG"} << true;
        QTest::newRow("among others") << QStringList{"-style", "windows", "-dEbUg", "x"} << true;
        QTest::newRow("last") << QStringList{"a", "b", "-Debug"} << true;
        QTest::newRow("slash") << QStringList{"/Debug"} << false;
        QTest::newRow("two dashes") << QStringList{"--Debug"} << false;
        QTest::newRow("longer") << QStringList{"-Debug2"} << false;
        QTest::newRow("no dash") << QStringList{"Debug"} << false;
        QTest::newRow("blank around") << QStringList{" -Debug"} << false;
        QTest::newRow("empty") << QStringList{""} << false;
    }
    void debugSwitch()
    {
        QFETCH(QStringList, Arguments);
        QFETCH(bool, Debug);
        // The program's own name never counts, even when it reads "-Debug".
        std::vector<QByteArray> Texts{"-Debug"};
        for (const QString& Argument : Arguments)
            Texts.push_back(Argument.toUtf8());
        // Filled only once Texts has stopped growing, so each pointer stays on its array's data
        // while HasDebugSwitch runs.
        std::vector<const char*> Argv;
        for (const QByteArray& Text : Texts)
            Argv.push_back(Text.constData());
        QCOMPARE(HasDebugSwitch(int(Argv.size()), Argv.data()), Debug);
    }

    void initReadsSwitchAndExecutableFolder()
    {
        QByteArray Program = QFile::encodeName(QCoreApplication::applicationFilePath());
        QByteArray Switch = "-DEBUG";
        // argv ends in a null pointer as a real one does, while argc counts only the two texts.
        char* Argv[] = {Program.data(), Switch.data(), nullptr};
        InitZorvellGlobal(2, Argv);
        QVERIFY(DebugMode());
        QCOMPARE(ExecutablePath(), QCoreApplication::applicationFilePath());
        // AppPath is what ChooseAppPath picks for the program's own folder, and the settings file
        // sits directly in it, so AppPath ends with a separator.
        QCOMPARE(AppPath(), ChooseAppPath(QCoreApplication::applicationDirPath()));
        QCOMPARE(SettingsFileName(), AppPath() + "Zorvell.xml");
    }

    void filesLiveBesideTheProgramOnlyInPortableUse_data()
    {
        QTest::addColumn<QStringList>("FilesBeside");
        QTest::addColumn<bool>("FolderWritable");
        QTest::addColumn<bool>("Portable");
        QTest::newRow("nothing beside") << QStringList{} << true << false;
        // Either data file beside the program makes it portable; names match exactly, so "zorvell"
        // or "zorvell.xml.bak" don't count.
        QTest::newRow("settings beside") << QStringList{"Zorvell.xml"} << true << true;
        QTest::newRow("notes beside") << QStringList{"ZorvellEvents.xml"} << true << true;
        QTest::newRow("both beside")
            << QStringList{"Zorvell.xml", "ZorvellEvents.xml"} << true << true;
        QTest::newRow("other files only")
            << QStringList{"zorvell", "zorvell.xml.bak"} << true << false;
        // A read-only folder outweighs the files found there, so the config folder is used.
        QTest::newRow("settings beside, folder read-only")
            << QStringList{"Zorvell.xml"} << false << false;
    }

    void filesLiveBesideTheProgramOnlyInPortableUse()
    {
        QFETCH(QStringList, FilesBeside);
        QFETCH(bool, FolderWritable);
        QFETCH(bool, Portable);
        QTemporaryDir Program;
        QVERIFY(Program.isValid());
        for (const QString& Name : FilesBeside)
            WriteAll(Program.filePath(Name), "<?xml version=\"1.0\"?>\r\n<Settings/>\r\n");
        if (!FolderWritable) {
            QFile::setPermissions(Program.path(), QFile::ReadOwner | QFile::ExeOwner);
            // Root ignores the permission bits, so the read-only case can't be shown.
            if (QFileInfo(Program.path()).isWritable())
                QSKIP("This user can write any folder (root).");
        }
        const QString ConfigFolder = Folder.filePath("config/Zorvell/");
        // Removed first, so the final isDir check shows that ChooseAppPath creates the folder
        // itself.
        QDir(ConfigFolder).removeRecursively();

        const QString Chosen = ChooseAppPath(Program.path());
        // Write access comes back before the QCOMPARE, which returns early on failure, so
        // QTemporaryDir can still delete the folder.
        QFile::setPermissions(Program.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A portable choice is the program folder with a trailing slash; the fallback config
        // folder also ends in one.
        QCOMPARE(Chosen, Portable ? Program.path() + '/' : ConfigFolder);
        // The folder in use exists, so the first save can write there.
        QVERIFY(QFileInfo(Chosen).isDir());
    }

    void unknownOrMissingProgramFolderGivesConfigFolder()
    {
        const QString Expected = Folder.filePath("config/Zorvell/");
        // A folder that doesn't exist and an empty path both fall back to the config folder, which
        // gets created on the way.
        QCOMPARE(ChooseAppPath(Folder.filePath("no-such-folder")), Expected);
        QVERIFY(QFileInfo(Expected).isDir());
        QCOMPARE(ChooseAppPath(QString()), Expected);
    }

    void autoRunFollowsTheEntry()
    {
        const QString Entry = AutostartFolder() + "/TolvaneZorvell.desktop";
        // Starts with no entry; turning autorun off then creates nothing.
        QVERIFY(!IsAutoRunEnabled());
        SetAutoRun(false);
        QVERIFY(!QFile::exists(Entry));

        SetAutoRun(true);
        QVERIFY(IsAutoRunEnabled());
        // The entry's Exec line carries this program's path as DesktopEntryExecValue formats it.
        QVERIFY(ReadAll(Entry).contains(
            "\nExec=" + DesktopEntryExecValue(QCoreApplication::applicationFilePath()).toUtf8() +
            "\n"));

        // An entry that starts another copy is left as it is.
        WriteAll(Entry, "[Desktop Entry]\nType=Application\nExec=/other/zorvell\n");
        SetAutoRun(true);
        QVERIFY(ReadAll(Entry).contains("Exec=/other/zorvell\n"));

        // Turning autorun off removes the entry even though it starts another copy.
        SetAutoRun(false);
        QVERIFY(!IsAutoRunEnabled());
        QVERIFY(!QFile::exists(Entry));
    }
};

QTEST_MAIN(TestZorvellGlobal)
#include "tst_ZorvellGlobal.moc"
