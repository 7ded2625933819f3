/*
 * Replays stored inputs through the fuzz targets as a data-driven Qt test. Replay_data adds one
 * row for each file in corpus/ and regressions/ of each target, and Replay reads that file and
 * hands its bytes to the named target. A broken rule aborts the whole test process rather than
 * failing one row.
 */
#include "tests/fuzz/FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Runs the fuzz targets over their seed corpus and over every input that once broke
// them, so the normal test build keeps those faults mended.
class TFuzzReplayTest : public QObject
{
    Q_OBJECT

private slots:
    void Replay_data();
    void Replay();
};

namespace {

using TTarget = int (*)(const std::uint8_t*, std::size_t);

void AddInputs(const QString& Target, const QString& Folder)
{
    // A folder that does not exist lists no files and so adds no rows.
    const QDir Dir(QStringLiteral(ZORVELL_FUZZ_DIR "/") + Folder);
    // Sorting by name keeps the row order stable from run to run.
    for (const QString& Name : Dir.entryList(QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(Folder + u'/' + Name)) << Target << Dir.filePath(Name);
}

} // namespace

void TFuzzReplayTest::Replay_data()
{
    QTest::addColumn<QString>("Target");
    QTest::addColumn<QString>("Input");
    for (const QString& Target :
         {QStringLiteral("events"), QStringLiteral("settings"), QStringLiteral("icalendar")}) {
        AddInputs(Target, QStringLiteral("corpus/") + Target);
        AddInputs(Target, QStringLiteral("regressions/") + Target);
    }
}

void TFuzzReplayTest::Replay()
{
    QFETCH(QString, Target);
    QFETCH(QString, Input);
    QFile File(Input);
    QVERIFY(File.open(QIODevice::ReadOnly));
    const QByteArray Data = File.readAll();
    // Any target name other than events or settings runs the iCalendar import.
    const TTarget Run = Target == QLatin1String("events")     ? FuzzEventsFile
                        : Target == QLatin1String("settings") ? FuzzSettingsFile
                                                              : FuzzICalendarImport;
    QCOMPARE(Run(reinterpret_cast<const std::uint8_t*>(Data.constData()), std::size_t(Data.size())),
             0);
}

QTEST_GUILESS_MAIN(TFuzzReplayTest)
#include "tst_FuzzReplay.moc"
