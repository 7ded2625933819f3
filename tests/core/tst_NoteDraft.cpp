/*
 * Tests TNoteDraftFile, which keeps an unsaved note edit (a date plus the stored and the typed
 * text) in an XML file beside the notes file. init gives each test a fresh temporary folder, and
 * DraftFile names the draft for "ZorvellEvents.xml" inside it. The tests cover writing and reading
 * back, line breaks, removal, the error messages for damaged files and how those files are set
 * aside. They also cover per-copy file names built from host and process id, and the search for
 * drafts that no running copy owns.
 */
#include "core/NoteDraft.h"
#include "tests/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The id of a process of this host that has ended.
qint64 EndedProcess()
{
    // The child exits at once, and waitpid reaps it, so the returned id belongs to a process of
    // this host that is no longer running.
    const pid_t Child = fork();
    if (Child == 0)
        _exit(0);
    waitpid(Child, nullptr, 0);
    return Child;
}

} // namespace

class TestNoteDraft : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;

    // Built fresh on each call from the current folder; Beside gives the plain ".draft.xml" name
    // that liesBesideTheNotesFile checks.
    TNoteDraftFile DraftFile() const
    {
        return TNoteDraftFile::Beside(FDir->filePath("ZorvellEvents.xml"));
    }

private slots:
    void init()
    {
        // init runs before every test slot; replacing the pointer deletes the previous folder, so
        // no test sees files left by another.
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
    }

    void liesBesideTheNotesFile()
    {
        QCOMPARE(DraftFile().FileName(), FDir->filePath("ZorvellEvents.draft.xml"));
    }

    void writtenDraftReadsBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::newRow("new note") << ""
                                  << "Dentist";
        QTest::newRow("changed note") << "Dentist"
                                      << "Dentist at 9\nbring card";
        QTest::newRow("cleared note") << "Dentist"
                                      << "";
        QTest::newRow("markup and blanks") << "a < b"
                                           << "  <Day> & \"x\"\t\n\n";
        QTest::newRow("blank only") << "x"
                                    << "   ";
        QTest::newRow("beyond ASCII") << ""
                                      << "Zahnärzt 歯医者 🦷";
    }

    void writtenDraftReadsBack()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        // The first draft is 28 February 2026; the later one uses the leap day 29 February 2024
        // and swaps the two texts, so every field changes between the writes.
        const TNoteDraft Draft{2026, 2, 28, stored, typed};
        DraftFile().Write(Draft);
        QCOMPARE(DraftFile().Read(), Draft);
        // A second write replaces the first, leaving nothing else behind.
        const TNoteDraft Later{2024, 2, 29, typed, stored};
        DraftFile().Write(Later);
        QCOMPARE(DraftFile().Read(), Later);
        // Only the draft itself is in the folder after two writes, so writing leaves no extra file
        // behind.
        QCOMPARE(QDir(FDir->path()).entryList(QDir::Files), QStringList{"ZorvellEvents.draft.xml"});
    }

    void editorLineBreaksAreHeldAsLineFeeds()
    {
        // Both texts go in with "\r\n" pairs and must come back with a single "\n" each.
        DraftFile().Write({2026, 3, 1, "one\r\ntwo", "three\r\nfour"});
        const auto Draft = DraftFile().Read();
        QVERIFY(Draft);
        QCOMPARE(Draft->Stored, "one\ntwo");
        QCOMPARE(Draft->Typed, "three\nfour");
    }

    void noDraftAndRemoval()
    {
        // Read gives an empty result, not an error, when no draft file exists; the same holds
        // after Remove.
        QVERIFY(!DraftFile().Read());
        DraftFile().Write({2026, 3, 1, "", "x"});
        DraftFile().Remove();
        QVERIFY(!QFile::exists(DraftFile().FileName()));
        QVERIFY(!DraftFile().Read());
    }

    // A draft the stored note has moved on from still reads as typed: the editor shows it
    // and the stored note stays until the user saves.
    void draftOlderThanTheStoredNoteKeepsBothTexts()
    {
        DraftFile().Write({2026, 3, 1, "as it was", "typed over it"});
        const auto Draft = DraftFile().Read();
        QVERIFY(Draft);
        QCOMPARE(Draft->Stored, "as it was");
        QCOMPARE(Draft->Typed, "typed over it");
    }

    void damagedDraftNamesFilePlaceAndReason_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut off") << QByteArray("<?xml version=\"1.0\"?>\n<Draft year=\"2026\" mon")
                                 << "line 2, column";
        QTest::newRow("empty") << QByteArray() << "line 1, column 1";
        QTest::newRow("other root")
            << QByteArray("<Events/>") << "line 1, column 2 is not what this file holds (the root";
        QTest::newRow("no month") << QByteArray(
                                         "<Draft year=\"2026\" day=\"1\"><Stored/><Typed/></Draft>")
                                  << "\"month\"";
        QTest::newRow("no such day")
            << QByteArray("<Draft year=\"2026\" month=\"2\" day=\"30\"><Stored/><Typed/></Draft>")
            << "the date does not exist";
        QTest::newRow("no typed text")
            << QByteArray("<Draft year=\"2026\" month=\"2\" day=\"3\">\n<Stored/>\n</Draft>")
            << "no Typed element";
        QTest::newRow("markup in the text")
            << QByteArray("<Draft year=\"2026\" month=\"2\" "
                          "day=\"3\">\n<Stored/>\n<Typed>a<b/></Typed></Draft>")
            << "line 3, column 10 is not what this file holds (the Typed text holds markup)";
    }

    void damagedDraftNamesFilePlaceAndReason()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const TNoteDraftFile File = DraftFile();
        WriteAll(File.FileName(), content);
        try {
            File.Read();
            // Reaching this line means Read returned normally on damaged bytes.
            QFAIL("A damaged draft was read");
        } catch (const std::runtime_error& Error) {
            const QString Message = QString::fromUtf8(Error.what());
            QVERIFY2(
                Message.startsWith("Cannot read the note draft \"" + File.FileName() + "\": line "),
                Error.what());
            QVERIFY2(Message.contains(reason), Error.what());
        }
        // Set aside, never deleted: the damaged bytes stay for the user to look at.
        QCOMPARE(File.SetAside(), File.FileName() + ".bad");
        QVERIFY(!File.Read());
        QCOMPARE(ReadAll(File.FileName() + ".bad"), content);
    }

    // Each copy of the program drafts into a file named after its host and process.
    void eachCopyHasItsOwnDraft()
    {
        const QString Notes = FDir->filePath("ZorvellEvents.xml");
        QCOMPARE(TNoteDraftFile::OfThisCopy(Notes).FileName(),
                 FDir->filePath(QStringLiteral("ZorvellEvents.draft.%1.%2.xml")
                                    .arg(QSysInfo::machineHostName())
                                    .arg(QCoreApplication::applicationPid())));
    }

    // A copy at its start takes the drafts no running copy owns: the draft of older
    // versions, its own name's (an earlier process with its id), and those of copies of
    // this host that ended. The drafts of running copies, of other hosts, of other notes
    // files, and what is not a draft, stay where they are.
    void abandonedDraftsAreThoseNoCopyRuns()
    {
        const QString Host = QSysInfo::machineHostName();
        const QString Ended = QString::number(EndedProcess());
        const QString Own = QString::number(QCoreApplication::applicationPid());
        // The parent process is alive while this test runs, so its id names a running copy on this
        // host.
        const QString Running = QString::number(getppid());
        const QStringList Abandoned = {"ZorvellEvents.draft." + Host + "." + Ended + ".xml",
                                       "ZorvellEvents.draft." + Host + "." + Own + ".xml",
                                       "ZorvellEvents.draft.xml"};
        // Kept drafts: a running copy's, another host's, another notes file's, a ".bad" file, and
        // a name whose last part is not a process id.
        const QStringList Kept = {"ZorvellEvents.draft." + Host + "." + Running + ".xml",
                                  "ZorvellEvents.draft.other-host." + Ended + ".xml",
                                  "Other.draft." + Host + "." + Ended + ".xml",
                                  "ZorvellEvents.draft." + Host + "." + Ended + ".xml.bad",
                                  "ZorvellEvents.draft.notes.xml"};
        // Every file gets the same content, so only the names separate the abandoned ones from the
        // kept ones.
        for (const QString& Name : Abandoned + Kept)
            WriteAll(FDir->filePath(Name), "<Draft/>");
        QStringList Found;
        for (const TNoteDraftFile& File :
             TNoteDraftFile::Abandoned(FDir->filePath("ZorvellEvents.xml")))
            Found << QFileInfo(File.FileName()).fileName();
        // Both lists are sorted before comparing, so the order in which Abandoned returns the
        // drafts does not matter.
        Found.sort();
        QStringList Expected = Abandoned;
        Expected.sort();
        QCOMPARE(Found, Expected);
    }

    void unwritableFolderIsReported()
    {
        // The "missing" folder is never created, so Write cannot create its file and must throw
        // std::runtime_error.
        const TNoteDraftFile File(FDir->filePath("missing/ZorvellEvents.draft.xml"));
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, File.Write({2026, 3, 1, "", "x"}));
    }
};

QTEST_GUILESS_MAIN(TestNoteDraft)
#include "tst_NoteDraft.moc"
