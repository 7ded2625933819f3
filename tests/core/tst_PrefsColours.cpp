/*
 * Tests the text-colour helpers for note backgrounds. ContrastRatio gives a ratio that does not
 * depend on argument order, from 1 for equal colours to 21 for black on white. ContrastFontColour
 * picks black or white text for a background. Each pick is checked to give at least the contrast
 * of the other choice, and every entry of NoteColours is checked to reach at least 4.4:1 with its
 * chosen text.
 */
#include "core/PrefsColours.h"

#include <QTest>

class TestPrefsColours : public QObject
{
    Q_OBJECT

private slots:
    void contrastRatio_data();
    void contrastRatio();
    void contrastFontColour_data();
    void contrastFontColour();
    void listColoursGetTheirText();
};

void TestPrefsColours::contrastRatio_data()
{
    QTest::addColumn<TColor>("first");
    QTest::addColumn<TColor>("second");
    QTest::addColumn<double>("ratio");

    QTest::newRow("black on white") << clBlack << clWhite << 21.0;
    QTest::newRow("same colour") << clTeal << clTeal << 1.0;
    QTest::newRow("white on aqua") << clWhite << clAqua << 1.25;
    QTest::newRow("white on mid-grey") << clWhite << RGBToColor(119, 119, 119) << 4.48;
    QTest::newRow("white on navy") << clWhite << clNavy << 16.01;
    QTest::newRow("navy on white, the other order") << clNavy << clWhite << 16.01;
}

void TestPrefsColours::contrastRatio()
{
    QFETCH(TColor, first);
    QFETCH(TColor, second);
    QFETCH(double, ratio);
    // The expected ratios are rounded to two places, so a difference under 0.01 passes; on failure
    // the computed ratio is printed.
    QVERIFY2(qAbs(ContrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(ContrastRatio(first, second))));
}

void TestPrefsColours::contrastFontColour_data()
{
    QTest::addColumn<TColor>("background");
    QTest::addColumn<TColor>("text");

    // Light backgrounds where white text reached only 1.2 to 1.7.
    QTest::newRow("aqua") << clAqua << clBlack;
    QTest::newRow("aquamarine") << RGBToColor(127, 255, 212) << clBlack;
    QTest::newRow("light sky blue") << RGBToColor(135, 206, 250) << clBlack;
    QTest::newRow("yellow") << clYellow << clBlack;
    QTest::newRow("fuchsia") << clFuchsia << clBlack;
    QTest::newRow("olive") << clOlive << clBlack;
    QTest::newRow("red") << clRed << clBlack;
    QTest::newRow("navy") << clNavy << clWhite;
    QTest::newRow("blue") << clBlue << clWhite;
    QTest::newRow("green") << clGreen << clWhite;
    QTest::newRow("teal") << clTeal << clWhite;
    // The greys where the choice turns: 117 is still nearer black, 118 nearer white.
    QTest::newRow("grey 117") << RGBToColor(117, 117, 117) << clWhite;
    QTest::newRow("grey 118") << RGBToColor(118, 118, 118) << clBlack;
    QTest::newRow("black") << clBlack << clWhite;
    QTest::newRow("white") << clWhite << clBlack;
    // The top byte is ignored: button face counts as its number, a very dark red.
    QTest::newRow("system colour not resolved") << clBtnFace << clWhite;
}

void TestPrefsColours::contrastFontColour()
{
    QFETCH(TColor, background);
    QFETCH(TColor, text);
    const TColor chosen = ContrastFontColour(background);
    QCOMPARE(chosen, text);
    // Whichever colour was chosen, the other one must not give the background a higher ratio.
    const TColor other = chosen == clBlack ? clWhite : clBlack;
    QVERIFY(ContrastRatio(chosen, background) >= ContrastRatio(other, background));
}

void TestPrefsColours::listColoursGetTheirText()
{
    // Every note colour gets text of at least 4.4:1; teal is the closest call.
    QStringList black;
    for (const TNamedColour& colour : NoteColours) {
        const TColor text = ContrastFontColour(colour.Colour);
        QVERIFY2(ContrastRatio(text, colour.Colour) >= 4.4, colour.Name);
        if (text == clBlack)
            black << QString::fromLatin1(colour.Name);
    }
    // Exactly these seven note colours get black text, listed in the order NoteColours holds them.
    QCOMPARE(black, (QStringList{"Red", "Olive", "Lime", "Yellow", "Fuchsia", "Silver", "White"}));
}

QTEST_GUILESS_MAIN(TestPrefsColours)
#include "tst_PrefsColours.moc"
