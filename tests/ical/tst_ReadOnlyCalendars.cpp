#include "ical/ReadOnlyCalendars.h"
#include "tests/TestFiles.h"
#include "tests/ical/PeerPython.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <ctime>

namespace {

QByteArray Calendar(const QByteArray& Events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Holidays//EN\r\n" + Events +
           "END:VCALENDAR\r\n";
}

QByteArray Event(const QByteArray& Lines)
{
    return "BEGIN:VEVENT\r\n" + Lines + "END:VEVENT\r\n";
}

const QByteArray Holidays = Calendar(
    Event("DTSTART;VALUE=DATE:20261225\r\nSUMMARY:Christmas Day\r\n"
          "RRULE:FREQ=YEARLY\r\n") +
    Event("DTSTART;VALUE=DATE:20261224\r\nDTEND;VALUE=DATE:20270102\r\nSUMMARY:School holidays\r\n"
          "DESCRIPTION:All schools closed\r\n") +
    Event("DTSTART;VALUE=DATE:20261201\r\nSUMMARY:Market\r\n") +
    Event("DTSTART:20261201T233000Z\r\nSUMMARY:Late concert\r\n") + Event("SUMMARY:Whenever\r\n"));

const QByteArray Birthdays =
    Calendar(Event("DTSTART;VALUE=DATE:19801225\r\nSUMMARY:Anna\r\nRRULE:FREQ=YEARLY\r\n"));

// Adds, changes or removes an event in a calendar folder through vdirsyncer's own
// storage code, the way a sync writes it.
void WriteWithVdirsyncer(const QString& Folder, const char* Action, const QByteArray& Text)
{
    static const QString Script = QStringLiteral(R"(
import asyncio, sys
from vdirsyncer.storage.filesystem import FilesystemStorage
from vdirsyncer.vobject import Item

async def write(folder, action, text):
    storage = FilesystemStorage(folder, '.ics')
    item = Item(text)
    if action == 'upload':
        await storage.upload(item)
        return
    async for href, etag in storage.list():
        found, _ = await storage.get(href)
        if found.ident == item.ident:
            if action == 'update':
                await storage.update(href, item, etag)
            else:
                await storage.delete(href, etag)
            return
    sys.exit('no such event')

asyncio.run(write(*sys.argv[1:]))
)");
    QVERIFY(RunPeerPython(Script, {Folder, QString::fromUtf8(Action), QString::fromUtf8(Text)}));
}

QByteArray FolderEvent(const QByteArray& Uid, const QByteArray& Start, const QByteArray& Summary)
{
    return Calendar(Event("UID:" + Uid + "\r\nDTSTAMP:20261201T000000Z\r\nDTSTART" + Start +
                          "\r\nSUMMARY:" + Summary + "\r\n"));
}

} // namespace

class TestReadOnlyCalendars : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(FFolder.isValid());
        // One hour ahead of UTC in winter, from a rule: no zone files needed.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
    }

    void init()
    {
        FHolidays = FFolder.filePath(QStringLiteral("holidays.ics"));
        FBirthdays = FFolder.filePath(QStringLiteral("birthdays.ics"));
        WriteAll(FHolidays, Holidays);
        WriteAll(FBirthdays, Birthdays);
    }

    // Days of every kind of event, file by file; a day without any shows nothing.
    void daysAndSummaries()
    {
        TReadOnlyCalendars Calendars;
        Calendars.SetFiles({FHolidays, FBirthdays});
        QCOMPARE(Calendars.Summaries(2026, 12, 25),
                 QStringList({"Christmas Day", "School holidays", "Anna"}));
        QCOMPARE(Calendars.Summaries(2026, 12, 24), QStringList({"School holidays"}));
        // The end date of a whole-day event is the first day after it, also in the next month.
        QVERIFY(Calendars.HasEvents(2027, 1, 1));
        QVERIFY(!Calendars.HasEvents(2027, 1, 2));
        QCOMPARE(Calendars.Summaries(2026, 12, 31), QStringList({"School holidays"}));
        // Yearly rules, long before and long after.
        QCOMPARE(Calendars.Summaries(1990, 12, 25), QStringList({"Anna"}));
        QCOMPARE(Calendars.Summaries(2040, 12, 25), QStringList({"Christmas Day", "Anna"}));
        // 23:30 UTC is already the next day here.
        QCOMPARE(Calendars.Summaries(2026, 12, 1), QStringList({"Market"}));
        QCOMPARE(Calendars.Summaries(2026, 12, 2), QStringList({"Late concert"}));
        QVERIFY(!Calendars.HasEvents(2026, 12, 3));
        QVERIFY(!Calendars.HasEvents(2026, 11, 30));
        Calendars.SetFiles({});
        QVERIFY(!Calendars.HasEvents(2026, 12, 25));
    }

    // Nothing is read before the first lookup; a broken file is told once, by name
    // and reason, and the others still show; no file is ever written.
    void brokenFileToldOnceAndFilesNeverWritten()
    {
        const QString Broken = FFolder.filePath(QStringLiteral("broken.ics"));
        WriteAll(Broken, "this is not a calendar");
        const QString Missing = FFolder.filePath(QStringLiteral("missing.ics"));
        TReadOnlyCalendars Calendars;
        QStringList Told;
        Calendars.OnBrokenFile = [&](const QString& Message) { Told << Message; };
        const QDateTime Written = QFileInfo(FHolidays).lastModified();
        Calendars.SetFiles({Broken, FHolidays, Missing});
        QVERIFY(Told.isEmpty());
        QCOMPARE(Calendars.Summaries(2026, 12, 25),
                 QStringList({"Christmas Day", "School holidays"}));
        for (Word Month = 1; Month <= 12; ++Month)
            Calendars.HasEvents(2027, Month, 1);
        QCOMPARE(Told, QStringList({QStringLiteral("Cannot read the calendar “%1”: it is not an "
                                                   "iCalendar file.")
                                        .arg(Broken),
                                    QStringLiteral("Cannot read the calendar “%1”: No such file "
                                                   "or directory")
                                        .arg(Missing)}));
        QCOMPARE(ReadAll(FHolidays), Holidays);
        QCOMPARE(QFileInfo(FHolidays).lastModified(), Written);
        QVERIFY(!QFile::exists(Missing));
    }

    // A file changed on disk is read again, also after an editor replaced it by renaming.
    void followsChangesOnDisk()
    {
        TReadOnlyCalendars Calendars;
        int Changes = 0;
        Calendars.OnChange = [&](TReadOnlyCalendars*) { ++Changes; };
        Calendars.SetFiles({FBirthdays});
        QCOMPARE(Changes, 1);
        QVERIFY(Calendars.HasEvents(2026, 12, 25));

        WriteAll(FBirthdays, Calendar(Event("DTSTART;VALUE=DATE:20261224\r\nSUMMARY:Ben\r\n")));
        QTRY_COMPARE(Changes, 2);
        QVERIFY(!Calendars.HasEvents(2026, 12, 25));
        QCOMPARE(Calendars.Summaries(2026, 12, 24), QStringList({"Ben"}));

        const QString Replacement = FFolder.filePath(QStringLiteral("new.ics"));
        WriteAll(Replacement, Calendar(Event("DTSTART;VALUE=DATE:20261223\r\nSUMMARY:Cleo\r\n")));
        QVERIFY(QFile::remove(FBirthdays));
        QVERIFY(QFile::rename(Replacement, FBirthdays));
        QTRY_VERIFY(Calendars.HasEvents(2026, 12, 23));
        const int AfterRename = Changes;
        WriteAll(FBirthdays, Calendar(Event("DTSTART;VALUE=DATE:20261222\r\nSUMMARY:Dan\r\n")));
        QTRY_VERIFY(Changes > AfterRename);
        QCOMPARE(Calendars.Summaries(2026, 12, 22), QStringList({"Dan"}));
    }

    // A file missing at start, made, deleted and written anew, also by a rename over
    // it, is followed through its folder; only the first reading that failed is told.
    void followsTheFileThroughItsFolder()
    {
        const QString Path = FFolder.filePath(QStringLiteral("later.ics"));
        TReadOnlyCalendars Calendars;
        QStringList Told;
        Calendars.OnBrokenFile = [&](const QString& Message) { Told << Message; };
        Calendars.SetFiles({Path});
        QVERIFY(!Calendars.HasEvents(2026, 12, 20));
        QCOMPARE(Told.size(), 1);

        WriteAll(Path, Calendar(Event("DTSTART;VALUE=DATE:20261220\r\nSUMMARY:Made\r\n")));
        QTRY_COMPARE(Calendars.Summaries(2026, 12, 20), QStringList({"Made"}));
        QVERIFY(QFile::remove(Path));
        QTRY_VERIFY(!Calendars.HasEvents(2026, 12, 20));
        WriteAll(Path, Calendar(Event("DTSTART;VALUE=DATE:20261221\r\nSUMMARY:Anew\r\n")));
        QTRY_COMPARE(Calendars.Summaries(2026, 12, 21), QStringList({"Anew"}));

        const QString Temporary = FFolder.filePath(QStringLiteral("later.ics.tmp"));
        WriteAll(Temporary, Calendar(Event("DTSTART;VALUE=DATE:20261222\r\nSUMMARY:Renamed\r\n")));
        QVERIFY(::rename(QFile::encodeName(Temporary).constData(),
                         QFile::encodeName(Path).constData()) == 0);
        QTRY_COMPARE(Calendars.Summaries(2026, 12, 22), QStringList({"Renamed"}));
        QVERIFY(!Calendars.HasEvents(2026, 12, 21));
        QCOMPARE(Told.size(), 1);
    }

    // A large file is read off the GUI thread: the lookups answer at once, without its
    // days, and OnChange tells when they are in.
    void largeFileReadOffTheGuiThread()
    {
        QByteArray Events;
        for (int Index = 0; Index < 5000; ++Index)
            Events +=
                Event("DTSTART;VALUE=DATE:20261224\r\nSUMMARY:Event " + QByteArray::number(Index) +
                      "\r\nDESCRIPTION:" + QByteArray(40, 'x') + "\r\n");
        const QString Large = FFolder.filePath(QStringLiteral("large.ics"));
        WriteAll(Large, Calendar(Events));
        QVERIFY(QFileInfo(Large).size() > 300 * 1024);
        TReadOnlyCalendars Calendars;
        int Changes = 0;
        Calendars.OnChange = [&](TReadOnlyCalendars*) { ++Changes; };
        Calendars.SetFiles({Large, FBirthdays});
        QCOMPARE(Calendars.Summaries(2026, 12, 25), QStringList({"Anna"}));
        QVERIFY(!Calendars.HasEvents(2026, 12, 24));
        QTRY_VERIFY(Changes > 1);
        QCOMPARE(Calendars.Summaries(2026, 12, 24).size(), 5000);
        QCOMPARE(Calendars.Summaries(2026, 12, 24).front(), QStringLiteral("Event 0"));
    }

    // A folder of one file per event, as vdirsyncer keeps it: events added, changed and
    // removed by it while the calendars run are followed; files that are not calendar
    // files of the folder are left out.
    void followsACalendarFolder()
    {
        const QString Folder = FFolder.filePath(QStringLiteral("vdir"));
        QVERIFY(QDir().mkpath(Folder));
        WriteWithVdirsyncer(Folder, "upload", FolderEvent("choir", ":20261220T180000", "Choir"));
        WriteWithVdirsyncer(
            Folder, "upload",
            FolderEvent("fair", ";VALUE=DATE:20261221\r\nDTEND;VALUE=DATE:20261224", "Fair"));
        WriteAll(FFolder.filePath(QStringLiteral("vdir/.hidden.ics")),
                 FolderEvent("hidden", ";VALUE=DATE:20261201", "Hidden"));
        WriteAll(FFolder.filePath(QStringLiteral("vdir/notes.txt")),
                 FolderEvent("text", ";VALUE=DATE:20261201", "Text"));
        WriteAll(FFolder.filePath(QStringLiteral("vdir/broken.ics")), "not a calendar");
        QVERIFY(QDir(Folder).mkdir(QStringLiteral("other.ics")));
        // The name a sync gives the calendar, else the folder's.
        WriteAll(FFolder.filePath(QStringLiteral("vdir/displayname")), "Family\n");

        TReadOnlyCalendars Calendars;
        QStringList Told;
        Calendars.OnBrokenFile = [&](const QString& Message) { Told << Message; };
        Calendars.SetFiles({Folder + QLatin1Char('/'), FBirthdays});
        QCOMPARE(Calendars.Summaries(2026, 12, 20), QStringList({"Choir"}));
        QCOMPARE(Calendars.DayEvents(2026, 12, 20).front().Name, QStringLiteral("Family"));
        QCOMPARE(Calendars.Summaries(2026, 12, 23), QStringList({"Fair"}));
        QCOMPARE(Calendars.Summaries(2026, 12, 25), QStringList({"Anna"}));
        QVERIFY(!Calendars.HasEvents(2026, 12, 1));

        WriteWithVdirsyncer(Folder, "upload",
                            FolderEvent("market", ";VALUE=DATE:20261202", "Market"));
        QTRY_COMPARE(Calendars.Summaries(2026, 12, 2), QStringList({"Market"}));
        WriteWithVdirsyncer(Folder, "update", FolderEvent("choir", ":20261219T180000", "Choir"));
        QTRY_VERIFY(!Calendars.HasEvents(2026, 12, 20));
        QCOMPARE(Calendars.Summaries(2026, 12, 19), QStringList({"Choir"}));
        WriteWithVdirsyncer(Folder, "delete", FolderEvent("fair", ";VALUE=DATE:20261221", "Fair"));
        QTRY_VERIFY(!Calendars.HasEvents(2026, 12, 23));
        QCOMPARE(Calendars.Summaries(2026, 12, 2), QStringList({"Market"}));
        QCOMPARE(Calendars.Summaries(2026, 12, 19), QStringList({"Choir"}));

        // The folder removed and made anew is followed through the folder holding it.
        QVERIFY(QDir(Folder).removeRecursively());
        QTRY_VERIFY(!Calendars.HasEvents(2026, 12, 19));
        QVERIFY(QDir().mkpath(Folder));
        WriteWithVdirsyncer(Folder, "upload", FolderEvent("choir", ":20261218T180000", "Choir"));
        QTRY_COMPARE(Calendars.Summaries(2026, 12, 18), QStringList({"Choir"}));
        QCOMPARE(Told, QStringList());
    }

    // Files past the folder's bounds are not read: the first ones show, and the cut is
    // told once.
    void calendarFolderBounded()
    {
        const QString Folder = FFolder.filePath(QStringLiteral("bounded"));
        QVERIFY(QDir().mkpath(Folder));
        WriteAll(Folder + QStringLiteral("/a.ics"),
                 FolderEvent("a", ";VALUE=DATE:20261205", "First"));
        // Sparse: the size is there without the bytes.
        QFile Large(Folder + QStringLiteral("/b.ics"));
        QVERIFY(Large.open(QIODevice::WriteOnly));
        QVERIFY(Large.resize(MaxCalendarFileSize));
        Large.close();
        WriteAll(Folder + QStringLiteral("/c.ics"),
                 FolderEvent("c", ";VALUE=DATE:20261206", "Third"));

        TReadOnlyCalendars Calendars;
        QStringList Told;
        Calendars.OnBrokenFile = [&](const QString& Message) { Told << Message; };
        Calendars.SetFiles({Folder});
        QCOMPARE(Calendars.Summaries(2026, 12, 5), QStringList({"First"}));
        QVERIFY(!Calendars.HasEvents(2026, 12, 6));
        const QStringList Expected = {
            QStringLiteral("Cannot read the calendar “%1”: it holds more than 20000 files or "
                           "64 MB; only the first of them are shown.")
                .arg(Folder)};
        QCOMPARE(Told, Expected);
        // Written anew and renamed into place, the way calendar folders are written.
        WriteAll(Folder + QStringLiteral("/.a.ics.new"),
                 FolderEvent("a", ";VALUE=DATE:20261207", "First"));
        QVERIFY(QFile::remove(Folder + QStringLiteral("/a.ics")));
        QVERIFY(QFile::rename(Folder + QStringLiteral("/.a.ics.new"),
                              Folder + QStringLiteral("/a.ics")));
        QTRY_VERIFY(Calendars.HasEvents(2026, 12, 7));
        QCOMPARE(Told, Expected);
    }

private:
    QTemporaryDir FFolder;
    QString FHolidays;
    QString FBirthdays;
};

QTEST_GUILESS_MAIN(TestReadOnlyCalendars)
#include "tst_ReadOnlyCalendars.moc"
