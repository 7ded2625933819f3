/*
 * Table tests for two helpers. TrimmedLength counts what is left once the ends are cut of blanks
 * and control characters, and KeepInRange clamps an int between a low and a high bound, including
 * when the bounds are crossed.
 */
#include "core/TolvaneGenUtils.h"

#include <QTest>

class TestTolvaneGenUtils : public QObject
{
    Q_OBJECT

private slots:
    void trimmedLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("length");
        QTest::newRow("empty") << QString() << qsizetype(0);
        QTest::newRow("blanks and line breaks") << QStringLiteral(" \r\n\t ") << qsizetype(0);
        // Characters up to the blank, controls included, are cut from both ends, but the trailing
        // \x7f is kept, so "word \x7f" remains: 6.
        QTest::newRow("controls around a word")
            << QStringLiteral("\x01\x1f word \x7f") << qsizetype(6);
        QTest::newRow("inner blanks count") << QStringLiteral("  a  b  ") << qsizetype(4);
        // U+00A0 lies above the trimmed range and stays at both ends: 3.
        QTest::newRow("no-break space is not trimmed")
            << QStringLiteral("\u00a0x\u00a0") << qsizetype(3);
    }

    void trimmedLength()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, length);
        QCOMPARE(TrimmedLength(text), length);
    }

    void keepInRange_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("result");
        QTest::newRow("inside") << 5 << 0 << 10 << 5;
        QTest::newRow("below") << -1 << 0 << 10 << 0;
        QTest::newRow("above") << 11 << 0 << 10 << 10;
        QTest::newRow("on the bounds") << 10 << 10 << 10 << 10;
        // Low is tested first: below low gives low, otherwise above high gives high. With low 5
        // and high 3, 2 gives 5, but 5 and 9 give 3.
        QTest::newRow("crossed bounds, below low") << 2 << 5 << 3 << 5;
        QTest::newRow("crossed bounds, at low") << 5 << 5 << 3 << 3;
        QTest::newRow("crossed bounds, above") << 9 << 5 << 3 << 3;
    }

    void keepInRange()
    {
        QFETCH(int, value);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, result);
        QCOMPARE(KeepInRange(value, low, high), result);
    }
};

QTEST_GUILESS_MAIN(TestTolvaneGenUtils)
#include "tst_TolvaneGenUtils.moc"
