/*
 * Checks the autostart helpers against a desktop entry kept under a temporary XDG_CONFIG_HOME.
 * Before each test, init empties and recreates that folder and exports it, so AutostartFolder
 * resolves inside it. The tests cover the folder's location, the exact file AddAutostartEntry
 * writes, that an existing entry is kept, and that a blocked folder is neither written nor
 * removed. They also cover how DesktopEntryExecValue quotes a program path, and that a real
 * launcher given the entry runs exactly that file.
 */
#include "core/Autostart.h"
#include "tests/TestFiles.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestAutostart : public QObject
{
    Q_OBJECT

    QTemporaryDir ConfigHome;
    // The path where the helpers are expected to write the entry.
    QString EntryFile;

private slots:
    void init()
    {
        QVERIFY(ConfigHome.isValid());
        // The QTemporaryDir lives for the whole run, so removing and recreating its folder gives
        // each test an empty config home.
        QDir(ConfigHome.path()).removeRecursively();
        QVERIFY(QDir().mkpath(ConfigHome.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ConfigHome.path()));
        EntryFile = ConfigHome.filePath("autostart/TolvaneZorvell.desktop");
    }

    void folderFollowsXdgConfigHome()
    {
        QCOMPARE(AutostartFolder(), ConfigHome.filePath("autostart"));
    }

    void enableWritesEntryAndDisableDeletesIt()
    {
        QVERIFY(!AutostartEntryExists());
        // Removing when no entry exists must not create the autostart folder either.
        RemoveAutostartEntry(); // nothing to delete: no change, no error
        QVERIFY(!QDir(AutostartFolder()).exists());

        AddAutostartEntry("/opt/zorvell/zorvell");
        QVERIFY(AutostartEntryExists());
        QCOMPARE(ReadAll(EntryFile), QByteArray("[Desktop Entry]\n"
                                                "Type=Application\n"
                                                "Name=Zorvell\n"
                                                "Comment=Month calendar on the desktop\n"
                                                "Exec=\"/opt/zorvell/zorvell\"\n"
                                                "Terminal=false\n"));

        // An entry that is there already stays as it is, whatever it starts.
        AddAutostartEntry("/elsewhere/zorvell");
        QVERIFY(ReadAll(EntryFile).contains("Exec=\"/opt/zorvell/zorvell\"\n"));

        RemoveAutostartEntry();
        QVERIFY(!AutostartEntryExists());
        QVERIFY(!QFile::exists(EntryFile));
    }

    void unwritableFolderIsNotEnabledAndIsLeftAlone()
    {
        // A plain file where the folder should be: it can neither be created nor written.
        QFile Blocker(AutostartFolder());
        QVERIFY(Blocker.open(QIODevice::WriteOnly));
        Blocker.close();
        // With a plain file in the folder's place, adding writes nothing, and removing leaves that
        // file as it is.
        AddAutostartEntry("/opt/zorvell/zorvell");
        QVERIFY(!AutostartEntryExists());
        RemoveAutostartEntry();
        QVERIFY(QFileInfo(AutostartFolder()).isFile());
    }

    void execValueQuoting_data()
    {
        QTest::addColumn<QString>("Program");
        QTest::addColumn<QString>("Exec");
        // The path is wrapped in double quotes. A double quote, dollar sign or backtick gets an
        // escaping backslash, and that backslash is itself doubled in the file. A backslash
        // becomes four, percent becomes %%, and a line break becomes backslash n. Blanks and
        // single quotes stay as they are. Each "\\\\" in these literals is two backslash
        // characters.
        QTest::newRow("plain") << "/a/zorvell"
                               << "\"/a/zorvell\"";
        QTest::newRow("blanks") << "/my apps/zorvell"
                                << "\"/my apps/zorvell\"";
        QTest::newRow("double quote") << "/a\"b/zorvell"
                                      << "\"/a\\\\\"b/zorvell\"";
        QTest::newRow("single quote") << "/a'b/zorvell"
                                      << "\"/a'b/zorvell\"";
        QTest::newRow("dollar") << "/a$HOME/zorvell"
                                << "\"/a\\\\$HOME/zorvell\"";
        QTest::newRow("backtick") << "/a`b`/zorvell"
                                  << "\"/a\\\\`b\\\\`/zorvell\"";
        QTest::newRow("backslash") << "/a\\b/zorvell"
                                   << "\"/a\\\\\\\\b/zorvell\"";
        QTest::newRow("percent") << "/100%u/zorvell"
                                 << "\"/100%%u/zorvell\"";
        QTest::newRow("line break") << "/a\nb/zorvell"
                                    << "\"/a\\nb/zorvell\"";
    }
    void execValueQuoting()
    {
        QFETCH(QString, Program);
        QFETCH(QString, Exec);
        QCOMPARE(DesktopEntryExecValue(Program), Exec);
    }

    // A real launcher (GLib's) reads the entry back and starts exactly that file.
    // Percent signs are left out: GLib checks the program's path before it
    // turns %% back into %, so it refuses such an entry whatever its form.
    void launcherStartsExactlyThatFile_data()
    {
        QTest::addColumn<QString>("FolderName");
        QTest::newRow("blanks") << "my apps";
        QTest::newRow("quotes") << "it's \"here\"";
        QTest::newRow("dollar and backtick") << "$HOME`id`";
        QTest::newRow("backslash") << "a\\b\\\\c";
        QTest::newRow("all at once") << " a \"b\" 'c' $d `e` \\f ";
    }
    void launcherStartsExactlyThatFile()
    {
        QFETCH(QString, FolderName);
        // When gio is not on the path, the test fails instead of being skipped.
        const QString Gio = QStandardPaths::findExecutable("gio");
        QVERIFY2(!Gio.isEmpty(), "gio (package libglib2.0-bin) is needed to launch the entry");

        const QString Folder = ConfigHome.filePath(FolderName);
        QVERIFY(QDir().mkpath(Folder));
        const QString Program = Folder + "/zorvell";
        const QString Marker = ConfigHome.filePath("started-as");
        QFile Script(Program);
        QVERIFY(Script.open(QIODevice::WriteOnly));
        // The script writes $0, the path it was started as, into the marker file named by
        // ZORVELL_MARKER, so the test can compare it with Program.
        Script.write("#!/bin/sh\nprintf '%s' \"$0\" > \"$ZORVELL_MARKER\"\n");
        Script.close();
        QVERIFY(Script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        AddAutostartEntry(Program);
        QProcess Launcher;
        auto Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert("ZORVELL_MARKER", Marker);
        Environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        Launcher.setProcessEnvironment(Environment);
        Launcher.start(Gio, {"launch", EntryFile});
        // Waits up to 20 seconds for gio to exit. On a non-zero exit code, the failure shows gio's
        // error output.
        QVERIFY(Launcher.waitForFinished(20000));
        QVERIFY2(Launcher.exitCode() == 0, Launcher.readAllStandardError().constData());
        // The program may still be running after gio returns, so the test polls, first for the
        // marker to exist and then for its text to equal Program.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Marker), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(ReadAll(Marker)), Program, 5000);
    }
};

// QTEST_GUILESS_MAIN gives a QCoreApplication, which is enough since no widgets are used.
QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_Autostart.moc"
