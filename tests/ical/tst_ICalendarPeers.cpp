/*
 * Compares where the calendar import and the read-only calendar view put events with where
 * recurring_ical_events puts them, for every file in Files under every zone in Zones. initTestCase
 * writes the files once with Python scripts: some are built with python3-icalendar, others are
 * written by calcurse and khal. Peer runs the occurrence script once per zone, caches its JSON in
 * FPeer and turns one file's entries into TPeerOccurrence records. Each row switches the process's
 * TZ with UseZone before reading, so both sides count days on the same clock, and keeps only days
 * inside From..To. knownDaysAndTimes pins exact results under Europe/Berlin.
 */
#include "core/SimpleCalEvents.h"
#include "ical/ICalendarTransfer.h"
#include "ical/ReadOnlyCalendars.h"
#include "tests/TestFiles.h"
#include "tests/ical/PeerPython.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <set>

// Zorvell's reading of calendar files against independent readers: files written by
// python3-icalendar, calcurse and khal, their days and times as
// python3-recurring-ical-events gives them, under several time zones of the user.

namespace {

// The files, as other programs write them.
const char* const WriteFiles = R"(
import icalendar, pytz, sys, os
from datetime import date, datetime, timedelta
folder = sys.argv[1]
berlin = pytz.timezone('Europe/Berlin')
new_york = pytz.timezone('America/New_York')

def calendar():
    cal = icalendar.Calendar()
    cal.add('prodid', '-//Peer test//python3-icalendar//EN')
    cal.add('version', '2.0')
    return cal

def event(cal, uid, summary, start, **more):
    ev = icalendar.Event()
    ev.add('uid', uid)
    ev.add('dtstamp', datetime(2026, 1, 1, tzinfo=pytz.utc))
    ev.add('summary', summary)
    ev.add('dtstart', start)
    for key, value in more.items():
        ev.add(key.replace('_', '-'), value)
    cal.add_component(ev)
    return ev

def save(cal, name):
    open(os.path.join(folder, name), 'wb').write(cal.to_ical())

# A weekly series with one day moved to another day and time, one cancelled, and an
# event cancelled as a whole.
cal = calendar()
event(cal, 'sync', 'Team sync', berlin.localize(datetime(2026, 6, 7, 10)),
      dtend=berlin.localize(datetime(2026, 6, 7, 11)), rrule={'freq': 'weekly', 'count': 4})
event(cal, 'sync', 'Team sync', berlin.localize(datetime(2026, 6, 15, 14)),
      dtend=berlin.localize(datetime(2026, 6, 15, 15)),
      recurrence_id=berlin.localize(datetime(2026, 6, 14, 10)))
event(cal, 'sync', 'Team sync', berlin.localize(datetime(2026, 6, 21, 10)),
      dtend=berlin.localize(datetime(2026, 6, 21, 11)),
      recurrence_id=berlin.localize(datetime(2026, 6, 21, 10)), status='CANCELLED')
event(cal, 'off', 'Called off', date(2026, 7, 1), status='CANCELLED')
save(cal, 'overrides.ics')

# Extra days: a start and its RDATEs only; a series with an excluded and an extra day.
cal = calendar()
event(cal, 'market', 'Market', date(2026, 5, 3), rdate=[date(2026, 5, 10), date(2026, 5, 17)])
event(cal, 'choir', 'Choir', datetime(2026, 9, 7, 18), rrule={'freq': 'weekly', 'count': 6},
      exdate=datetime(2026, 9, 21, 18), rdate=datetime(2026, 9, 23, 19, 30))
save(cal, 'rdates.ics')

# As khal writes it: a VTIMEZONE with only the changes near the start.
cal = calendar()
zone = icalendar.Timezone()
zone.add('tzid', 'Europe/Berlin')
for kind, start, before, after in [
        (icalendar.TimezoneStandard, datetime(2025, 10, 26, 3), 2, 1),
        (icalendar.TimezoneDaylight, datetime(2026, 3, 29, 2), 1, 2),
        (icalendar.TimezoneStandard, datetime(2026, 10, 25, 3), 2, 1),
        (icalendar.TimezoneDaylight, datetime(2027, 3, 28, 2), 1, 2),
        (icalendar.TimezoneStandard, datetime(2027, 10, 31, 3), 2, 1)]:
    change = kind()
    change.add('dtstart', start)
    change.add('tzoffsetfrom', timedelta(hours=before))
    change.add('tzoffsetto', timedelta(hours=after))
    zone.add_component(change)
cal.add_component(zone)
event(cal, 'standup', 'Stand-up', berlin.localize(datetime(2026, 6, 1, 9)),
      dtend=berlin.localize(datetime(2026, 6, 1, 9, 15)), rrule={'freq': 'daily'})
save(cal, 'truncated-zone.ics')

# Daylight saving time over the years, in a zone that changes on other days than
# Europe's; a series that ends with an UNTIL in UTC at its very last time.
cal = calendar()
event(cal, 'ny', 'Call with NY', new_york.localize(datetime(2026, 1, 6, 18)),
      dtend=new_york.localize(datetime(2026, 1, 6, 19)),
      rrule={'freq': 'weekly', 'until': datetime(2028, 12, 26, 23, tzinfo=pytz.utc)})
event(cal, 'gym', 'Gym', berlin.localize(datetime(2026, 1, 8, 19)),
      dtend=berlin.localize(datetime(2026, 1, 8, 20)),
      rrule={'freq': 'weekly', 'until': datetime(2026, 12, 31, 18, tzinfo=pytz.utc)})
event(cal, 'birthday', 'Birthday', date(2026, 2, 28), rrule={'freq': 'yearly'})
save(cal, 'dst-years.ics')

# Floating times, the same clock everywhere, across Europe's change; UTC times.
cal = calendar()
event(cal, 'walk', 'Floating walk', datetime(2026, 3, 27, 8), rrule={'freq': 'daily', 'count': 5})
event(cal, 'backup', 'UTC backup', datetime(2026, 10, 18, 0, 30, tzinfo=pytz.utc),
      rrule={'freq': 'weekly', 'count': 3})
save(cal, 'floating-utc.ics')

# Over several days: whole days, a timed event over midnight, a DURATION.
cal = calendar()
event(cal, 'holidays', 'Holidays', date(2026, 12, 24), dtend=date(2026, 12, 27))
event(cal, 'conference', 'Conference', berlin.localize(datetime(2026, 11, 30, 22)),
      dtend=berlin.localize(datetime(2026, 12, 2, 10)))
event(cal, 'night', 'Night shift', datetime(2026, 8, 10, 23), duration=timedelta(hours=3),
      rrule={'freq': 'weekly', 'count': 3})
save(cal, 'multi-day.ics')

# A zone no system knows, with the file's own VTIMEZONE.
cal = calendar()
zone = icalendar.Timezone()
zone.add('tzid', 'Office/Plus3')
change = icalendar.TimezoneStandard()
change.add('dtstart', datetime(1970, 1, 1))
change.add('tzoffsetfrom', timedelta(hours=3))
change.add('tzoffsetto', timedelta(hours=3))
zone.add_component(change)
cal.add_component(zone)
ev = event(cal, 'plus3', 'Plus three', datetime(2026, 7, 15, 1))
ev['DTSTART'].params['TZID'] = 'Office/Plus3'
save(cal, 'own-zone.ics')
)";

// Files that calcurse (4.7) and khal (0.10) of Debian 12 write themselves: calcurse's own
// appointment file exported by calcurse (floating times, DURATION, no UID, an EXDATE,
// a night that DST ends), and events made with `khal new` in the zone of its settings
// (one file each; khal writes the zone twice into one of them).
const char* const WriteToolFiles = R"(
import glob, os, re, subprocess, sys
folder, work = sys.argv[1], sys.argv[2]
data = os.path.join(work, 'calcurse')
os.makedirs(data)
open(os.path.join(data, 'apts'), 'w').write(
    '06/07/2026 @ 10:00 -> 06/07/2026 @ 11:00 {1W -> 06/28/2026 !06/14/2026} |Weekly review\n'
    '06/20/2026 @ 23:30 -> 06/21/2026 @ 01:00 |Late show\n'
    '10/25/2026 @ 02:30 -> 10/25/2026 @ 03:30 |Night shift\n'
    '06/10/2026 [1] Fair\n'
    '03/29/2026 [1] {1Y} Anniversary\n')
exported = subprocess.run(['calcurse', '-D', data, '--export=ical'], check=True,
                          capture_output=True).stdout
open(os.path.join(folder, 'calcurse.ics'), 'wb').write(exported)

vdir = os.path.join(work, 'khal', 'cal')
os.makedirs(vdir)
config = os.path.join(work, 'khal.conf')
open(config, 'w').write(f"""[calendars]
[[cal]]
path = {vdir}
[locale]
local_timezone = Europe/Berlin
default_timezone = Europe/Berlin
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
""")
env = dict(os.environ, HOME=work, XDG_DATA_HOME=os.path.join(work, 'data'),
           XDG_CONFIG_HOME=os.path.join(work, 'config'))
for new in (['2026-06-07', '10:00', '11:00', 'Standup', '-r', 'weekly', '-u', '2026-06-28'],
            ['2026-06-10', '2026-06-12', 'Camp'],
            ['2026-10-24', '23:00', '2026-10-25', '04:00', 'Night train']):
    subprocess.run(['khal', '-c', config, 'new', '-a', 'cal'] + new, check=True,
                   capture_output=True, env=env)
for path in glob.glob(os.path.join(vdir, '*.ics')):
    text = open(path, 'rb').read()
    summary = re.search(rb'^SUMMARY:(.*?)\r?$', text, re.M).group(1).decode()
    open(os.path.join(folder, 'khal-' + summary.lower().replace(' ', '-') + '.ics'), 'wb').write(text)
)";

// Every occurrence of every file in the folder as the peer reads it, on the clock
// of the TZ it runs under: [day, time or null, days covered, summary].
const char* const PeerOccurrences = R"(
import icalendar, recurring_ical_events, json, sys, os
from datetime import date, datetime, time
folder = sys.argv[1]
result = {}
for name in sorted(os.listdir(folder)):
    if not name.endswith('.ics'):
        continue
    cal = icalendar.Calendar.from_ical(open(os.path.join(folder, name), 'rb').read())
    found = []
    for ev in recurring_ical_events.of(cal).between(date(2025, 1, 1), date(2029, 1, 2)):
        if str(ev.get('STATUS', '')).upper() == 'CANCELLED':
            continue
        start, end = ev['DTSTART'].dt, ev['DTEND'].dt
        if isinstance(start, datetime):
            if start.tzinfo is not None:
                start, end = start.astimezone(), end.astimezone()
            days = (end.date() - start.date()).days + (1 if end.time() > time(0) else 0)
            found.append([start.date().isoformat(), start.strftime('%H:%M'), max(days, 1),
                          str(ev['SUMMARY'])])
        else:
            found.append([start.isoformat(), None, max((end - start).days, 1), str(ev['SUMMARY'])])
    result[name] = found
print(json.dumps(result))
)";

// Names as the scripts write them. The khal names come from each event's summary, lowercased with
// spaces turned into dashes ("Night train" gives khal-night-train.ics), so renaming a summary in
// the script means renaming it here.
const QStringList Files = {"overrides.ics", "rdates.ics",          "truncated-zone.ics",
                           "dst-years.ics", "floating-utc.ics",    "multi-day.ics",
                           "own-zone.ics",  "calcurse.ics",        "khal-standup.ics",
                           "khal-camp.ics", "khal-night-train.ics"};
// Berlin and New York both change for daylight saving, but on different days. Kolkata, five and a
// half hours ahead of UTC, never changes and moves times by half hours.
const QStringList Zones = {"Europe/Berlin", "America/New_York", "Asia/Kolkata"};
// The import counts days from a year before today to two years after.
const QDate Today(2027, 1, 1);
// With Today fixed, the window runs from 2026-01-01 to 2029-01-01 whatever the real date. The peer
// script reads a wider range, 2025-01-01 to 2029-01-02, so the cut to the window is made on this
// side.
const QDate From = Today.addYears(-1);
const QDate To = Today.addYears(2);

void UseZone(const QString& Zone)
{
    // TZ and tzset change local time for the whole process, so every row sets the zone again
    // instead of relying on the row before.
    qputenv("TZ", Zone.toUtf8());
    tzset();
}

// One occurrence as the peer reports it. Date is its first day on the zone's clock. Time is HH:MM,
// or empty for an all-day event, since a JSON null reads as an empty string. Summary is its text.
struct TPeerOccurrence
{
    QDate Date;
    QString Time;
    // At least 1. The script counts the days between start and end, plus one when the end is past
    // midnight. The Berlin conference, from 22:00 on 30 November to 10:00 on 2 December, touches 3
    // days; an end at exactly 00:00 adds no day.
    int Days;
    QString Summary;
};

} // namespace

class TestICalendarPeers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importAgreesWithPeer_data();
    void importAgreesWithPeer();
    // Runs over the same rows of file and zone as the import test.
    void readOnlyViewAgreesWithPeer_data() { importAgreesWithPeer_data(); }
    void readOnlyViewAgreesWithPeer();
    void knownDaysAndTimes();

private:
    // Every occurrence the peer finds for File under Zone; the list is empty when the peer's run
    // failed or File is not in its output.
    std::vector<TPeerOccurrence> Peer(const QString& File, const QString& Zone);

    QTemporaryDir FFolder;
    // Folder the scripts write the calendar files into, kept apart from the notes files the tests
    // make in FFolder.
    QString FFiles;
    // The peer's reading of every file, by zone.
    std::map<QString, QJsonObject> FPeer;
};

void TestICalendarPeers::initTestCase()
{
    QVERIFY(FFolder.isValid());
    FFiles = FFolder.filePath(QStringLiteral("files"));
    QVERIFY(QDir().mkpath(FFiles));
    // Checked first, so a missing library fails with this message and not as a broken script
    // further on.
    QVERIFY2(
        RunPeerPython(QStringLiteral("import icalendar, recurring_ical_events"), {}).has_value(),
        "python3-icalendar or python3-recurring-ical-events is missing "
        "(scripts/install-deps test)");
    QVERIFY(RunPeerPython(WriteFiles, {FFiles}).has_value());
    // The second argument is a scratch folder for calcurse's data and khal's settings and vdir;
    // only the .ics copies are put in FFiles.
    QVERIFY2(RunPeerPython(WriteToolFiles, {FFiles, FFolder.filePath(QStringLiteral("tools"))})
                 .has_value(),
             "calcurse or khal is missing or failed (scripts/install-deps test)");
}

std::vector<TPeerOccurrence> TestICalendarPeers::Peer(const QString& File, const QString& Zone)
{
    // Each run of the peer is a whole Python process, so each zone's output is read once and
    // reused for every file by both tests. If the run fails, value_or gives "{}", an empty object,
    // and every file then has no occurrences.
    if (!FPeer.count(Zone))
        FPeer[Zone] =
            QJsonDocument::fromJson(RunPeerPython(PeerOccurrences, {FFiles}, Zone).value_or("{}"))
                .object();
    std::vector<TPeerOccurrence> Result;
    // FPeer[Zone][File] is an array of [day, time, days, summary] arrays, in the order the script
    // prints them.
    for (const QJsonValue& Each : FPeer[Zone][File].toArray()) {
        const QJsonArray Fields = Each.toArray();
        Result.push_back({QDate::fromString(Fields[0].toString(), Qt::ISODate),
                          Fields[1].toString(), Fields[2].toInt(), Fields[3].toString()});
    }
    return Result;
}

void TestICalendarPeers::importAgreesWithPeer_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("zone");
    for (const QString& Zone : Zones)
        for (const QString& File : Files)
            QTest::addRow("%s in %s", qPrintable(File), qPrintable(Zone)) << File << Zone;
}

// Each occurrence that starts in the import's window is a line of its day's note:
// the time (when it has one) and the text; nothing else is added.
void TestICalendarPeers::importAgreesWithPeer()
{
    QFETCH(QString, file);
    QFETCH(QString, zone);
    const std::vector<TPeerOccurrence> Expected = Peer(file, zone);
    // An empty list means the peer's output is missing, not that the file has no events.
    QVERIFY(!Expected.empty());
    UseZone(zone);
    std::set<QString> Wanted;
    // Each line reads "day time summary", or "day summary" for an all-day event, which is how a
    // note's line reads with its date in front. Being a set, two occurrences with the same day,
    // time and text give one line, as the import adds the same text to a day only once.
    for (const TPeerOccurrence& Each : Expected)
        if (Each.Date >= From && Each.Date <= To)
            Wanted.insert(Each.Date.toString(Qt::ISODate) + u' ' +
                          (Each.Time.isEmpty() ? Each.Summary : Each.Time + u' ' + Each.Summary));

    // The data tag holds the zone, as in "overrides.ics in Europe/Berlin"; its slashes become
    // dashes so the name stays a file directly in FFolder.
    const QString Notes = FFolder.filePath(
        QStringLiteral("notes-%1.xml").arg(QTest::currentDataTag()).replace(u'/', u'-'));
    // Each row starts from no notes at all.
    QFile::remove(Notes);
    TSimpleCalendarEvents Events;
    Events.SetFileName(Notes);
    Events.SetEnabled(true);
    // ImportText with the fixed Today rather than ImportFile, so the window does not move with the
    // real date.
    const TICalendarImportResult Result =
        TICalendarTransfer::ImportText(Events, ReadAll(QDir(FFiles).filePath(file)), file, Today);
    std::set<QString> Found;
    // Each line of a day's note becomes one entry with the date in front, so the whole set can be
    // compared with Wanted.
    Events.ForEachEvent([&](Word Year, Word Month, Word Day, const QString& Text) {
        for (const QString& Line : Text.split(u'\n'))
            Found.insert(QDate(Year, Month, Day).toString(Qt::ISODate) + u' ' + Line);
    });
    QCOMPARE(QStringList(Found.begin(), Found.end()), QStringList(Wanted.begin(), Wanted.end()));
    // Each wanted line has to be a separate note added.
    QCOMPARE(Result.NotesAdded, int(Wanted.size()));
    // These files are well formed, so any skipped line or event counts as a disagreement.
    QCOMPARE(Result.BrokenLines + Result.BadDates + Result.WithoutDate + Result.WithoutText, 0);
}

// Each day an occurrence covers, and only those, is marked in the read-only view.
void TestICalendarPeers::readOnlyViewAgreesWithPeer()
{
    QFETCH(QString, file);
    QFETCH(QString, zone);
    const std::vector<TPeerOccurrence> Expected = Peer(file, zone);
    UseZone(zone);
    std::set<QDate> Wanted;
    // An occurrence marks its first day and each later day it touches; the night shift from 23:00
    // for three hours marks its start day and the next. Days outside From..To are dropped, since
    // the view is only asked about those.
    for (const TPeerOccurrence& Each : Expected)
        for (int Day = 0; Day < Each.Days; ++Day)
            if (const QDate Date = Each.Date.addDays(Day); Date >= From && Date <= To)
                Wanted.insert(Date);

    TReadOnlyCalendars Calendars;
    Calendars.SetFiles({QDir(FFiles).filePath(file)});
    std::set<QDate> Found;
    // Asks the view about every day of the window, both ends included, so wrongly marked days show
    // up as well as missed ones.
    for (QDate Date = From; Date <= To; Date = Date.addDays(1))
        if (Calendars.HasEvents(Word(Date.year()), Word(Date.month()), Word(Date.day())))
            Found.insert(Date);
    // Turns the dates into ISO strings so a failed comparison prints readable lists.
    const auto Listed = [](const std::set<QDate>& Days) {
        QStringList Result;
        for (const QDate Day : Days)
            Result << Day.toString(Qt::ISODate);
        return Result;
    };
    QCOMPARE(Listed(Found), Listed(Wanted));
}

// The faults other readers do not have, checked by their days and times.
void TestICalendarPeers::knownDaysAndTimes()
{
    // Every check below assumes Berlin's clock.
    UseZone(QStringLiteral("Europe/Berlin"));
    // One notes file per calendar file, so notes from different files never share a day's text.
    std::map<QString, std::unique_ptr<TSimpleCalendarEvents>> Imported;
    for (const QString& File : Files) {
        auto& Events = Imported[File] = std::make_unique<TSimpleCalendarEvents>();
        Events->SetFileName(FFolder.filePath(QStringLiteral("known-%1.xml").arg(File)));
        Events->SetEnabled(true);
        // Uses the same fixed Today as the peer tests.
        TICalendarTransfer::ImportText(*Events, ReadAll(QDir(FFiles).filePath(File)), File, Today);
    }
    // Looks up one day's note among the notes made from one file; at() throws for a name not in
    // Files.
    const auto Note = [&Imported](const char* File, int Year, int Month, int Day) {
        return Imported.at(QString::fromUtf8(File))
            ->GetEventText(Word(Year), Word(Month), Word(Day));
    };
    // The moved day is on its new day and time, the cancelled one is gone.
    QCOMPARE(Note("overrides.ics", 2026, 6, 7), QStringLiteral("10:00 Team sync"));
    // 14 June was the series' second week, and its override moved it to 15 June at 14:00, so the
    // old day is empty.
    QCOMPARE(Note("overrides.ics", 2026, 6, 14), QString());
    QCOMPARE(Note("overrides.ics", 2026, 6, 15), QStringLiteral("14:00 Team sync"));
    // The third week's override carries STATUS:CANCELLED and leaves no note.
    QCOMPARE(Note("overrides.ics", 2026, 6, 21), QString());
    QCOMPARE(Note("overrides.ics", 2026, 6, 28), QStringLiteral("10:00 Team sync"));
    // The single event on 1 July is cancelled as a whole.
    QCOMPARE(Note("overrides.ics", 2026, 7, 1), QString());
    // The start of an event with RDATEs only is its first day.
    QCOMPARE(Note("rdates.ics", 2026, 5, 3), QStringLiteral("Market"));
    // The RDATE days follow, the last of them among them.
    QCOMPARE(Note("rdates.ics", 2026, 5, 17), QStringLiteral("Market"));
    // Past the last change the file's zone holds, the system's zone keeps 09:00.
    QCOMPARE(Note("truncated-zone.ics", 2028, 3, 27), QStringLiteral("09:00 Stand-up"));
    // The file's VTIMEZONE ends with a change to +1 on 31 October 2027. On 27 March 2028 Berlin is
    // already at +2, and keeping the file's last +1 would turn 09:00 into 08:00 UTC, which shows
    // as 10:00 here.
    QCOMPARE(Note("truncated-zone.ics", 2028, 12, 1), QStringLiteral("09:00 Stand-up"));
    // An UNTIL in UTC is the last time itself.
    QCOMPARE(Note("dst-years.ics", 2026, 12, 31), QStringLiteral("19:00 Gym"));
    // 01:00 at the file's own +3 is 22:00 UTC on 14 July, which Berlin's summer +2 puts at 00:00
    // on 15 July.
    QCOMPARE(Note("own-zone.ics", 2026, 7, 15), QStringLiteral("00:00 Plus three"));
}

QTEST_GUILESS_MAIN(TestICalendarPeers)
#include "tst_ICalendarPeers.moc"
