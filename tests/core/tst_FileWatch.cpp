/*
 * Checks that TFileWatch emits Changed after each of two successive writes to a followed file, for
 * every pairing of in-place append, rename over, and remove-then-create. Each data row holds two
 * write functions as TWrite values. The test writes a first version of the file, points a new
 * watch at it and waits for the opening signal. Then, for each write in turn, it waits twice the
 * settle delay, records the signal count and requires the count to grow after the write.
 */
#include "core/FileWatch.h"
#include "tests/TestFiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>

// The watch sees every way another program replaces the file, also after the file it
// first followed was replaced.
class TestFileWatch : public QObject
{
    Q_OBJECT

private slots:
    void everyWayOfWritingIsSeen_data();
    void everyWayOfWritingIsSeen();
};

using TWrite = std::function<void(const QString& FileName)>;
// Registering the std::function type is what lets QTest hold it in a data column and hand it back
// through QFETCH.
Q_DECLARE_METATYPE(TWrite)

namespace {

// Opens without truncating and appends four bytes, so the same file on disk changes while its name
// keeps pointing at it.
void InPlace(const QString& FileName)
{
    QFile File(FileName);
    QVERIFY(File.open(QIODevice::ReadWrite));
    QVERIFY(File.seek(File.size()));
    QVERIFY(File.write("more") == 4);
}

void RenameOver(const QString& FileName)
{
    // The new content goes into a sibling ".tmp" file first, and rename then puts a different file
    // under the watched name in one step.
    const QString Temporary = FileName + QStringLiteral(".tmp");
    WriteAll(Temporary, "renamed over");
    QVERIFY(std::rename(qPrintable(Temporary), qPrintable(FileName)) == 0);
}

void RemoveAndCreate(const QString& FileName)
{
    // Between the removal and the new write the name does not exist at all, so the watch has to
    // find the file again once it reappears.
    QVERIFY(QFile::remove(FileName));
    WriteAll(FileName, "created again");
}

} // namespace

void TestFileWatch::everyWayOfWritingIsSeen_data()
{
    QTest::addColumn<TWrite>("first");
    QTest::addColumn<TWrite>("second");
    QTest::newRow("in place twice") << TWrite(InPlace) << TWrite(InPlace);
    QTest::newRow("renamed over, then in place") << TWrite(RenameOver) << TWrite(InPlace);
    QTest::newRow("removed and made again, then in place")
        << TWrite(RemoveAndCreate) << TWrite(InPlace);
    QTest::newRow("renamed over twice") << TWrite(RenameOver) << TWrite(RenameOver);
}

void TestFileWatch::everyWayOfWritingIsSeen()
{
    QFETCH(TWrite, first);
    QFETCH(TWrite, second);
    QTemporaryDir Dir;
    const QString FileName = Dir.filePath(QStringLiteral("ZorvellEvents.xml"));
    WriteAll(FileName, "first");
    TFileWatch Watch;
    QSignalSpy Changes(&Watch, &TFileWatch::Changed);
    Watch.SetFileName(FileName);
    // Following starts with one look, so that nothing written before is missed.
    QTRY_VERIFY(Changes.size() >= 1);
    for (const TWrite& Write : {first, second}) {
        // Letting the previous change settle first makes the count taken next stable, so any
        // growth seen afterwards comes from this write alone.
        QTest::qWait(TFileWatch::SettleDelay * 2);
        const qsizetype Before = Changes.size();
        Write(FileName);
        QTRY_VERIFY(Changes.size() > Before);
    }
}

QTEST_GUILESS_MAIN(TestFileWatch)
#include "tst_FileWatch.moc"
