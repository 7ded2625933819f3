/*
 * Sets up one path of each kind a calendar reader has to turn away (a device, a FIFO with no
 * writer, a bound Unix socket, a folder, a sparse file one byte over MaxCalendarFileSize, and a
 * path that does not exist) and checks the reason each reader gives. ReadCalendarFile,
 * TICalendarTransfer::ImportFile and TReadOnlyCalendars must all give the same reason text.
 * initTestCase has to run before the data rows are used, because the rows point at the files it
 * makes. The socket's descriptor stays open in FSocket until cleanupTestCase closes it.
 */
#include "core/SimpleCalEvents.h"
#include "ical/ICalendarFile.h"
#include "ical/ICalendarTransfer.h"
#include "ical/ReadOnlyCalendars.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Only regular files of bounded size are read as calendars; anything else is refused
// at once, by name and reason, by each reader: the import and the calendars only
// looked at.
class TestICalendarFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusedWithoutReading_data();
    void refusedWithoutReading();
    void readsARegularFileWhole();

private:
    // Holds every file the tests make; all data rows but /dev/zero point inside it, and it is
    // removed with its contents when the test object is destroyed.
    QTemporaryDir FFolder;
    // Descriptor of the bound socket: -1 until initTestCase opens it, and cleanupTestCase relies
    // on that to skip closing.
    int FSocket = -1;
};

void TestICalendarFile::initTestCase()
{
    QVERIFY(FFolder.isValid());
    // Mode 0600 makes the named pipe. Nothing ever opens its write end, so a reader that opened it
    // for reading would wait there.
    QCOMPARE(
        ::mkfifo(QFile::encodeName(FFolder.filePath(QStringLiteral("fifo.ics"))).constData(), 0600),
        0);
    // A folder whose name ends in .ics, so only its type can tell it apart from a calendar file.
    QVERIFY(QDir(FFolder.path()).mkdir(QStringLiteral("folder.ics")));
    // Sparse: the size is there without the bytes.
    QFile Large(FFolder.filePath(QStringLiteral("large.ics")));
    QVERIFY(Large.open(QIODevice::WriteOnly));
    QVERIFY(Large.resize(MaxCalendarFileSize + 1));
    Large.close();
    FSocket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(FSocket >= 0);
    // Zero-filled, so the path copied in below is followed by a NUL as long as it is shorter than
    // sun_path, which the check two lines down ensures.
    sockaddr_un Address = {};
    Address.sun_family = AF_UNIX;
    const QByteArray SocketPath = QFile::encodeName(FFolder.filePath(QStringLiteral("socket.ics")));
    QVERIFY(std::size_t(SocketPath.size()) < sizeof Address.sun_path);
    std::copy(SocketPath.begin(), SocketPath.end(), Address.sun_path);
    // Binding is what makes socket.ics appear in the folder; the socket is never listened on.
    QCOMPARE(::bind(FSocket, reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0);
}

void TestICalendarFile::cleanupTestCase()
{
    // Skipped when socket() failed and left -1.
    if (FSocket >= 0)
        ::close(FSocket);
}

void TestICalendarFile::refusedWithoutReading_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    // A folder is a calendar of one file per event to the calendars only looked at.
    QTest::addColumn<bool>("calendarFolder");
    // Builds a path inside FFolder for one of the names made in initTestCase.
    const auto In = [this](const char* Name) { return FFolder.filePath(QString::fromUtf8(Name)); };
    QTest::newRow("endless device")
        << QStringLiteral("/dev/zero") << QStringLiteral("it is a device, not a file.") << false;
    QTest::newRow("FIFO without a writer")
        << In("fifo.ics") << QStringLiteral("it is a named pipe (FIFO), not a file.") << false;
    QTest::newRow("socket") << In("socket.ics") << QStringLiteral("it is a socket, not a file.")
                            << false;
    QTest::newRow("folder") << In("folder.ics") << QStringLiteral("it is a folder, not a file.")
                            << true;
    // The reason names 64 MB, so this text has to follow MaxCalendarFileSize.
    QTest::newRow("over the limit")
        << In("large.ics")
        << QStringLiteral("it is larger than 64 MB, more than any calendar holds.") << false;
    // For a missing file the reason is the system's own message rather than a sentence of the
    // reader's.
    QTest::newRow("missing") << In("missing.ics") << QStringLiteral("No such file or directory")
                             << false;
}

void TestICalendarFile::refusedWithoutReading()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    QFETCH(bool, calendarFolder);
    // The low-level read: on refusal it returns the reason and no bytes at all.
    const TCalendarFileText Read = ReadCalendarFile(path);
    QCOMPARE(Read.Error, reason);
    QVERIFY(Read.Text.isEmpty());

    // The import needs an enabled notes file; placing it in FFolder keeps it apart from any other
    // notes.
    TSimpleCalendarEvents Events;
    Events.SetFileName(FFolder.filePath(QStringLiteral("notes.xml")));
    Events.SetEnabled(true);
    try {
        TICalendarTransfer::ImportFile(Events, path);
        QFAIL("imported");
    } catch (const EICalendarError& Error) {
        // The import wraps the same reason in a sentence with the path, so the three readers stay
        // word for word alike.
        QCOMPARE(QString::fromUtf8(Error.what()),
                 QStringLiteral("Cannot import “%1”: %2").arg(path, reason));
    }

    TReadOnlyCalendars Calendars;
    QStringList Told;
    Calendars.OnBrokenFile = [&Told](const QString& Message) { Told << Message; };
    Calendars.SetFiles({path});
    // Asked at once, the view has nothing to show; any report of a broken file arrives later,
    // through OnBrokenFile.
    QVERIFY(!Calendars.HasEvents(2026, 12, 1));
    if (calendarFolder) {
        // A folder is no error to this reader, so the test waits a little and checks that no
        // report came, instead of waiting for one.
        QTest::qWait(100);
        QCOMPARE(Told, QStringList());
        return;
    }
    // QTRY_COMPARE keeps the event loop running and polls until the report arrives or its timeout
    // runs out.
    QTRY_COMPARE(
        Told, QStringList(QStringLiteral("Cannot read the calendar “%1”: %2").arg(path, reason)));
}

void TestICalendarFile::readsARegularFileWhole()
{
    const QString Path = FFolder.filePath(QStringLiteral("small.ics"));
    // Bytes of every value, the NUL included.
    QByteArray Content;
    // 1000 rounds of 0 to 255 give 256000 bytes, with each value 1000 times; a reader that stopped
    // at NUL or changed high bytes would differ.
    for (int Round = 0; Round < 1000; ++Round)
        for (int Value = 0; Value < 256; ++Value)
            Content += char(Value);
    WriteAll(Path, Content);
    const TCalendarFileText Read = ReadCalendarFile(Path);
    QCOMPARE(Read.Error, QString());
    QCOMPARE(Read.Text, Content);
    // An empty regular file reads as empty text.
    WriteAll(Path, {});
    QCOMPARE(ReadCalendarFile(Path).Text, QByteArray());
}

QTEST_GUILESS_MAIN(TestICalendarFile)
#include "tst_ICalendarFile.moc"
