/*
 * Tests the on-disk sync state: that everything written reads back equal, that the state file
 * takes its permissions from the notes file, and that unreadable or partly bad files give an empty
 * or trimmed state. The last group checks how a day's stored merge and the two sides' current
 * texts resolve into one text. Each test works in its own temporary directory.
 */
#include "sync/SyncState.h"
#include "tests/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

// TSyncedDay has to be registered as a metatype before it can be used as a QTest data column and
// read back with QFETCH.
Q_DECLARE_METATYPE(TSyncedDay)

class TestSyncState : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;

    // Every test reads and writes the state at this path, inside the current test's directory.
    QString StateFile() const { return FDir->filePath("ZorvellEvents.sync.xml"); }

private slots:
    // QTest calls init before each test function, so replacing the pointer deletes the previous
    // directory and each test starts with no files.
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
    }

    void writtenStateReadsBack()
    {
        TSyncState State;
        State.Collection = "https://dav.example/u/notes/";
        State.EventId = "5b0c";
        State.Token = "http://radicale.org/ns/sync/7";
        State.Days[{2026, 12, 16}] = TSyncedDay::Settled("/u/notes/a.ics", "\"e1\"", "Dentist");
        // Blanks, markup, line breaks and an interrupted merge survive.
        State.Days[{2024, 2, 29}] = {"/u/notes/b.ics", "", "  <x> & y\n\nz", "", "  <x> & y\n\nz"};
        State.Days[{2027, 1, 1}] = {"/u/notes/c.ics", "\"e3\"", "ours", "theirs", "ours\ntheirs"};
        State.Others["/u/notes/phone.ics"] = {"\"p\"", "BEGIN:VCALENDAR\nEND:VCALENDAR\n"};
        // An empty notes path gives Write no file to copy permissions from.
        State.Write(StateFile(), QString());
        // This relies on TSyncState's equality covering the collection, event id, token, every day
        // and every other entry.
        QCOMPARE(TSyncState::Read(StateFile()), State);
    }

    void takesTheModeOfTheNotesFile()
    {
        const QString Notes = FDir->filePath("ZorvellEvents.xml");
        WriteAll(Notes, "<ZorvellEvents/>");
        QFile::setPermissions(Notes, QFile::ReadOwner | QFile::WriteOwner);
        TSyncState().Write(StateFile(), Notes);
        // 0600 is owner read and write, the same bits just set on the notes file.
        QCOMPARE(PermissionBits(StateFile()), 0600);
    }

    void unreadableStateIsEmpty_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated") << QByteArray("<ZorvellSync collection=\"x\"><Day year=");
        QTest::newRow("other root") << QByteArray("<ZorvellEvents collection=\"x\"/>");
        // The explicit length keeps the bytes after the leading NUL, which the plain char pointer
        // constructor would drop.
        QTest::newRow("binary") << QByteArray("\0\1\2", 3);
    }

    void unreadableStateIsEmpty()
    {
        QFETCH(QByteArray, content);
        WriteAll(StateFile(), content);
        QCOMPARE(TSyncState::Read(StateFile()), TSyncState());
        // A missing file is treated the same as an unreadable one.
        QCOMPARE(TSyncState::Read(FDir->filePath("missing.xml")), TSyncState());
    }

    void badDaysAreLeftOut()
    {
        // February 30 is not a real date and the Other entry has no href, so only the day on the
        // 3rd should be kept.
        WriteAll(StateFile(), "<ZorvellSync collection=\"c\">"
                              "<Day year=\"2026\" month=\"2\" day=\"30\"><Merged>x</Merged></Day>"
                              "<Day year=\"2026\" month=\"2\" day=\"3\"><Merged>y</Merged></Day>"
                              "<Other etag=\"no href\"/></ZorvellSync>");
        const TSyncState State = TSyncState::Read(StateFile());
        QCOMPARE(State.Collection, "c");
        QCOMPARE(State.Days.size(), 1u);
        // Href and etag absent from the file come back as empty strings.
        QCOMPARE(State.Days.at({2026, 2, 3}), TSyncedDay::Settled("", "", "y"));
        QVERIFY(State.Others.empty());
    }

    // Local and Server are the texts a merge found, Merged what it made; the sides
    // now are what the next sync finds.
    void resolveCountsWhatWasTakenInOnce_data()
    {
        QTest::addColumn<TSyncedDay>("synced");
        QTest::addColumn<QString>("localNow");
        QTest::addColumn<QString>("serverNow");
        QTest::addColumn<QString>("result");
        const TSyncedDay Settled = TSyncedDay::Settled("h", "e", "base");
        QTest::newRow("nothing changed") << Settled << "base"
                                         << "base"
                                         << "base";
        QTest::newRow("changed here") << Settled << "mine"
                                      << "base"
                                      << "mine";
        QTest::newRow("changed there") << Settled << "base"
                                       << "theirs"
                                       << "theirs";
        QTest::newRow("both changed") << Settled << "mine"
                                      << "theirs"
                                      << "mine\ntheirs";
        // An empty server text stands for a deletion there, so it wins only when the local text
        // still matches the base.
        QTest::newRow("deleted there, unchanged here") << Settled << "base"
                                                       << ""
                                                       << "";
        QTest::newRow("deleted there, changed here") << Settled << "mine"
                                                     << ""
                                                     << "mine";
        // A default day has empty texts, so both sides count as changed and are joined with a line
        // break.
        QTest::newRow("new on both sides") << TSyncedDay() << "mine"
                                           << "theirs"
                                           << "mine\ntheirs";
        // A merge of "mine" and "theirs" was decided, then the sync stopped somewhere.
        const TSyncedDay Interrupted{"h", "e", "mine", "theirs", "mine\ntheirs"};
        QTest::newRow("stopped before either side took it") << Interrupted << "mine"
                                                            << "theirs"
                                                            << "mine\ntheirs";
        QTest::newRow("stopped after the note took it") << Interrupted << "mine\ntheirs"
                                                        << "theirs"
                                                        << "mine\ntheirs";
        QTest::newRow("stopped after the server took it") << Interrupted << "mine"
                                                          << "mine\ntheirs"
                                                          << "mine\ntheirs";
        // The local text already contains the merge, so only what was typed after it is kept, and
        // nothing is added twice.
        QTest::newRow("typed on after it") << Interrupted << "mine\ntheirs\nmore"
                                           << "mine\ntheirs"
                                           << "mine\ntheirs\nmore";
        // The local text equals the stored merge, but the server text differs from both the stored
        // server text and the merge, so the new server text is added after the merge.
        QTest::newRow("the server changed again") << Interrupted << "mine\ntheirs"
                                                  << "theirs, later"
                                                  << "mine\ntheirs\ntheirs, later";
    }

    void resolveCountsWhatWasTakenInOnce()
    {
        QFETCH(TSyncedDay, synced);
        QFETCH(QString, localNow);
        QFETCH(QString, serverNow);
        QFETCH(QString, result);
        // Only the resolved Text is checked, not the rest of what Resolve returns.
        QCOMPARE(synced.Resolve(localNow, serverNow).Text, result);
    }
};

// This generates main with a non-GUI application object. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestSyncState)
#include "tst_SyncState.moc"
