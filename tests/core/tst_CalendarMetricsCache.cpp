/*
 * Checks TCalendarMetricsCache, which keeps calendar measures per font in a file between runs.
 * Load reads the file, and MetricsFor answers from a kept line or by measuring. Confirm returns
 * true when a kept answer proves wrong, after which MetricsFor gives the fresh measure. Save
 * writes only when there is something new to keep. Each test gets its own temporary folder, and
 * the cache's subfolder inside it does not exist at first.
 */
#include "core/CalendarMetricsCache.h"

#include <QFile>
#include <QFont>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Found by QCOMPARE, so a failure shows the measures.
char* toString(const TSimpleCalendarMetrics& Metrics)
{
    // QTest::toString returns a new[] copy of the text, which QCOMPARE frees after printing.
    return QTest::toString(QStringLiteral("%1 %2 %3 %4 %5")
                               .arg(Metrics.CellWidth)
                               .arg(Metrics.CellHeight)
                               .arg(Metrics.DayNameHeight)
                               .arg(Metrics.HeaderHeight)
                               .arg(Metrics.WeekNumberWidth));
}

namespace {

QFont CalendarFont()
{
    QFont Font;
    // A pixel size, unlike a point size, does not depend on screen resolution, so the measures
    // stay the same across screens.
    Font.setPixelSize(13);
    return Font;
}

QByteArray ReadAll(const QString& FileName)
{
    QFile File(FileName);
    // A missing or unreadable file reads as an empty array.
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

void WriteAll(const QString& FileName, const QByteArray& Text)
{
    QFile File(FileName);
    QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(Text);
}

} // namespace

class TestCalendarMetricsCache : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void keptMeasuresStandInUntilConfirmed();
    void measuresKeptRightNeedNoChange();
    void damagedLinesAreNotBelieved_data();
    void damagedLinesAreNotBelieved();

private:
    // The line a run keeps for CalendarFont(), as this machine measures it.
    QByteArray KeptLine();

    std::unique_ptr<QTemporaryDir> FFolder;
    QString FFileName;
};

void TestCalendarMetricsCache::init()
{
    // A new QTemporaryDir for each test, so no file carries over from one test to the next.
    FFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(FFolder->isValid());
    // A folder of its own that does not exist yet, as on a first start.
    FFileName = FFolder->filePath(QStringLiteral("cache/Zorvell/calendar-metrics"));
}

QByteArray TestCalendarMetricsCache::KeptLine()
{
    // A fresh cache over a missing file measures the font and saves it, which gives the line this
    // machine would keep.
    TCalendarMetricsCache Cache;
    Cache.Load(FFileName);
    Cache.MetricsFor(CalendarFont());
    Cache.Save();
    return ReadAll(FFileName);
}

void TestCalendarMetricsCache::keptMeasuresStandInUntilConfirmed()
{
    const TSimpleCalendarMetrics Measured = MeasureCalendar(CalendarFont());
    const QByteArray Line = KeptLine();
    QVERIFY(Line.endsWith('\n'));
    // A font that measures otherwise since the last run: the file still holds the old
    // measures.
    WriteAll(FFileName, "50 40 30 20 10" + Line.mid(Line.indexOf('\t')));

    // Until Confirm is called, the calendar font gets the kept numbers 50 40 30 20 10. The bold
    // font has no line in the file, so it is measured.
    TCalendarMetricsCache Cache;
    Cache.Load(FFileName);
    const TSimpleCalendarMetrics Kept{50, 40, 30, 20, 10};
    QCOMPARE(Cache.MetricsFor(CalendarFont()), Kept);
    QFont Bold = CalendarFont();
    Bold.setBold(true);
    QCOMPARE(Cache.MetricsFor(Bold), MeasureCalendar(Bold));

    // The kept numbers differed from a fresh measure, so Confirm returns true. A second call finds
    // nothing left to correct.
    QVERIFY(Cache.Confirm());
    QCOMPARE(Cache.MetricsFor(CalendarFont()), Measured);
    QVERIFY(!Cache.Confirm());
    // The saved file now holds the corrected measures plus the bold font's line, so the next cache
    // needs no correction.
    Cache.Save();
    TCalendarMetricsCache Next;
    Next.Load(FFileName);
    QCOMPARE(Next.MetricsFor(CalendarFont()), Measured);
    QCOMPARE(Next.MetricsFor(Bold), MeasureCalendar(Bold));
    QVERIFY(!Next.Confirm());
}

void TestCalendarMetricsCache::measuresKeptRightNeedNoChange()
{
    const QByteArray Line = KeptLine();
    TCalendarMetricsCache Cache;
    Cache.Load(FFileName);
    QCOMPARE(Cache.MetricsFor(CalendarFont()), MeasureCalendar(CalendarFont()));
    QVERIFY(!Cache.Confirm());
    // The file is removed first, so it can be seen that Save writes nothing.
    QFile::remove(FFileName);
    Cache.Save();
    QVERIFY2(!QFile::exists(FFileName), "nothing new to keep, so nothing written");
}

void TestCalendarMetricsCache::damagedLinesAreNotBelieved_data()
{
    QTest::addColumn<QByteArray>("Numbers");
    // Each row replaces the numbers with a damaged set. The file also gets a line with no tab and
    // a line that is only a tab. None of them may be used, so the font is measured and Confirm
    // finds nothing to correct.
    QTest::newRow("zero") << QByteArray("0 14 14 32 19");
    QTest::newRow("negative") << QByteArray("24 -14 14 32 19");
    QTest::newRow("far too large") << QByteArray("24 14 14 32 90000");
    QTest::newRow("not a number") << QByteArray("24 14 x 32 19");
    QTest::newRow("one missing") << QByteArray("24 14 14 32");
    QTest::newRow("one too many") << QByteArray("24 14 14 32 19 7");
}

void TestCalendarMetricsCache::damagedLinesAreNotBelieved()
{
    QFETCH(QByteArray, Numbers);
    const QByteArray Line = KeptLine();
    WriteAll(FFileName, Numbers + Line.mid(Line.indexOf('\t')) + "no tab at all\n\t\n");
    TCalendarMetricsCache Cache;
    Cache.Load(FFileName);
    QCOMPARE(Cache.MetricsFor(CalendarFont()), MeasureCalendar(CalendarFont()));
    QVERIFY(!Cache.Confirm());
}

QTEST_MAIN(TestCalendarMetricsCache)

#include "tst_CalendarMetricsCache.moc"
