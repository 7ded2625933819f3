#include "core/PrefsColours.h"

#include <QTest>

class TestPrefsColours : public QObject
{
    Q_OBJECT

private slots:
    void contrastFontColour_data();
    void contrastFontColour();
    void listColoursGetTheirText();
};

void TestPrefsColours::contrastFontColour_data()
{
    QTest::addColumn<TColor>("background");
    QTest::addColumn<TColor>("text");

    // R, G, B bright (above 136) or not; 136 itself is dark, 137 bright.
    QTest::newRow("none bright") << RGBToColor(136, 136, 136) << clWhite;
    QTest::newRow("blue only") << RGBToColor(0, 0, 137) << clWhite;
    QTest::newRow("green only") << RGBToColor(0, 137, 0) << clBlack;
    QTest::newRow("green and blue") << RGBToColor(0, 200, 200) << clWhite;
    QTest::newRow("red only") << RGBToColor(137, 0, 0) << clBlack;
    QTest::newRow("red and blue") << RGBToColor(255, 0, 255) << clWhite;
    QTest::newRow("red and green") << RGBToColor(255, 255, 0) << clBlack;
    QTest::newRow("all bright") << RGBToColor(137, 137, 137) << clBlack;
    // The top byte is ignored: button face (light grey when resolved) counts as dark red.
    QTest::newRow("system colour not resolved") << clBtnFace << clWhite;
    QTest::newRow("navy today") << clNavy << clWhite;
    QTest::newRow("yellow today") << clYellow << clBlack;
    QTest::newRow("aqua today") << clAqua << clWhite;
}

void TestPrefsColours::contrastFontColour()
{
    QFETCH(TColor, background);
    QFETCH(TColor, text);
    QCOMPARE(ContrastFontColour(background), text);
}

void TestPrefsColours::listColoursGetTheirText()
{
    // Red, Lime, Yellow, Silver and White get black text, the other nine white.
    QStringList black;
    for (const TNamedColour& colour : NoteColours)
        if (ContrastFontColour(colour.Colour) == clBlack)
            black << QString::fromLatin1(colour.Name);
    QCOMPARE(black, (QStringList{"Red", "Lime", "Yellow", "Silver", "White"}));
    QCOMPARE(ContrastFontColour(clGreen), clWhite);
    QCOMPARE(ContrastFontColour(clRed), clBlack);
}

QTEST_GUILESS_MAIN(TestPrefsColours)
#include "tst_PrefsColours.moc"
