/*
 * Moves notes between TSimpleCalendarEvents notes files and iCalendar text in both directions and
 * checks the results. Exports are read back by python3-icalendar through ReadEvents, and a
 * calendar that library writes through WriteEvents is imported. Round trips are compared with the
 * notes file they started from. Every test opens its notes through OpenNotes in FFolder, which
 * init empties of files before each test, so names such as notes.xml start fresh. The process runs
 * under a fixed central-European TZ rule and imports use the fixed FToday, so times and the window
 * of endless rules depend neither on the machine nor on the date.
 */
#include "core/SimpleCalEvents.h"
#include "ical/ICalendarTransfer.h"
#include "tests/TestFiles.h"
#include "tests/ical/PeerPython.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QUuid>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

// Each VEVENT as python3-icalendar reads it.
const char* const ReadEvents = R"(
import icalendar, json, sys
from datetime import date
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
out = {'prodid': str(cal['PRODID']), 'version': str(cal['VERSION']), 'events': []}
for ev in cal.walk('VEVENT'):
    out['events'].append({'uid': str(ev['UID']), 'start': ev.decoded('DTSTART').isoformat(),
        'allday': type(ev.decoded('DTSTART')) is date, 'stamp': 'DTSTAMP' in ev,
        'summary': str(ev['SUMMARY']), 'description': str(ev['DESCRIPTION'])})
print(json.dumps(out))
)";

// A calendar as another program writes it: a zone of its own five hours ahead of
// UTC, a UTC time, a weekly rule with an exception, an endless weekly rule, a
// holiday over several days, an event without a start and one without text.
const char* const WriteEvents = R"(
import icalendar, pytz, sys
from datetime import date, datetime, timedelta
cal = icalendar.Calendar()
cal.add('prodid', '-//Other//Program//EN')
cal.add('version', '2.0')
tz = icalendar.Timezone()
tz.add('tzid', 'Test/Plus5')
std = icalendar.TimezoneStandard()
std.add('dtstart', datetime(1970, 1, 1))
std.add('tzoffsetfrom', timedelta(hours=5))
std.add('tzoffsetto', timedelta(hours=5))
std.add('tzname', 'PL5')
tz.add_component(std)
cal.add_component(tz)
def event(summary, start, **more):
    ev = icalendar.Event()
    if summary is not None:
        ev.add('summary', summary)
    if start is not None:
        ev.add('dtstart', start)
    for key, value in more.items():
        ev.add(key, value)
    cal.add_component(ev)
    return ev
ev = event('Call "Ana", Tokyo', datetime(2026, 12, 10, 2, 30))
ev['DTSTART'].params['TZID'] = 'Test/Plus5'
event('Late train', datetime(2026, 12, 9, 23, 30, tzinfo=pytz.utc))
ev = event('Choir', date(2026, 12, 1), description='Bring the scores',
           rrule={'freq': 'weekly', 'count': 4})
ev.add('exdate', date(2026, 12, 15))
event('Bins', date(2000, 1, 4), rrule={'freq': 'weekly'})
event('Holidays', date(2026, 12, 24), dtend=date(2026, 12, 27))
event('No start', None)
event(None, date(2026, 12, 2))
open(sys.argv[1], 'wb').write(cal.to_ical())
)";

} // namespace

class TestICalendarTransfer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void exportReadsBackInAnotherReader();
    void uidsStayAndDifferBetweenNotesFiles();
    void exportThenImportGivesTheSameFile();
    void exportThenImportIsTheIdentity_data();
    void exportThenImportIsTheIdentity();
    void summaryAndDescriptionMakeTheNote_data();
    void summaryAndDescriptionMakeTheNote();
    void damageIsSkippedAndCounted_data();
    void damageIsSkippedAndCounted();
    void importFromAnotherProgram();
    void importAddsBelowAndOnlyOnce();
    void importFindsTextOfSeveralLinesAsWholeLines_data();
    void importFindsTextOfSeveralLinesAsWholeLines();
    void badInputChangesNothing_data();
    void badInputChangesNothing();

private:
    void OpenNotes(TSimpleCalendarEvents& Events, const QString& Name);

    QTemporaryDir FFolder;
    // Reference day for every ImportText here: 15 December 2026, a Tuesday and the day the Choir
    // rule excludes.
    const QDate FToday{2026, 12, 15};
};

void TestICalendarTransfer::initTestCase()
{
    QVERIFY(FFolder.isValid());
    // Central Europe, winter: one hour ahead of UTC; a rule, so no zone files are needed.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // tzset makes the C library read TZ now. In the POSIX rule the offset is written
    // west-positive, so -1 is an hour east. Summer time runs from the last Sunday of March (02:00
    // by default) to the last Sunday of October at 03:00.
    tzset();
    QVERIFY2(RunPeerPython(QStringLiteral("import icalendar"), {}).has_value(),
             "python3-icalendar is missing (scripts/install-deps test)");
}

void TestICalendarTransfer::init()
{
    // Only files are removed. The tests reuse names such as notes.xml, so a leftover from an
    // earlier test would be loaded as notes.
    for (const QString& Name : QDir(FFolder.path()).entryList(QDir::Files))
        QFile::remove(FFolder.filePath(Name));
}

// Points Events at a file in FFolder and enables it; every test calls this before setting or
// importing any note.
void TestICalendarTransfer::OpenNotes(TSimpleCalendarEvents& Events, const QString& Name)
{
    Events.SetFileName(FFolder.filePath(Name));
    Events.SetEnabled(true);
}

// Notes with markup, quotes, iCalendar's own separators, several lines and
// non-ASCII text come out whole, one all-day event per note.
void TestICalendarTransfer::exportReadsBackInAnotherReader()
{
    TSimpleCalendarEvents Events;
    OpenNotes(Events, QStringLiteral("notes.xml"));
    // A single line, so it is its own summary. The trailing backslash, the semicolon and the comma
    // are all characters that iCalendar text escapes.
    const QString Markup =
        QStringLiteral("<b>Party</b> & \"cake\" at Bob's; bring chairs, plates\\");
    const QString Lines = QStringLiteral("Zoë's birthday — 東京\n\tline two\n\nline four");
    // 40 times "Ärger " trimmed is 239 characters, more than one 75-octet iCalendar line, so it
    // has to be folded, with two-byte letters near the folds.
    const QString Long = QString(QStringLiteral("Ärger ")).repeated(40).trimmed();
    // Starts with an empty line and a line of spaces only.
    const QString Blank = QStringLiteral("\n  \n   Indented title\nbody");
    Events.SetEventText(2008, 11, 15, Markup);
    Events.SetEventText(2026, 1, 1, Lines);
    // Year 1 is the lowest year; its date is written with four digits, as 00010101.
    Events.SetEventText(1, 1, 1, Long);
    Events.SetEventText(2027, 2, 3, Blank);

    const QString File = FFolder.filePath(QStringLiteral("out.ics"));
    // Returns the number of events written, one per note.
    QCOMPARE(TICalendarTransfer::ExportFile(Events, File), 4);
    // The export gives the notes file an id attribute, a UUID, which goes into every UID.
    const QString Id = Events.FileAttribute("id");
    QVERIFY2(!QUuid::fromString(Id).isNull(), qPrintable(Id));
    const QByteArray Text = ReadAll(File);
    // Checked on the raw text: an all-day event carries VALUE=DATE with the day alone, and the
    // line ends in CRLF.
    QVERIFY(Text.contains("DTSTART;VALUE=DATE:20081115\r\n"));
    const QJsonObject Read =
        QJsonDocument::fromJson(RunPeerPython(ReadEvents, {File}).value_or("")).object();
    QCOMPARE(Read[QStringLiteral("prodid")].toString(), QStringLiteral("-//Tolvane//Zorvell//EN"));
    QCOMPARE(Read[QStringLiteral("version")].toString(), QStringLiteral("2.0"));
    const QJsonArray Found = Read[QStringLiteral("events")].toArray();
    QCOMPARE(Found.size(), 4);
    // The summary is the first line that is not blank: what other programs show.
    const struct
    {
        QString Start, Day, Summary, Description;
    } Expected[] = {
        {"2008-11-15", "20081115", Markup, Markup},
        {"2026-01-01", "20260101", QStringLiteral("Zoë's birthday — 東京"), Lines},
        {"0001-01-01", "00010101", Long, Long},
        {"2027-02-03", "20270203", QStringLiteral("Indented title"), Blank},
    };
    // Events come out in the order the notes were set, not by date, so Found[Index] matches
    // Expected[Index].
    for (int Index = 0; Index < 4; ++Index) {
        const QJsonObject Event = Found[Index].toObject();
        QCOMPARE(Event[QStringLiteral("start")].toString(), Expected[Index].Start);
        QVERIFY(Event[QStringLiteral("allday")].toBool());
        QVERIFY(Event[QStringLiteral("stamp")].toBool());
        // A UID is the day in basic form, a dash, the notes file's id and a fixed suffix, so each
        // day of one notes file has one UID.
        QCOMPARE(Event[QStringLiteral("uid")].toString(),
                 QStringLiteral("%1-%2@zorvell").arg(Expected[Index].Day, Id));
        QCOMPARE(Event[QStringLiteral("summary")].toString(), Expected[Index].Summary);
        QCOMPARE(Event[QStringLiteral("description")].toString(), Expected[Index].Description);
    }
}

// The identifier is made once, kept in the notes file through its saves and used
// in every UID; another notes file has another one.
void TestICalendarTransfer::uidsStayAndDifferBetweenNotesFiles()
{
    // Collects the value of each UID line; trimmed() drops the CR left behind by splitting CRLF
    // lines on LF.
    const auto Uids = [](const QByteArray& Text) {
        QStringList Found;
        for (const QByteArray& Line : Text.split('\n'))
            if (Line.startsWith("UID:"))
                Found << QString::fromUtf8(Line.mid(4).trimmed());
        return Found;
    };
    // A fixed stamp, so ExportText's output depends only on the notes and the id.
    const QDateTime Stamp(QDate(2026, 12, 1), QTime(8, 0), QTimeZone::utc());
    QStringList First;
    {
        // Events is destroyed at the end of this block, so Again below sees only what was saved to
        // mine.xml.
        TSimpleCalendarEvents Events;
        OpenNotes(Events, QStringLiteral("mine.xml"));
        Events.SetEventText(2026, 12, 24, QStringLiteral("Carols"));
        // The first export makes the id and stores it in mine.xml.
        QCOMPARE(TICalendarTransfer::ExportFile(Events, FFolder.filePath("1.ics")), 1);
        First = Uids(ReadAll(FFolder.filePath("1.ics")));
        QCOMPARE(First.size(), 1);
        QVERIFY(First.front().startsWith(QStringLiteral("20261224-")));
        // A later change saves the file again, identifier and all.
        Events.SetEventText(2026, 12, 25, QStringLiteral("Lunch"));
    }
    TSimpleCalendarEvents Again;
    OpenNotes(Again, QStringLiteral("mine.xml"));
    // NotesFileId reads the id that the reopened file kept; the UID from the first export must
    // contain it.
    const QString Id = TICalendarTransfer::NotesFileId(Again);
    QCOMPARE(First.front(), QStringLiteral("20261224-%1@zorvell").arg(Id));
    // Exported again with that id, the first day keeps its UID and the new day gets one of the
    // same form, in the order the notes were set.
    QCOMPARE(Uids(TICalendarTransfer::ExportText(Again, Stamp, Id)),
             QStringList({First.front(), QStringLiteral("20261225-%1@zorvell").arg(Id)}));

    TSimpleCalendarEvents Other;
    OpenNotes(Other, QStringLiteral("yours.xml"));
    Other.SetEventText(2026, 12, 24, QStringLiteral("Carols"));
    // yours.xml was never exported, yet it gets an id of its own, different from that of mine.xml.
    const QString OtherId = TICalendarTransfer::NotesFileId(Other);
    QVERIFY(OtherId != Id);
    QCOMPARE(Uids(TICalendarTransfer::ExportText(Other, Stamp, OtherId)),
             QStringList({QStringLiteral("20261224-%1@zorvell").arg(OtherId)}));
}

void TestICalendarTransfer::exportThenImportGivesTheSameFile()
{
    TSimpleCalendarEvents Source;
    OpenNotes(Source, QStringLiteral("source.xml"));
    // Not in date order: the file keeps the order the notes were made in.
    Source.SetEventText(2027, 3, 2, QStringLiteral("Dentist\r\nat 9"));
    Source.SetEventText(2008, 11, 15, QStringLiteral("<i>Zoë</i>; \"a, b\""));
    Source.SetEventText(2027, 3, 1, QStringLiteral("\nstarts with an empty line"));
    Source.SetEventText(1999, 12, 31, QStringLiteral("Party"));
    const QString Ics = FFolder.filePath(QStringLiteral("notes.ics"));
    QCOMPARE(TICalendarTransfer::ExportFile(Source, Ics), 4);

    TSimpleCalendarEvents Target;
    OpenNotes(Target, QStringLiteral("target.xml"));
    // ImportFile reads the .ics from disk; the target is empty, so every event becomes a new note.
    const TICalendarImportResult Result = TICalendarTransfer::ImportFile(Target, Ics);
    QCOMPARE(Result.NotesAdded, 4);
    // The count of notes and the name given to Report make up the message; a count of 4 takes the
    // plural.
    QCOMPARE(Result.Report(QStringLiteral("n.ics")), QStringLiteral("4 notes added from “n.ics”."));
    // The same file but for the identifier the export gave the source.
    const QByteArray Original =
        ReadAll(FFolder.filePath(QStringLiteral("source.xml")))
            .replace(" id=\"" + Source.FileAttribute("id").toUtf8() + '"', "");
    // Compared byte for byte, so the order of the notes, their line breaks and their escaping in
    // the XML all match the source. The id attribute is cut out of the source because the export
    // added it there, and the import adds none to the target.
    QCOMPARE(ReadAll(FFolder.filePath(QStringLiteral("target.xml"))), Original);

    // A second import finds every text in place and changes nothing.
    const TICalendarImportResult Again = TICalendarTransfer::ImportFile(Target, Ics);
    // Each event's text is found whole in its day's note, so none is added again and each counts
    // once in AlreadyThere.
    QCOMPARE(Again.NotesAdded, 0);
    QCOMPARE(Again.AlreadyThere, 4);
    // The notes file is not rewritten differently either.
    QCOMPARE(ReadAll(FFolder.filePath(QStringLiteral("target.xml"))), Original);
}

void TestICalendarTransfer::importFromAnotherProgram()
{
    const QString Ics = FFolder.filePath(QStringLiteral("other.ics"));
    // Writes the calendar described in WriteEvents to Ics.
    QVERIFY(RunPeerPython(WriteEvents, {Ics}).has_value());
    TSimpleCalendarEvents Events;
    OpenNotes(Events, QStringLiteral("notes.xml"));
    const TICalendarImportResult Result =
        TICalendarTransfer::ImportText(Events, ReadAll(Ics), QStringLiteral("other.ics"), FToday);

    // 02:30 at UTC+5 is 22:30 the evening before here; 23:30 UTC is past midnight here.
    QCOMPARE(Events.GetEventText(2026, 12, 9), QStringLiteral("22:30 Call \"Ana\", Tokyo"));
    // Timed events get their start as HH:MM before the summary, and the summary's quotes and comma
    // come through unescaped.
    QCOMPARE(Events.GetEventText(2026, 12, 10), QStringLiteral("00:30 Late train"));
    // Four Tuesdays less the one excluded; the bins, every Tuesday, come below.
    const QString ChoirAndBins = QStringLiteral("Choir\r\nBring the scores\r\nBins");
    // The Choir note is the summary, then the description on its own line; the Bins event, later
    // in the file, is added below it.
    QCOMPARE(Events.GetEventText(2026, 12, 1), ChoirAndBins);
    QCOMPARE(Events.GetEventText(2026, 12, 8), ChoirAndBins);
    // 15 December is the EXDATE, so only Bins is on it.
    QCOMPARE(Events.GetEventText(2026, 12, 15), QStringLiteral("Bins"));
    QCOMPARE(Events.GetEventText(2026, 12, 22), ChoirAndBins);
    // 29 December is past the four Tuesdays of COUNT=4, so only Bins is on it.
    QCOMPARE(Events.GetEventText(2026, 12, 29), QStringLiteral("Bins"));
    // The endless rule counts from a year before today to two years after.
    int Bins = 0;
    QDate First, Last;
    // Counts every day whose note holds Bins and keeps the first and last of them.
    Events.ForEachEvent([&](Word Year, Word Month, Word Day, const QString& Text) {
        if (!Text.contains(QStringLiteral("Bins")))
            return;
        const QDate Date(Year, Month, Day);
        ++Bins;
        First = First.isValid() ? std::min(First, Date) : Date;
        Last = Last.isValid() ? std::max(Last, Date) : Date;
    });
    // FToday less a year is 15 December 2025, a Monday, so the first Tuesday is the 16th.
    QCOMPARE(First, QDate(2025, 12, 16));
    // Two years after FToday is 15 December 2028, a Friday, so the last Tuesday is the 12th.
    QCOMPARE(Last, QDate(2028, 12, 12));
    // From 16 December 2025 to 12 December 2028 is 1092 days, which is 156 weeks, so there are 157
    // Tuesdays.
    QCOMPARE(Bins, 157);
    // A holiday over several days is a note of its first day only.
    QCOMPARE(Events.GetEventText(2026, 12, 24), QStringLiteral("Holidays"));
    // DTEND 27 December is not part of the event, so the holiday covers 24 to 26 December; even
    // so, only the 24th gets a note.
    QVERIFY(!Events.HasEvent(2026, 12, 25));

    // Two timed events, three Choir days, every Bins day and one holiday.
    QCOMPARE(Result.NotesAdded, 2 + 3 + Bins + 1);
    // The event with no DTSTART.
    QCOMPARE(Result.WithoutDate, 1);
    // The event with a start but neither SUMMARY nor DESCRIPTION.
    QCOMPARE(Result.WithoutText, 1);
    // After the count of notes added, Report names only the kinds of skip that happened, each with
    // its count.
    QCOMPARE(Result.Report(QStringLiteral("h.ics")),
             QStringLiteral("%1 notes added from “h.ics”. 1 event without a date was skipped. "
                            "1 event without text was skipped.")
                 .arg(Result.NotesAdded));
}

void TestICalendarTransfer::importAddsBelowAndOnlyOnce()
{
    TSimpleCalendarEvents Events;
    OpenNotes(Events, QStringLiteral("notes.xml"));
    // The stored note has two lines with CRLF between them.
    Events.SetEventText(2026, 12, 20, QStringLiteral("My own note\r\nsecond line"));
    Events.SetEventText(2026, 12, 21, QStringLiteral("Gifts for Anna and Bob"));
    // Event 1 is new text for the 20th. Event 2 is only the start of a line on the 21st. Event 3
    // is the whole second line of the 20th's note.
    const QByteArray Calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n"
                                "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20261220\r\n"
                                "SUMMARY:Market\r\nDESCRIPTION:Square\\, 10 to 4\r\nEND:VEVENT\r\n"
                                "BEGIN:VEVENT\r\nUID:2\r\nDTSTART;VALUE=DATE:20261221\r\n"
                                "SUMMARY:Gifts for Anna\r\nEND:VEVENT\r\n"
                                "BEGIN:VEVENT\r\nUID:3\r\nDTSTART;VALUE=DATE:20261220\r\n"
                                "SUMMARY:second line\r\nEND:VEVENT\r\n"
                                "END:VCALENDAR\r\n";
    const TICalendarImportResult Result =
        TICalendarTransfer::ImportText(Events, Calendar, QStringLiteral("m.ics"), FToday);
    // Added text goes below the existing note on a new line, and the escaped comma in the
    // DESCRIPTION arrives as a plain comma.
    QCOMPARE(Events.GetEventText(2026, 12, 20),
             QStringLiteral("My own note\r\nsecond line\r\nMarket\r\nSquare, 10 to 4"));
    // Part of a line is not the same text.
    QCOMPARE(Events.GetEventText(2026, 12, 21),
             QStringLiteral("Gifts for Anna and Bob\r\nGifts for Anna"));
    // Market and Gifts for Anna are added; "second line" counts as already there.
    QCOMPARE(Result.NotesAdded, 2);
    QCOMPARE(Result.AlreadyThere, 1);
    // The count of texts already there appears in the report only when it is not zero, as the
    // reports without it in the other tests show.
    QCOMPARE(Result.Report(QStringLiteral("m.ics")),
             QStringLiteral("2 notes added from “m.ics”. 1 was already in its note."));
}

void TestICalendarTransfer::importFindsTextOfSeveralLinesAsWholeLines_data()
{
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<bool>("alreadyThere");
    // The note of the day is "Walk\nFeed the cat\nWater\nFeed the cat\nthe plants".
    QTest::newRow("lines in the middle") << QByteArray("Feed the cat\\nWater") << true;
    // "Feed the cat" is the 2nd and the 4th line. After the 2nd comes Water and after the 4th "the
    // plants", so the search has to go on past a first match that fails.
    QTest::newRow("at the second place of its first line")
        << QByteArray("Feed the cat\\nthe plants") << true;
    QTest::newRow("the last lines") << QByteArray("Water\\nFeed the cat\\nthe plants") << true;
    // "Feed the cat" is found, but "the end" follows it nowhere.
    QTest::newRow("a first line found, the next not")
        << QByteArray("Feed the cat\\nthe end") << false;
    QTest::newRow("lines out of order") << QByteArray("the plants\\nFeed the cat") << false;
    // Both lines are in the note, but not next to each other.
    QTest::newRow("lines apart") << QByteArray("Walk\\nWater") << false;
    // "Wat" is only the start of Water.
    QTest::newRow("part of a line") << QByteArray("Feed the cat\\nWat") << false;
}

void TestICalendarTransfer::importFindsTextOfSeveralLinesAsWholeLines()
{
    QFETCH(QByteArray, description);
    QFETCH(bool, alreadyThere);
    TSimpleCalendarEvents Events;
    OpenNotes(Events, QStringLiteral("notes.xml"));
    // Lines in a note are separated by CRLF.
    Events.SetEventText(2026, 12, 20, QStringLiteral("Walk\r\nFeed the cat"));
    // The first event comes in through the same import; the row's event is tested
    // against it and the stored note together.
    const QByteArray Calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n"
                                "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20261220\r\n"
                                "SUMMARY:Water\r\nDESCRIPTION:Water\\nFeed the cat\\nthe plants\r\n"
                                "END:VEVENT\r\n"
                                "BEGIN:VEVENT\r\nUID:2\r\nDTSTART;VALUE=DATE:20261220\r\n"
                                "DESCRIPTION:" +
                                description +
                                "\r\nEND:VEVENT\r\n"
                                "END:VCALENDAR\r\n";
    // Event 1's summary, Water, is the whole first line of its description, so its note is the
    // description alone; it supplies the last three lines of Before.
    const TICalendarImportResult Result =
        TICalendarTransfer::ImportText(Events, Calendar, QStringLiteral("d.ics"), FToday);
    const QString Before =
        QStringLiteral("Walk\r\nFeed the cat\r\nWater\r\nFeed the cat\r\nthe plants");
    // The row's DESCRIPTION, with each escaped \n turned into the CRLF break that notes use.
    const QString Added =
        QString::fromUtf8(description).replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    QCOMPARE(Events.GetEventText(2026, 12, 20),
             alreadyThere ? Before : Before + QStringLiteral("\r\n") + Added);
    // Event 1 is always added; the row's event adds a second note only when its lines are not
    // found.
    QCOMPARE(Result.AlreadyThere, alreadyThere ? 1 : 0);
    QCOMPARE(Result.NotesAdded, alreadyThere ? 1 : 2);
}

void TestICalendarTransfer::exportThenImportIsTheIdentity_data()
{
    QTest::addColumn<QString>("note");
    QTest::newRow("leading spaces") << QStringLiteral("   Indented note");
    QTest::newRow("a tab first") << QStringLiteral("\tTabbed\n\t\tand more");
    QTest::newRow("trailing spaces inside") << QStringLiteral("First line   \n  second  \nthird");
    QTest::newRow("blank first line") << QStringLiteral("\nstarts after a blank line");
    QTest::newRow("blank lines and spaces first") << QStringLiteral("\n\n   \n  Title\nbody");
    // Characters that XML and iCalendar treat specially, next to each other, along with a CDATA
    // end.
    QTest::newRow("XML and iCalendar specials")
        << QStringLiteral("<b>&amp;</b> \"q\" 'a' & < > ; , \\ : \\n ]]>");
    // Characters of four UTF-8 bytes and a family sequence joined by zero-width joiners.
    QTest::newRow("emoji") << QStringLiteral("🎂 Zoë 🎉 東京\n👨‍👩‍👧 family");
    QTest::newRow("CR LF inside") << QStringLiteral("Dentist\r\nat 9\r\n\r\nbring the card");
    // 60 times "Ärger 🎉 " is 720 UTF-8 bytes of mixed lengths, followed by 500 x's, so both lines
    // need many folds.
    QTest::newRow("long lines") << QString(QStringLiteral("Ärger 🎉 ")).repeated(60) + u'\n' +
                                       QString(500, u'x');
}

// A note exported and imported into empty notes comes back as it was, and a second
// import finds it in place.
void TestICalendarTransfer::exportThenImportIsTheIdentity()
{
    QFETCH(QString, note);
    TSimpleCalendarEvents Source;
    OpenNotes(Source, QStringLiteral("source.xml"));
    Source.SetEventText(2027, 3, 1, note);
    // A fixed stamp and the id "x", so the exported text depends on the note alone.
    const QByteArray Text = TICalendarTransfer::ExportText(
        Source, QDateTime(QDate(2027, 1, 1), QTime(0, 0), QTimeZone::utc()), QStringLiteral("x"));

    TSimpleCalendarEvents Target;
    OpenNotes(Target, QStringLiteral("target.xml"));
    const TICalendarImportResult First =
        TICalendarTransfer::ImportText(Target, Text, QStringLiteral("n.ics"), FToday);
    QCOMPARE(First.Report(QStringLiteral("n.ics")), QStringLiteral("1 note added from “n.ics”."));
    // Compared with what Source gives back rather than with the literal note, so the form in which
    // notes keep line breaks is the reference.
    QCOMPARE(Target.GetEventText(2027, 3, 1), Source.GetEventText(2027, 3, 1));
    // Importing the same text again has to find the note whole.
    const TICalendarImportResult Second =
        TICalendarTransfer::ImportText(Target, Text, QStringLiteral("n.ics"), FToday);
    QCOMPARE(Second.Report(QStringLiteral("n.ics")),
             QStringLiteral("0 notes added from “n.ics”. 1 was already in its note."));
}

void TestICalendarTransfer::summaryAndDescriptionMakeTheNote_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("note");
    // Lunch is only the start of the first line, so the summary stays as a line of its own above
    // the description.
    QTest::newRow("summary the start of a longer first line")
        << QByteArray("SUMMARY:Lunch\r\nDESCRIPTION:Lunchroom 3 is booked\r\n")
        << QStringLiteral("Lunch\r\nLunchroom 3 is booked");
    // The summary is the description's whole first line, so the description alone is the note.
    QTest::newRow("summary the whole first line")
        << QByteArray("SUMMARY:Lunch\r\nDESCRIPTION:Lunch\\nroom 3 is booked\r\n")
        << QStringLiteral("Lunch\r\nroom 3 is booked");
    // The same text in both properties gives one line.
    QTest::newRow("summary the whole description")
        << QByteArray("SUMMARY:Lunch\r\nDESCRIPTION:Lunch\r\n") << QStringLiteral("Lunch");
    // The first line that is not blank, trimmed, equals the summary, so the description is the
    // note with its blank lines and indent kept.
    QTest::newRow("summary after blank lines")
        << QByteArray("SUMMARY:Lunch\r\nDESCRIPTION:\\n  \\n  Lunch\\nat one\r\n")
        << QStringLiteral("\r\n  \r\n  Lunch\r\nat one");
    QTest::newRow("another text") << QByteArray("SUMMARY:Lunch\r\nDESCRIPTION:Bring cake\r\n")
                                  << QStringLiteral("Lunch\r\nBring cake");
    QTest::newRow("summary only") << QByteArray("SUMMARY:Lunch\r\n") << QStringLiteral("Lunch");
    // Leading spaces of the text are kept.
    QTest::newRow("description only")
        << QByteArray("DESCRIPTION:  Bring cake\r\n") << QStringLiteral("  Bring cake");
}

void TestICalendarTransfer::summaryAndDescriptionMakeTheNote()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, note);
    TSimpleCalendarEvents Events;
    OpenNotes(Events, QStringLiteral("notes.xml"));
    // A calendar of one event on 20 December; each row's lines go between its DTSTART and
    // END:VEVENT.
    TICalendarTransfer::ImportText(Events,
                                   "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nBEGIN:VEVENT\r\n"
                                   "UID:1\r\nDTSTART;VALUE=DATE:20261220\r\n" +
                                       lines + "END:VEVENT\r\nEND:VCALENDAR\r\n",
                                   QStringLiteral("s.ics"), FToday);
    QCOMPARE(Events.GetEventText(2026, 12, 20), note);
}

void TestICalendarTransfer::damageIsSkippedAndCounted_data()
{
    QTest::addColumn<QByteArray>("middle");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("middleNote");
    // The LOCATION line with the NUL is dropped, but the event still has its summary, so all three
    // events come in.
    QTest::newRow("a NUL byte in a line")
        << QByteArray("LOCATION:Hall") + '\0' + QByteArray(" B\r\nSUMMARY:Middle\r\n")
        << QStringLiteral("3 notes added from “d.ics”. 1 broken line was skipped.")
        << QStringLiteral("Middle");
    // The only text line holds the NUL, so once it is dropped the event has no text; it counts
    // twice, as a broken line and as an event without text.
    QTest::newRow("a NUL byte in the only text")
        << QByteArray("SUMMARY:Mid") + '\0' + QByteArray("dle\r\n")
        << QStringLiteral("2 notes added from “d.ics”. 1 event without text was skipped. 1 broken "
                          "line was skipped.")
        << QString();
    // Month 13, day 45 and hour 25 make no date.
    QTest::newRow("an impossible day and time")
        << QByteArray("DTSTART:20261345T250000\r\nSUMMARY:Middle\r\n")
        << QStringLiteral("2 notes added from “d.ics”. 1 event with a bad date was skipped.")
        << QString();
    // An all-day date of a form that looks right, on a day the calendar does not have.
    QTest::newRow("30 February")
        << QByteArray("DTSTART;VALUE=DATE:20270230\r\nSUMMARY:Middle\r\n")
        << QStringLiteral("2 notes added from “d.ics”. 1 event with a bad date was skipped.")
        << QString();
    // A line with no colon is no property; the event around it keeps its summary.
    QTest::newRow("a line that is no property")
        << QByteArray("this is no property\r\nSUMMARY:Middle\r\n")
        << QStringLiteral("3 notes added from “d.ics”. 1 broken line was skipped.")
        << QStringLiteral("Middle");
}

// A broken line or event costs itself only: the events around it come in, and the
// report says what was skipped.
void TestICalendarTransfer::damageIsSkippedAndCounted()
{
    QFETCH(QByteArray, middle);
    QFETCH(QString, report);
    QFETCH(QString, middleNote);
    // The middle event gets a start on 6 December unless the row brings its own DTSTART.
    const QByteArray Start = middle.contains("DTSTART") ? "" : "DTSTART;VALUE=DATE:20261206\r\n";
    const QByteArray Calendar = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n"
                                "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20261205\r\n"
                                "SUMMARY:Before\r\nEND:VEVENT\r\n"
                                "BEGIN:VEVENT\r\nUID:2\r\n" +
                                Start + middle +
                                "END:VEVENT\r\n"
                                "BEGIN:VEVENT\r\nUID:3\r\nDTSTART;VALUE=DATE:20261207\r\n"
                                "SUMMARY:After\r\nEND:VEVENT\r\n"
                                "END:VCALENDAR\r\n";
    TSimpleCalendarEvents Events;
    OpenNotes(Events, QStringLiteral("notes.xml"));
    const TICalendarImportResult Result =
        TICalendarTransfer::ImportText(Events, Calendar, QStringLiteral("d.ics"), FToday);
    QCOMPARE(Result.Report(QStringLiteral("d.ics")), report);
    // The events before and after come in whatever happens to the middle one, and a skipped middle
    // event leaves its day empty.
    QCOMPARE(Events.GetEventText(2026, 12, 5), QStringLiteral("Before"));
    QCOMPARE(Events.GetEventText(2026, 12, 6), middleNote);
    QCOMPARE(Events.GetEventText(2026, 12, 7), QStringLiteral("After"));
}

void TestICalendarTransfer::badInputChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not iCalendar")
        << QByteArray("<html>hello</html>\n") << QStringLiteral("it is not an iCalendar file.");
    // An empty file is refused with the same reason as any text that is not iCalendar.
    QTest::newRow("empty") << QByteArray() << QStringLiteral("it is not an iCalendar file.");
    // A well-formed calendar holding a VTODO and no VEVENT.
    QTest::newRow("only a task") << QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTODO\r\n"
                                               "SUMMARY:x\r\nEND:VTODO\r\nEND:VCALENDAR\r\n")
                                 << QStringLiteral("it holds no events.");
    // "missing" is a marker: for this row no file is written, and the reason is only the start of
    // the system's message.
    QTest::newRow("no such file") << QByteArray("missing") << QStringLiteral("No such file");
}

void TestICalendarTransfer::badInputChangesNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    TSimpleCalendarEvents Events;
    OpenNotes(Events, QStringLiteral("notes.xml"));
    Events.SetEventText(2026, 12, 1, QStringLiteral("Kept"));
    // Read after the note is set, so these are the notes file's bytes before the import.
    const QByteArray Before = ReadAll(FFolder.filePath(QStringLiteral("notes.xml")));
    const QString File = FFolder.filePath(QStringLiteral("bad.ics"));
    if (content != "missing")
        WriteAll(File, content);
    try {
        TICalendarTransfer::ImportFile(Events, File);
        QFAIL("no error");
    } catch (const EICalendarError& Error) {
        const QString Message = QString::fromUtf8(Error.what());
        // The path comes first in the message, then the reason; only part of the reason is
        // checked.
        QVERIFY2(Message.startsWith(QStringLiteral("Cannot import “%1”: ").arg(File)),
                 qPrintable(Message));
        QVERIFY2(Message.contains(reason), qPrintable(Message));
    }
    // A refused import writes nothing to the notes file and leaves the loaded note as it was.
    QCOMPARE(ReadAll(FFolder.filePath(QStringLiteral("notes.xml"))), Before);
    QCOMPARE(Events.GetEventText(2026, 12, 1), QStringLiteral("Kept"));
}

QTEST_GUILESS_MAIN(TestICalendarTransfer)
#include "tst_ICalendarTransfer.moc"
