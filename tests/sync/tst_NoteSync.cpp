/*
 * Tests the note sync against a real Radicale server that init starts fresh for each test function
 * and row, while the python3-caldav peer changes the calendar as another device would. Each TCopy
 * is one machine with its own temporary folder, notes object and TNoteSync, and several copies can
 * share one account to play laptop and desktop. The tests read the server back through the peer,
 * keep only events whose uid ends in "@zorvell" as notes, and compare them with the expected
 * TNotes and with each copy's notes. The two random tests take their seed from Seed, so a failing
 * run can be repeated exactly.
 */
#include "core/SimpleCalEvents.h"
#include "sync/CalDavClient.h"
#include "sync/CalendarDiscovery.h"
#include "sync/NoteSync.h"
#include "sync/SyncState.h"
#include "tests/TestFiles.h"
#include "tests/sync/RadicaleServer.h"

#include <QDir>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

namespace {

// An event another program keeps on the server.
const QByteArray PhoneEvent = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\n"
                              "BEGIN:VEVENT\r\nUID:phone-1\r\nDTSTAMP:20261201T000000Z\r\n"
                              "DTSTART;VALUE=DATE:20261216\r\nSUMMARY:Mum's birthday\r\n"
                              "END:VEVENT\r\nEND:VCALENDAR\r\n";

const TNoteDay Day1{2026, 12, 16};
const TNoteDay Day2{2026, 12, 17};
const TNoteDay Day3{2027, 1, 1};

// Gives the ISO text of the day, which is the same form the peer prints as an event's "start", so
// NoteUidOn can compare the two as plain strings.
QString DateText(const TNoteDay& Day)
{
    return QDate(Day.Year, Day.Month, Day.Day).toString(Qt::ISODate);
}

// One machine: a config folder of its own with the notes file and the sync's files.
class TCopy
{
public:
    // The copy is ready to sync as soon as it is built, because Restart creates the notes and the
    // sync.
    explicit TCopy(TSyncAccount Account) : FAccount(std::move(Account)) { Restart(); }

    // As after the program ended at any moment and started again.
    void Restart()
    {
        // The old sync is dropped before the notes are replaced, because the sync was built on a
        // reference to *FNotes and must not outlive it.
        FSync.reset();
        FNotes = std::make_unique<TSimpleCalendarEvents>();
        FNotes->SetEnabled(true);
        FNotes->SetFileName(FDir.filePath("ZorvellEvents.xml"));
        // The three files sit in this copy's own folder, so two copies on one account never share
        // notes or sync state, and a restart reuses the same files.
        FSync = std::make_unique<TNoteSync>(*FNotes,
                                            TSyncFiles{FDir.filePath("ZorvellEvents.xml"),
                                                       FDir.filePath("ZorvellEvents.sync.xml"),
                                                       FDir.filePath("ZorvellEvents.others.ics")});
        FSync->SetAccount(FAccount);
    }

    TNoteSync& Sync() { return *FSync; }
    TSimpleCalendarEvents& Notes() { return *FNotes; }
    QString File(const QString& Name) const { return FDir.filePath(Name); }

    // Syncs once and waits for the end.
    TSyncStatus SyncOnce()
    {
        FSync->Sync();
        // qWaitFor keeps the event loop turning for up to two minutes so the sync's network
        // replies arrive; on a timeout it only warns and still returns whatever status the sync
        // holds.
        if (!QTest::qWaitFor([this] { return !FSync->Syncing(); }, 120000))
            qWarning("the sync did not end");
        return FSync->Status();
    }

    void Set(const TNoteDay& Day, const QString& Text)
    {
        FNotes->SetEventText(Day.Year, Day.Month, Day.Day, Text);
    }

    // Reads the notes as they are in memory, day by day, so a test can compare them with an
    // expected TNotes as a whole.
    TNotes All() const
    {
        TNotes Result;
        FNotes->ForEachEvent([&Result](Word Year, Word Month, Word Day, const QString& Text) {
            Result.emplace(TNoteDay{Year, Month, Day}, Text);
        });
        return Result;
    }

private:
    // Removed together with its files when the copy is destroyed, so no test sees another test's
    // state.
    QTemporaryDir FDir;
    TSyncAccount FAccount;
    std::unique_ptr<TSimpleCalendarEvents> FNotes;
    std::unique_ptr<TNoteSync> FSync;
};

// Runs openssl in Folder; false when it failed.
bool OpenSsl(const QString& Folder, const QStringList& Arguments)
{
    QProcess Process;
    Process.setWorkingDirectory(Folder);
    Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // openssl is found through PATH and writes its files relative to Folder, the working
    // directory.
    Process.start(QStringLiteral("openssl"), Arguments);
    // True only for a normal exit with code 0 within a minute; a crash or timeout counts as a
    // failure.
    return Process.waitForFinished(60000) && Process.exitStatus() == QProcess::NormalExit &&
           Process.exitCode() == 0;
}

// A certificate authority of the test's own, which nothing trusts, and a server
// certificate for 127.0.0.1 that it signed.
std::optional<TRadicaleServer::TTls> MakeTestCertificates(const QString& Folder)
{
    WriteAll(Folder + "/server.ext",
             "subjectAltName = IP:127.0.0.1\nbasicConstraints = CA:FALSE\n");
    // Three steps: a self-signed authority valid for two days, a key and signing request for the
    // server, then the request signed by the authority with server.ext; && stops at the first
    // failed step.
    const bool Made =
        OpenSsl(Folder, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key",
                         "-out", "ca.pem", "-days", "2", "-subj", "/CN=Zorvell test CA", "-addext",
                         "basicConstraints = critical, CA:TRUE", "-addext",
                         "keyUsage = critical, keyCertSign"}) &&
        OpenSsl(Folder, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out",
                         "server.csr", "-subj", "/CN=127.0.0.1"}) &&
        OpenSsl(Folder,
                {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                 "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext"});
    if (!Made)
        return std::nullopt;
    // The server gets its certificate and key, and CaFile is what the peer and, later, the test
    // trust.
    return TRadicaleServer::TTls{Folder + "/server.pem", Folder + "/server.key",
                                 Folder + "/ca.pem"};
}

} // namespace

// Qt calls init before and cleanup after each test function and each data row, so every case
// starts with an empty calendar called "notes".
class TestNoteSync : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FServerDir;
    // Replaced within some tests by a server with TLS or a Digest front; Account reads its URL, so
    // copies made after the swap talk to the new server.
    std::unique_ptr<TRadicaleServer> FServer;

    TSyncAccount Account() const
    {
        return {FServer->CalendarUrl(), TRadicaleServer::User, TRadicaleServer::Password};
    }

    // The notes on the server by day, and the number of events for each day, read by the
    // other client: a day with two events of notes is a doubled note.
    std::pair<TNotes, std::map<TNoteDay, int>> ServerNotes() const
    {
        // Notes keeps the last description seen for a day, while Counts counts every note event on
        // it, so a doubled note shows up in Counts even when both copies carry the same text.
        TNotes Notes;
        std::map<TNoteDay, int> Counts;
        for (const QJsonValue Value : FServer->Events()) {
            const QJsonObject Event = Value.toObject();
            // Events that are not notes, such as the peer's "phone-1", are left out here.
            if (!Event["uid"].toString().endsWith("@zorvell"))
                continue;
            const QDate Date = QDate::fromString(Event["start"].toString(), Qt::ISODate);
            const TNoteDay Day{Word(Date.year()), Word(Date.month()), Word(Date.day())};
            Notes[Day] = Event["description"].toString();
            ++Counts[Day];
        }
        return {Notes, Counts};
    }

    void VerifyServerHolds(const TNotes& Expected)
    {
        // The map comparison catches lost, extra or changed notes; the loop then catches a day
        // that the server holds as more than one event.
        const auto [Notes, Counts] = ServerNotes();
        QCOMPARE(Notes, Expected);
        for (const auto& [Day, Count] : Counts)
            QVERIFY2(Count == 1, qPrintable(DateText(Day) + " is on the server twice"));
    }

    void PeerEdit(const TNoteDay& Day, const QString& Text)
    {
        // NoteUidOn returns an empty uid when no note event is on that day, and the peer is then
        // asked to edit that empty uid.
        QVERIFY(FServer->Peer({"edit", NoteUidOn(Day), Text}));
    }

    // The seed of the random tests: the date unless ZORVELL_SYNC_SEED reruns another.
    static quint32 Seed()
    {
        // A set ZORVELL_SYNC_SEED reruns that seed; without it the Julian day number is used, so
        // runs on the same day repeat the same random choices.
        const quint32 Seed = qEnvironmentVariableIsSet("ZORVELL_SYNC_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("ZORVELL_SYNC_SEED"))
                                 : quint32(QDate::currentDate().toJulianDay());
        // The seed is printed on every run so that a failure can be reproduced.
        qInfo("seed %u (ZORVELL_SYNC_SEED=%u reruns it)", Seed, Seed);
        return Seed;
    }

    QString NoteUidOn(const TNoteDay& Day) const
    {
        // Returns the first note event on that day, or an empty string when there is none.
        for (const QJsonValue Value : FServer->Events()) {
            const QJsonObject Event = Value.toObject();
            if (Event["start"].toString() == DateText(Day) &&
                Event["uid"].toString().endsWith("@zorvell"))
                return Event["uid"].toString();
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        // Looks for the Debian package paths and fails the whole test case at once, before any
        // server is started, when either package is missing.
        QVERIFY2(QFile::exists("/usr/lib/python3/dist-packages/radicale/__init__.py") &&
                     QFile::exists("/usr/lib/python3/dist-packages/caldav/__init__.py"),
                 "radicale or python3-caldav is missing (scripts/install-deps test)");
    }

    void init()
    {
        FServerDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FServerDir->isValid());
        // Constructed with Basic authentication, no TLS, and ports that were free at the moment of
        // construction.
        FServer = std::make_unique<TRadicaleServer>(FServerDir->path());
        QVERIFY(FServer->Start());
        // Creates the calendar that CalendarUrl points at; without it every sync would find no
        // calendar.
        QVERIFY(FServer->Peer({"mkcalendar"}));
    }

    // Destroying the server stops its processes; the temporary folder remains until the next init
    // replaces it.
    void cleanup() { FServer.reset(); }

    void firstSyncJoinsNotesOfBothSides()
    {
        TCopy Laptop(Account());
        Laptop.Set(Day1, "Dentist");
        Laptop.Set(Day2, "Laptop's plan");
        // The laptop's first sync sends its two notes to a calendar that is still empty.
        QCOMPARE(Laptop.SyncOnce().Kind, TSyncStatus::TKind::Ok);
        QVERIFY(Laptop.Sync().Status().LastSuccess.isValid());

        TCopy Desktop(Account());
        // The desktop's first sync meets the laptop's "Laptop's plan" on the same day; the
        // expected result joins both texts, the local one first.
        Desktop.Set(Day2, "Desktop's plan");
        Desktop.Set(Day3, "New year\n  indented line\n\nafter a blank line");
        QCOMPARE(Desktop.SyncOnce().Kind, TSyncStatus::TKind::Ok);
        // A second laptop sync is needed to bring in the desktop's merged day and its new day.
        QCOMPARE(Laptop.SyncOnce().Kind, TSyncStatus::TKind::Ok);

        const TNotes Expected{{Day1, "Dentist"},
                              {Day2, "Desktop's plan\nLaptop's plan"},
                              {Day3, "New year\n  indented line\n\nafter a blank line"}};
        QCOMPARE(Laptop.All(), Expected);
        QCOMPARE(Desktop.All(), Expected);
        VerifyServerHolds(Expected);
        // Nothing is left to do: more syncs change nothing anywhere.
        QCOMPARE(Desktop.SyncOnce().Kind, TSyncStatus::TKind::Ok);
        QCOMPARE(Laptop.SyncOnce().Kind, TSyncStatus::TKind::Ok);
        QCOMPARE(Laptop.All(), Expected);
        VerifyServerHolds(Expected);
    }

    // Each side starts from the synced "Lunch" and does its part; "-" deletes.
    void changesReachTheOtherSide_data()
    {
        // Each row gives "here" (the local change), "there" (the peer's change) and "result" (the
        // expected text); an empty cell means no change or no note, and "-" means delete.
        QTest::addColumn<QString>("here");
        QTest::addColumn<QString>("there");
        QTest::addColumn<QString>("result");
        // A local edit alone is sent as it stands.
        QTest::newRow("edited here") << "Lunch at 1"
                                     << ""
                                     << "Lunch at 1";
        QTest::newRow("edited on the server") << ""
                                              << "Lunch at 2"
                                              << "Lunch at 2";
        // When both sides edit, the expected note keeps both lines, the local one first.
        QTest::newRow("edited on both sides") << "Lunch at 1"
                                              << "Lunch at 2"
                                              << "Lunch at 1\nLunch at 2";
        QTest::newRow("deleted here") << "-"
                                      << ""
                                      << "";
        QTest::newRow("deleted on the server") << ""
                                               << "-"
                                               << "";
        // An edit on one side wins over a delete on the other, in both directions, so no text is
        // lost.
        QTest::newRow("deleted on the server, edited here") << "Lunch at 1"
                                                            << "-"
                                                            << "Lunch at 1";
        QTest::newRow("deleted here, edited on the server") << "-"
                                                            << "Lunch at 2"
                                                            << "Lunch at 2";
    }

    void changesReachTheOtherSide()
    {
        QFETCH(QString, here);
        QFETCH(QString, there);
        QFETCH(QString, result);
        TCopy Copy(Account());
        Copy.Set(Day1, "Lunch");
        // The untouched day checks that a change on one day leaves the other days alone.
        Copy.Set(Day2, "Untouched");
        QCOMPARE(Copy.SyncOnce().Kind, TSyncStatus::TKind::Ok);

        if (!here.isEmpty())
            Copy.Set(Day1, here == "-" ? QString() : here);
        if (there == "-")
            QVERIFY(FServer->Peer({"delete", NoteUidOn(Day1)}));
        else if (!there.isEmpty())
            PeerEdit(Day1, there);
        QCOMPARE(Copy.SyncOnce().Kind, TSyncStatus::TKind::Ok);

        TNotes Expected{{Day2, "Untouched"}};
        // An empty result means the note on Day1 must be gone on both sides.
        if (!result.isEmpty())
            Expected[Day1] = result;
        QCOMPARE(Copy.All(), Expected);
        VerifyServerHolds(Expected);
    }

    // A phone's all-day entry and a timed event stay on the server as they are and are
    // shown beside the notes, never taken into them, however often the notes sync.
    void eventsOfOthersStayUntouched()
    {
        const QByteArray Timed = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\n"
                                 "BEGIN:VEVENT\r\nUID:phone-2\r\nDTSTAMP:20261201T000000Z\r\n"
                                 "DTSTART:20261216T180000Z\r\nDTEND:20261216T190000Z\r\n"
                                 "SUMMARY:Choir\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        // Two events of another program go in before the copy's first sync: one all-day event and
        // one timed event.
        QVERIFY(FServer->Peer({"put", PhoneEvent}));
        QVERIFY(FServer->Peer({"put", Timed}));
        TCopy Copy(Account());
        Copy.Set(Day1, "Dentist");
        // Three rounds: later syncs, with nothing new to send, must still leave the other events
        // untouched.
        for (int Round = 0; Round < 3; ++Round)
            QCOMPARE(Copy.SyncOnce().Kind, TSyncStatus::TKind::Ok);
        QCOMPARE(Copy.All(), (TNotes{{Day1, "Dentist"}}));
        VerifyServerHolds({{Day1, "Dentist"}});
        QStringList Others;
        for (const QJsonValue Value : FServer->Events())
            if (!Value.toObject()["uid"].toString().endsWith("@zorvell"))
                Others << Value.toObject()["summary"].toString();
        // The other events are expected on the server unchanged and in the order the peer lists
        // them.
        QCOMPARE(Others, (QStringList{"Mum's birthday", "Choir"}));
        // The others file is where the sync keeps the other events next to the notes.
        const QByteArray Shown = ReadAll(Copy.File("ZorvellEvents.others.ics"));
        QVERIFY(Shown.contains("Mum's birthday"));
        QVERIFY(Shown.contains("Choir"));

        // Gone from the server, gone from beside the notes.
        QVERIFY(FServer->Peer({"delete", "phone-2"}));
        QCOMPARE(Copy.SyncOnce().Kind, TSyncStatus::TKind::Ok);
        QVERIFY(!ReadAll(Copy.File("ZorvellEvents.others.ics")).contains("Choir"));
    }

    // The copy of the other events that cannot be saved is told with its file and why.
    void unsavedOtherEventsAreToldWithTheFile()
    {
        QVERIFY(FServer->Peer({"put", PhoneEvent}));
        TCopy Copy(Account());
        const QString Others = Copy.File("ZorvellEvents.others.ics");
        // A directory made at the file's own path keeps the sync from writing the others file
        // there.
        QVERIFY(QDir().mkpath(Others));
        const TSyncStatus Status = Copy.SyncOnce();
        QCOMPARE(Status.Kind, TSyncStatus::TKind::Failed);
        const QString Told =
            QStringLiteral("Cannot save the server's other events to “%1”: ").arg(Others);
        // The message must name the path and then add more than the separator, that is, the
        // reason.
        QVERIFY2(Status.Outcome.startsWith(Told) && Status.Outcome.size() > Told.size() + 1,
                 qPrintable(Status.Outcome));
    }

    // Changes made while the server is away, over restarts, go out when it is back; a
    // sync cut off half way is finished by the next one.
    void serverStoppedDuringASync()
    {
        TCopy Copy(Account());
        TNotes Expected;
        // BeginUpdate and EndUpdate bracket the 200 changes as one update.
        Copy.Notes().BeginUpdate();
        // 200 notes on consecutive days make a sync long enough to stop half way through.
        for (int Index = 0; Index < 200; ++Index) {
            const QDate Date = QDate(2026, 1, 1).addDays(Index);
            const TNoteDay Day{Word(Date.year()), Word(Date.month()), Word(Date.day())};
            Expected[Day] = QStringLiteral("Note %1").arg(Index);
            Copy.Set(Day, Expected[Day]);
        }
        Copy.Notes().EndUpdate();
        Copy.Sync().Sync();
        // Stopped once some notes went out.
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(Copy.File("ZorvellEvents.sync.xml")); },
                                60000));
        // A short wait so that the sync is in the middle of sending when the server stops.
        QTest::qWait(100);
        FServer->Stop();
        // The sync must end with a failure once the server is gone, not hang.
        QVERIFY(QTest::qWaitFor([&] { return !Copy.Sync().Syncing(); }, 60000));
        QCOMPARE(Copy.Sync().Status().Kind, TSyncStatus::TKind::Failed);
        QVERIFY2(Copy.Sync().Status().Outcome.contains("cannot be reached"),
                 qPrintable(Copy.Sync().Status().Outcome));

        // Offline: another change, and a restart.
        Copy.Set(Day1, "Written offline");
        Expected[Day1] = "Written offline";
        // This sync fails as well, and the change written offline must survive it.
        QCOMPARE(Copy.SyncOnce().Kind, TSyncStatus::TKind::Failed);
        // The restart drops the running sync and rebuilds it from the files on disk, as after
        // quitting the program.
        Copy.Restart();
        // The same server object starts again on its port and folder, so the notes that already
        // went out are still there.
        QVERIFY(FServer->Start());
        // The expected notes now include the offline text on Day1, in place of "Note 349" for that
        // day.
        QCOMPARE(Copy.SyncOnce().Kind, TSyncStatus::TKind::Ok);
        QCOMPARE(Copy.All(), Expected);
        VerifyServerHolds(Expected);
    }

    // The server's event changes after the sync listed it: the send is refused (412),
    // and the sync fetches, merges and sends again.
    void changeUnderASendIsMerged()
    {
        TCopy Copy(Account());
        Copy.Set(Day1, "Lunch");
        QCOMPARE(Copy.SyncOnce().Kind, TSyncStatus::TKind::Ok);
        // The peer's edit changes the event and its ETag on the server after the copy last saw it.
        PeerEdit(Day1, "Lunch at 2");
        // A second copy syncs after that change, so its token says "nothing changed"
        // since: given to the first, that one lists nothing and sends over an old ETag.
        TCopy Other(Account());
        QCOMPARE(Other.SyncOnce().Kind, TSyncStatus::TKind::Ok);
        // The copy's state is kept as it is except for the token, which is taken from Other.
        TSyncState State = TSyncState::Read(Copy.File("ZorvellEvents.sync.xml"));
        State.Token = TSyncState::Read(Other.File("ZorvellEvents.sync.xml")).Token;
        QVERIFY(!State.Token.isEmpty());
        // Written back to the copy's file, so the next sync reads the swapped token.
        State.Write(Copy.File("ZorvellEvents.sync.xml"), QString());

        Copy.Set(Day1, "Lunch at 1");
        // The test expects the refused send to be followed by a fetch, a merge and a new send, all
        // within this one sync.
        QCOMPARE(Copy.SyncOnce().Kind, TSyncStatus::TKind::Ok);
        const TNotes Expected{{Day1, "Lunch at 1\nLunch at 2"}};
        QCOMPARE(Copy.All(), Expected);
        VerifyServerHolds(Expected);
    }

    // A sync of 500 changed notes, 50 of them changed on the server too, killed at random
    // moments over and over: the next whole sync leaves both sides equal, every text
    // there once.
    void killedAtAnyMomentLosesAndDoublesNothing()
    {
        QRandomGenerator Random(Seed());
        // Index 0 is the first day of the year, and each later index is the next day.
        const auto DayOf = [](int Index) {
            const QDate Date = QDate(2026, 1, 1).addDays(Index);
            return TNoteDay{Word(Date.year()), Word(Date.month()), Word(Date.day())};
        };
        // Other puts "server 0" to "server 99" on the server before the copy has synced at all.
        TCopy Other(Account());
        Other.Notes().BeginUpdate();
        for (int Index = 0; Index < 100; ++Index)
            Other.Set(DayOf(Index), QStringLiteral("server %1").arg(Index));
        Other.Notes().EndUpdate();
        QCOMPARE(Other.SyncOnce().Kind, TSyncStatus::TKind::Ok);

        TCopy Copy(Account());
        TNotes Expected;
        Copy.Notes().BeginUpdate();
        // Worked example: index 20 is only on the server, so "server 20" is expected; index 70 is
        // on both sides, so "local 70\nserver 70"; index 300 is local only, so "local 300".
        for (int Index = 0; Index < 550; ++Index) {
            const QString Server = QStringLiteral("server %1").arg(Index);
            const QString Local = QStringLiteral("local %1").arg(Index);
            if (Index >= 50)
                Copy.Set(DayOf(Index), Local);
            Expected[DayOf(Index)] = Index < 50    ? Server
                                     : Index < 100 ? Local + u'\n' + Server
                                                   : Local;
        }
        Copy.Notes().EndUpdate();

        // SyncOnce takes the password only from this variable.
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert("ZORVELL_TEST_SYNC_PASSWORD", TRadicaleServer::Password);
        // The folder of the file "x" is the copy's own folder, so the child processes sync Copy's
        // files.
        const QStringList Arguments{QFileInfo(Copy.File("x")).path(),
                                    FServer->CalendarUrl().toString(), TRadicaleServer::User};
        int Kills = 0;
        // Six runs of SyncOnce, each given a random 200 to 2499 ms before it is killed, may end at
        // any point of a sync.
        for (int Round = 0; Round < 6; ++Round) {
            QProcess Sync;
            Sync.setProcessEnvironment(Environment);
            Sync.start(ZORVELL_SYNC_ONCE, Arguments);
            QVERIFY(Sync.waitForStarted());
            // A run that finishes in time is not killed; either way the next round starts from the
            // files it left.
            if (!Sync.waitForFinished(int(Random.bounded(200, 2500)))) {
                Sync.kill();
                ++Kills;
            }
            // Waits for the killed process to exit so that two runs never touch the files at once.
            Sync.waitForFinished();
        }
        qInfo("%d of 6 syncs killed", Kills);
        // The in-process sync has stayed idle; the restart makes it read the files the killed runs
        // left.
        Copy.Restart();
        QCOMPARE(Copy.SyncOnce().Kind, TSyncStatus::TKind::Ok);
        QCOMPARE(Copy.All(), Expected);
        VerifyServerHolds(Expected);
        // Other syncs last to show that the server's final state reaches a second machine too.
        QCOMPARE(Other.SyncOnce().Kind, TSyncStatus::TKind::Ok);
        QCOMPARE(Other.All(), Expected);
    }

    void switchedOffNotesDeleteNothing()
    {
        TCopy Copy(Account());
        Copy.Set(Day1, "Dentist");
        QCOMPARE(Copy.SyncOnce().Kind, TSyncStatus::TKind::Ok);
        // Once the notes are switched off, a sync must fail and not send their absence as
        // deletions.
        Copy.Notes().SetEnabled(false);
        const TSyncStatus Status = Copy.SyncOnce();
        QCOMPARE(Status.Kind, TSyncStatus::TKind::Failed);
        QVERIFY2(Status.Outcome.contains("switched off"), qPrintable(Status.Outcome));
        VerifyServerHolds({{Day1, "Dentist"}});
    }

    void wrongPasswordSaysSo_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong") << "not the secret";
        // An empty password must also be reported as a password problem.
        QTest::newRow("none") << "";
    }

    void wrongPasswordSaysSo()
    {
        QFETCH(QString, password);
        TSyncAccount Wrong = Account();
        Wrong.Password = password;
        TCopy Copy(Wrong);
        Copy.Set(Day1, "Private");
        const TSyncStatus Status = Copy.SyncOnce();
        // NeedsPassword is a kind of its own, not a plain failure, and no success time is set.
        QCOMPARE(Status.Kind, TSyncStatus::TKind::NeedsPassword);
        QVERIFY2(Status.Outcome.contains("password"), qPrintable(Status.Outcome));
        QVERIFY(!Status.LastSuccess.isValid());
        QCOMPARE(Copy.All(), (TNotes{{Day1, "Private"}}));
        // Nothing reached the server, and the local note is kept.
        VerifyServerHolds({});
    }

    // From whatever address the user knows to the calendars there, and a calendar made
    // for the notes that the sync then uses.
    void calendarsAreFound_data()
    {
        QTest::addColumn<QString>("path");
        // Discovery must reach the same calendar whether it starts from the server root, the
        // user's principal or the calendar itself.
        QTest::newRow("the server") << "/";
        QTest::newRow("the user's principal") << "/ann/";
        QTest::newRow("the calendar itself") << "/ann/notes/";
    }

    void calendarsAreFound()
    {
        QFETCH(QString, path);
        QUrl Url = FServer->CalendarUrl();
        Url.setPath(path);
        // The discovery reports through callbacks, which the lambdas below turn into values the
        // test can wait for.
        TCalendarDiscovery Discovery({Url, TRadicaleServer::User, TRadicaleServer::Password});
        std::optional<std::vector<TFoundCalendar>> Found;
        QString Failure;
        Discovery.OnFound = [&](const std::vector<TFoundCalendar>& Calendars) {
            Found = Calendars;
        };
        Discovery.OnFailed = [&](const QString& Message) { Failure = Message; };
        Discovery.Find();
        // QTRY keeps the event loop running until either callback fires or 20 seconds pass.
        QTRY_VERIFY_WITH_TIMEOUT(Found || !Failure.isEmpty(), 20000);
        QVERIFY2(Found, qPrintable(Failure));
        // Only the "notes" calendar made in init exists at this point.
        QCOMPARE(Found->size(), 1u);
        QCOMPARE(Found->front().Url, FServer->CalendarUrl());

        std::optional<TFoundCalendar> Created;
        Discovery.OnCreated = [&](const TFoundCalendar& Calendar) { Created = Calendar; };
        // The new calendar is created where the discovery found the calendars.
        Discovery.Create("Zorvell notes");
        QTRY_VERIFY_WITH_TIMEOUT(Created || !Failure.isEmpty(), 20000);
        QVERIFY2(Created, qPrintable(Failure));
        Found.reset();
        Discovery.Find();
        QTRY_VERIFY_WITH_TIMEOUT(Found || !Failure.isEmpty(), 20000);
        // A second search must list the new calendar beside "notes".
        QCOMPARE(Found->size(), 2u);
        QVERIFY(std::find(Found->begin(), Found->end(), *Created) != Found->end());

        // A sync into the new calendar shows that the URL returned by Create is usable.
        TCopy Copy({Created->Url, TRadicaleServer::User, TRadicaleServer::Password});
        Copy.Set(Day1, "In the new calendar");
        QCOMPARE(Copy.SyncOnce().Kind, TSyncStatus::TKind::Ok);
    }

    void wrongPasswordIsToldByTheDiscoveryToo()
    {
        // The URL is right and the user exists; only the password is wrong.
        TCalendarDiscovery Discovery({FServer->CalendarUrl(), TRadicaleServer::User, "wrong"});
        QString Failure;
        Discovery.OnFailed = [&](const QString& Message) { Failure = Message; };
        Discovery.Find();
        QTRY_VERIFY_WITH_TIMEOUT(!Failure.isEmpty(), 20000);
        QVERIFY2(Failure.contains("password"), qPrintable(Failure));
    }

    // The certificate of a server the system does not trust is refused, and nothing is
    // sent; once the test's own authority is trusted, the same sync goes through.
    void certificatesAreVerified()
    {
        // Certificates and server files go into a subfolder of the folder init made.
        const QString Folder = FServerDir->filePath("tls");
        QVERIFY(QDir().mkpath(Folder));
        const std::optional<TRadicaleServer::TTls> Tls = MakeTestCertificates(Folder);
        QVERIFY2(Tls, "openssl could not make the test's certificates");
        // The new server is built while the old one still runs, so its probes pick other ports;
        // the assignment then stops the old one.
        FServer = std::make_unique<TRadicaleServer>(Folder, Tls);
        QVERIFY(FServer->Start());
        // The peer trusts the test authority through REQUESTS_CA_BUNDLE, so it can create the
        // calendar while the sync still cannot.
        QVERIFY(FServer->Peer({"mkcalendar"}));

        TCopy Copy(Account());
        Copy.Set(Day1, "Private");
        TSyncStatus Status = Copy.SyncOnce();
        QCOMPARE(Status.Kind, TSyncStatus::TKind::Failed);
        QVERIFY2(Status.Outcome.contains("certificate is not trusted"), qPrintable(Status.Outcome));
        // The refused certificate means no note reached the server.
        VerifyServerHolds({});

        const QSslConfiguration Default = QSslConfiguration::defaultConfiguration();
        QSslConfiguration Trusting = Default;
        Trusting.addCaCertificates(Tls->CaFile);
        // Only the default configuration is changed, so the same copy with the same sync must pick
        // up the new trust.
        QSslConfiguration::setDefaultConfiguration(Trusting);
        Status = Copy.SyncOnce();
        // Restored before the checks, so a failing QCOMPARE, which returns at once, cannot leave
        // the test authority trusted for later tests.
        QSslConfiguration::setDefaultConfiguration(Default);
        QCOMPARE(Status.Kind, TSyncStatus::TKind::Ok);
        VerifyServerHolds({{Day1, "Private"}});
    }

    // A server that asks for the password with Digest authentication, Apache's in front
    // of Radicale, takes the right one and refuses a wrong one.
    void digestAuthentication()
    {
        // Apache is needed only here, so its absence fails this test alone.
        QVERIFY2(QFile::exists("/usr/sbin/apache2"),
                 "apache2-bin is missing (scripts/install-deps test)");
        const QString Folder = FServerDir->filePath("digest");
        QVERIFY(QDir().mkpath(Folder));
        // Digest puts Apache in front on a second port, and CalendarUrl then points at that front.
        FServer = std::make_unique<TRadicaleServer>(Folder, std::nullopt,
                                                    TRadicaleServer::TAuthentication::Digest);
        QVERIFY(FServer->Start());
        QVERIFY(FServer->Peer({"mkcalendar"}));

        TCopy Copy(Account());
        Copy.Set(Day1, "Dentist");
        // The right password passes Apache's Digest check, and Radicale takes the user Apache let
        // in.
        QCOMPARE(Copy.SyncOnce().Kind, TSyncStatus::TKind::Ok);
        VerifyServerHolds({{Day1, "Dentist"}});

        TSyncAccount Wrong = Account();
        Wrong.Password = "not the secret";
        TCopy Intruder(Wrong);
        Intruder.Set(Day2, "Intruder");
        // A wrong password is refused by Apache, and the intruder's note must not reach the
        // server.
        QCOMPARE(Intruder.SyncOnce().Kind, TSyncStatus::TKind::NeedsPassword);
        VerifyServerHolds({{Day1, "Dentist"}});
    }

    void plainHttpOnlyToThisComputer_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        // Plain http is allowed only to loopback addresses or localhost; https is allowed to any
        // host.
        QTest::newRow("https") << "https://dav.example.org/ann/notes/" << true;
        QTest::newRow("http to 127.0.0.1") << "http://127.0.0.1:5232/ann/notes/" << true;
        QTest::newRow("http to ::1") << "http://[::1]:5232/ann/notes/" << true;
        QTest::newRow("http to localhost") << "http://localhost:5232/" << true;
        QTest::newRow("http to another host") << "http://dav.example.org/ann/notes/" << false;
        QTest::newRow("http to a LAN address") << "http://192.168.1.2/ann/notes/" << false;
        QTest::newRow("http to a name that looks local")
            << "http://127.0.0.1.evil.example/" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1/" << false;
        // A URL without a host is refused even with https.
        QTest::newRow("no host") << "https:///notes/" << false;
    }

    void plainHttpOnlyToThisComputer()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        // Refusal returns an empty string when the URL is allowed and a message when it is not.
        QCOMPARE(TCalDavClient::Refusal(QUrl(url)).isEmpty(), allowed);
        if (allowed)
            return;
        // The sync refuses before a byte goes out, and says what to do.
        TCopy Copy({QUrl(url), "ann", "secret"});
        const TSyncStatus Status = Copy.SyncOnce();
        QCOMPARE(Status.Kind, TSyncStatus::TKind::Failed);
        // The message must point the user to Preferences.
        QVERIFY2(Status.Outcome.contains("Preferences"), qPrintable(Status.Outcome));
    }

    // Two machines and a phone edit the same few days at random, one machine now and then
    // offline, and sync in random order. Afterwards all three hold the same notes, no day
    // twice, no line doubled, and the last changes of each side are there.
    void randomEditsConverge()
    {
        QRandomGenerator Random(Seed());
        TCopy Laptop(Account());
        TCopy Desktop(Account());
        TCopy* Copies[] = {&Laptop, &Desktop};
        // Only four days, from the 10th to the 13th of December, so the random edits often hit the
        // same day.
        const auto DayOf = [](int Index) { return TNoteDay{2026, 12, Word(10 + Index)}; };
        // Two rounds of both copies, so a change that one copy sends in the first round reaches
        // the other in the second; the first failed sync stops it and yields false.
        const auto SyncAll = [&] {
            for (int Round = 0; Round < 2; ++Round)
                for (TCopy* Copy : Copies)
                    if (Copy->SyncOnce().Kind != TSyncStatus::TKind::Ok)
                        return false;
            return true;
        };
        // Every change writes a text of its own, so a text that comes back twice is
        // a change taken in twice.
        for (int Round = 0; Round < 12; ++Round) {
            // Each side sets one random day to a text of its own, such as "r3 side 1", or, with a
            // chance of one in five, clears it.
            for (int Side = 0; Side < 2; ++Side) {
                TCopy& Copy = *Copies[Side];
                const TNoteDay Day = DayOf(Random.bounded(4));
                Copy.Set(Day, Random.bounded(5) == 0
                                  ? QString()
                                  : QStringLiteral("r%1 side %2").arg(Round).arg(Side));
                // Now and then offline this round.
                if (Random.bounded(3) != 0)
                    QCOMPARE(Copy.SyncOnce().Kind, TSyncStatus::TKind::Ok);
                // One time in four the copy restarts, rebuilding its sync from the files on disk.
                if (Random.bounded(4) == 0)
                    Copy.Restart();
            }
            const TNoteDay PhoneDay = DayOf(Random.bounded(4));
            // The phone only touches days that already hold a note event: one time in four it
            // deletes it, otherwise it writes its own text such as "r3 phone".
            if (const QString Uid = NoteUidOn(PhoneDay); !Uid.isEmpty()) {
                if (Random.bounded(4) == 0)
                    QVERIFY(FServer->Peer({"delete", Uid}));
                else
                    PeerEdit(PhoneDay, QStringLiteral("r%1 phone").arg(Round));
            }
        }
        QVERIFY(SyncAll());
        // After the full syncs both machines must hold the same notes.
        QCOMPARE(Desktop.All(), Laptop.All());
        // A last change on each side, on different days, must survive the final syncs unchanged.
        Laptop.Set(DayOf(0), "last of the laptop");
        Desktop.Set(DayOf(1), "last of the desktop");
        QVERIFY(SyncAll());

        const TNotes Final = Laptop.All();
        QCOMPARE(Desktop.All(), Final);
        VerifyServerHolds(Final);
        QCOMPARE(Final.at(DayOf(0)), "last of the laptop");
        QCOMPARE(Final.at(DayOf(1)), "last of the desktop");
        for (const auto& [Day, Text] : Final) {
            // Every text written is distinct, so a line that appears twice in a day's note is a
            // change taken in twice.
            const QStringList Lines = Text.split(u'\n');
            QVERIFY2(QSet<QString>(Lines.begin(), Lines.end()).size() == Lines.size(),
                     qPrintable(DateText(Day) + " holds a line twice: " + Text));
        }
    }
};

// Runs the tests without a GUI application, since only networking and processes are used.
QTEST_GUILESS_MAIN(TestNoteSync)
#include "tst_NoteSync.moc"
