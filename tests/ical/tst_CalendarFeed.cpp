#include "ical/CalendarFeed.h"
#include "ical/ReadOnlyCalendars.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Serves feed.ics of a folder with an ETag, answering 304 to a copy that is up to
// date; /loop redirects to itself; /big sends 100 MB without announcing a size; /page
// is an error page sent as a success. The same on a second port over TLS with a
// certificate nobody trusts. Prints the two ports, then the status of each feed.ics
// answer.
const char* const Server = R"(
import hashlib, http.server, os, ssl, sys, threading

folder, certificate, key = sys.argv[1:4]

class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

    def answer(self, status, body=b'', headers={}):
        self.send_response(status)
        for name, value in headers.items():
            self.send_header(name, value)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        if self.path == '/feed.ics':
            body = open(os.path.join(folder, 'feed.ics'), 'rb').read()
            tag = '"' + hashlib.sha1(body).hexdigest() + '"'
            status = 304 if self.headers.get('If-None-Match') == tag else 200
            print(status, flush=True)
            self.answer(status, body if status == 200 else b'', {'ETag': tag})
        elif self.path == '/loop':
            self.answer(302, headers={'Location': '/loop'})
        elif self.path == '/page':
            self.answer(200, b'<html>Sorry, we are down</html>')
        elif self.path == '/big':
            self.send_response(200)
            self.end_headers()
            self.wfile.write(b'BEGIN:VCALENDAR\r\n')
            try:
                for _ in range(100):
                    self.wfile.write(b'X' * (1 << 20))
            except OSError:
                pass
        else:
            self.answer(404)

def serve(server):
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1]

plain = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
secure = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(certificate, key)
secure.socket = context.wrap_socket(secure.socket, server_side=True)
print(serve(plain), serve(secure), flush=True)
threading.Event().wait()
)";

QByteArray CalendarOn(const QByteArray& Day, const QByteArray& Summary)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Feed//EN\r\nBEGIN:VEVENT\r\n"
           "UID:" +
           Day + "@test\r\nDTSTAMP:20261201T000000Z\r\nDTSTART;VALUE=DATE:" + Day +
           "\r\nSUMMARY:" + Summary + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

} // namespace

// Calendars on the web, fetched from a server on this computer: shown, refreshed when
// they change, kept when the server is gone and at the next start; whatever goes
// wrong is told once and leaves the copy kept.
class TestCalendarFeed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shownRefreshedAndKept();
    void refusedOnce_data();
    void refusedOnce();
    void feedEntries_data();
    void feedEntries();

private:
    void StartServer();
    void StopServer();
    QString Address(const char* Path, bool Secure = false) const;
    // The statuses of the feed.ics answers so far.
    QStringList Answers();

    QTemporaryDir FFolder;
    QProcess FServer;
    QStringList FAnswers;
    int FPort = 0;
    int FSecurePort = 0;
};

void TestCalendarFeed::initTestCase()
{
    QVERIFY(FFolder.isValid());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(FFolder.filePath(QStringLiteral("cache"))));
    // A user's curl settings that turn the certificate check off are not taken.
    qputenv("HOME", QFile::encodeName(FFolder.path()));
    WriteAll(FFolder.filePath(QStringLiteral(".curlrc")), "insecure\n");
    // A certificate of its own for 127.0.0.1, which the system does not trust.
    QProcess OpenSsl;
    OpenSsl.setWorkingDirectory(FFolder.path());
    OpenSsl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "key.pem", "-out",
                   "certificate.pem", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1"});
    QVERIFY(OpenSsl.waitForFinished(60000));
    QCOMPARE(OpenSsl.exitCode(), 0);
    WriteAll(FFolder.filePath(QStringLiteral("feed.ics")), CalendarOn("20261220", "Choir"));
    StartServer();
}

void TestCalendarFeed::cleanupTestCase()
{
    StopServer();
}

void TestCalendarFeed::StartServer()
{
    FServer.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral("-c"), QString::fromUtf8(Server), FFolder.path(),
                   FFolder.filePath(QStringLiteral("certificate.pem")),
                   FFolder.filePath(QStringLiteral("key.pem"))});
    QVERIFY(FServer.waitForStarted());
    QTRY_VERIFY(FServer.canReadLine());
    const QList<QByteArray> Ports = FServer.readLine().trimmed().split(' ');
    QCOMPARE(Ports.size(), 2);
    FPort = Ports[0].toInt();
    FSecurePort = Ports[1].toInt();
}

void TestCalendarFeed::StopServer()
{
    if (FServer.state() == QProcess::NotRunning)
        return;
    FServer.kill();
    FServer.waitForFinished();
}

QString TestCalendarFeed::Address(const char* Path, bool Secure) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(Secure ? "https" : "http")
        .arg(Secure ? FSecurePort : FPort)
        .arg(QString::fromUtf8(Path));
}

QStringList TestCalendarFeed::Answers()
{
    while (FServer.canReadLine())
        FAnswers << QString::fromLatin1(FServer.readLine().trimmed());
    return FAnswers;
}

void TestCalendarFeed::shownRefreshedAndKept()
{
    const QString Feed = Address("/feed.ics");
    {
        TReadOnlyCalendars Calendars;
        QStringList Told;
        Calendars.OnBrokenFile = [&Told](const QString& Message) { Told << Message; };
        Calendars.SetFiles({Feed});
        // Nothing kept yet, and nothing asked for before the first lookup.
        QVERIFY(!Calendars.HasEvents(2026, 12, 20));
        QVERIFY(Answers().isEmpty());
        QTRY_COMPARE(Calendars.Summaries(2026, 12, 20), QStringList({"Choir"}));
        QCOMPARE(Answers(), QStringList({"200"}));
        QCOMPARE(Calendars.DayEvents(2026, 12, 20).front().Name, QStringLiteral("feed"));

        // Asked again while unchanged: the copy kept is up to date.
        Calendars.RefreshFeeds();
        QTRY_COMPARE(Answers(), QStringList({"200", "304"}));
        WriteAll(FFolder.filePath(QStringLiteral("feed.ics")), CalendarOn("20261221", "Fair"));
        Calendars.RefreshFeeds();
        QTRY_COMPARE(Calendars.Summaries(2026, 12, 21), QStringList({"Fair"}));
        QVERIFY(!Calendars.HasEvents(2026, 12, 20));

        StopServer();
        for (int Round = 0; Round < 3; ++Round) {
            Calendars.RefreshFeeds();
            QTRY_COMPARE(Told.size(), 1);
        }
        QCOMPARE(Told.front(), QStringLiteral("Cannot fetch the calendar “%1”: the server "
                                              "cannot be reached.")
                                   .arg(Feed));
        QCOMPARE(Calendars.Summaries(2026, 12, 21), QStringList({"Fair"}));
    }
    // The next start, offline: the copy kept shows at the first lookup.
    TReadOnlyCalendars Calendars;
    Calendars.SetFiles({Feed});
    QCOMPARE(Calendars.Summaries(2026, 12, 21), QStringList({"Fair"}));
    StartServer();
}

void TestCalendarFeed::refusedOnce_data()
{
    QTest::addColumn<QString>("feed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("redirect loop")
        << Address("/loop") << QStringLiteral("it redirects more than 5 times.");
    QTest::newRow("100 MB") << Address("/big")
                            << QStringLiteral(
                                   "it is larger than 64 MB, more than any calendar holds.");
    QTest::newRow("certificate not trusted")
        << Address("/feed.ics", true) << QStringLiteral("the server's certificate is not trusted.");
    QTest::newRow("error page") << Address("/page")
                                << QStringLiteral("it is not an iCalendar file.");
    QTest::newRow("missing") << Address("/missing.ics")
                             << QStringLiteral("the server answered 404.");
    // Nothing is sent: the address is refused before any connection.
    QTest::newRow("http to another computer")
        << QStringLiteral("http://calendar.invalid/feed.ics")
        << QStringLiteral("only https:// is fetched from other computers.");
}

void TestCalendarFeed::refusedOnce()
{
    QFETCH(QString, feed);
    QFETCH(QString, reason);
    TReadOnlyCalendars Calendars;
    QStringList Told;
    Calendars.OnBrokenFile = [&Told](const QString& Message) { Told << Message; };
    Calendars.SetFiles({feed});
    QVERIFY(!Calendars.HasEvents(2026, 12, 20));
    const QString Message =
        QStringLiteral("Cannot fetch the calendar “%1”: %2").arg(feed, reason);
    QTRY_COMPARE_WITH_TIMEOUT(Told, QStringList(Message), 30000);
    Calendars.RefreshFeeds();
    Calendars.RefreshFeeds();
    QTest::qWait(500);
    QCOMPARE(Told, QStringList(Message));
    QVERIFY(!Calendars.HasEvents(2026, 12, 20));
    QVERIFY(!QFile::exists(CalendarFeedCopy(feed)));
}

void TestCalendarFeed::feedEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("feed");
    QTest::newRow("https") << QStringLiteral("https://example.org/holidays.ics") << true;
    QTest::newRow("webcal") << QStringLiteral("webcal://example.org/holidays.ics") << true;
    QTest::newRow("http") << QStringLiteral("HTTP://127.0.0.1/holidays.ics") << true;
    QTest::newRow("path") << QStringLiteral("/home/me/holidays.ics") << false;
    QTest::newRow("relative path with a colon") << QStringLiteral("https:holidays.ics") << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://example.org/holidays.ics") << false;
}

// Entries of the calendar files that name feeds; a plain path stays a path, so old
// settings files behave as before. The copy kept is named by a hash of the address.
void TestCalendarFeed::feedEntries()
{
    QFETCH(QString, entry);
    QFETCH(bool, feed);
    QCOMPARE(IsCalendarFeed(entry), feed);
    const QString Copy = CalendarFeedCopy(entry);
    QCOMPARE(QFileInfo(Copy).absolutePath(), FFolder.filePath(QStringLiteral("cache/Zorvell")));
    QVERIFY(QFileInfo(Copy).fileName().contains(QRegularExpression("^feed-[0-9a-f]{64}\\.ics$")));
    QVERIFY(Copy != CalendarFeedCopy(entry + QLatin1Char('x')));
}

QTEST_GUILESS_MAIN(TestCalendarFeed)
#include "tst_CalendarFeed.moc"
