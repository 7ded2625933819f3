#include "core/SimpleCalGrid.h"
#include "core/SimpleCalLayout.h"

#include <QLocale>
#include <QTest>

namespace {

// Cells of 20 x 15 with a week column of 12, placed at (100, 50).
TSimpleCalendarLayout PlacedLayout(bool RightToLeft, bool WeekNumbers)
{
    TSimpleCalendarLayout Layout;
    TSimpleCalendarMetrics Metrics;
    Metrics.CellWidth = 20;
    Metrics.CellHeight = 15;
    Metrics.DayNameHeight = 15;
    Metrics.HeaderHeight = 30;
    Metrics.WeekNumberWidth = 12;
    Layout.SetMetrics(Metrics);
    Layout.SetRightToLeft(RightToLeft);
    Layout.SetShowWeekNumbers(WeekNumbers);
    Layout.CalcCalendarRect(Layout.CalendarWidth() + 200, Layout.CalendarHeight() + 100);
    return Layout;
}

} // namespace

class TestSimpleCalLayout : public QObject
{
    Q_OBJECT

private slots:
    void directionOfTheGrid_data();
    void directionOfTheGrid();
    void monthRunsInTheReadingDirection();
    void numbersAndNamesOfTheLocale_data();
    void numbersAndNamesOfTheLocale();
};

void TestSimpleCalLayout::directionOfTheGrid_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("weekNumbers");
    // The x of column 1's left edge and of the week numbers', the calendar starting at 100.
    QTest::addColumn<int>("firstColumnLeft");
    QTest::addColumn<int>("weekNumbersLeft");
    QTest::newRow("left to right") << false << false << 100 << 100;
    QTest::newRow("left to right, week numbers") << false << true << 112 << 100;
    QTest::newRow("right to left") << true << false << 220 << 240;
    QTest::newRow("right to left, week numbers") << true << true << 220 << 240;
}

// Painting, the mouse and the grid read the same columns, mirrored right to left.
void TestSimpleCalLayout::directionOfTheGrid()
{
    QFETCH(bool, rightToLeft);
    QFETCH(bool, weekNumbers);
    QFETCH(int, firstColumnLeft);
    QFETCH(int, weekNumbersLeft);
    const TSimpleCalendarLayout Layout = PlacedLayout(rightToLeft, weekNumbers);
    QCOMPARE(Layout.CalendarRect().left(), 100);
    QCOMPARE(Layout.ColumnLeft(1), firstColumnLeft);
    QCOMPARE(Layout.WeekNumbersLeft(), weekNumbersLeft);
    const int step = rightToLeft ? -20 : 20;
    for (int column = 1; column <= 7; ++column) {
        const int left = Layout.ColumnLeft(column);
        QCOMPARE(left, firstColumnLeft + (column - 1) * step);
        // Every pixel of the column, and none beside it, names it.
        QCOMPARE(Layout.ColAt(left), column);
        QCOMPARE(Layout.ColAt(left + 19), column);
        QVERIFY(!Layout.InWeekNumbers(left) && !Layout.InWeekNumbers(left + 19));
    }
    const int top = Layout.CalendarRect().top() + Layout.GridTop();
    QVERIFY(Layout.PointInDays(Layout.ColumnLeft(7), top));
    if (weekNumbers) {
        QVERIFY(Layout.InWeekNumbers(weekNumbersLeft));
        QVERIFY(Layout.InWeekNumbers(weekNumbersLeft + 11));
        QVERIFY(!Layout.PointInDays(weekNumbersLeft, top));
    }
    // The previous month's button stands where the reading starts.
    QCOMPARE(Layout.PrevButtonRect().left() > Layout.NextButtonRect().left(), rightToLeft);
    QVERIFY(Layout.CalendarRect().contains(Layout.PrevButtonRect()));
    QVERIFY(Layout.CalendarRect().contains(Layout.NextButtonRect()));
}

void TestSimpleCalLayout::monthRunsInTheReadingDirection()
{
    // March 2026 starts on a Sunday; weeks start on Monday, so it is row 1's last day.
    for (const bool rightToLeft : {false, true}) {
        const TSimpleCalendarLayout Layout = PlacedLayout(rightToLeft, true);
        TSimpleCalendarGrid Grid;
        Grid.Build(Layout, 2026, 3, 1);
        const TSimpleCalendarCell& First = Grid.Cell(7, 1);
        const TSimpleCalendarCell& Second = Grid.Cell(1, 2);
        QCOMPARE(First.Day, Word(1));
        QCOMPARE(Second.Day, Word(2));
        const TSimpleCalendarCell& Third = Grid.Cell(2, 2);
        QCOMPARE(Third.Day, Word(3));
        // The next day is on the reader's side: right in English, left in Hebrew.
        QCOMPARE(Third.Rect.left() < Second.Rect.left(), rightToLeft);
        QCOMPARE(Layout.ColAt(Third.Rect.center().x()), 2);
        QCOMPARE(Second.Rect.left(), Layout.ColumnLeft(1));
    }
}

void TestSimpleCalLayout::numbersAndNamesOfTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("monday");
    QTest::newRow("English") << "en_US"
                             << "2026"
                             << "28"
                             << "Mon";
    // The stand-alone form: no abbreviation dot over a column of its own.
    QTest::newRow("German") << "de_DE"
                            << "2026"
                            << "28"
                            << "Mo";
    QTest::newRow("Hebrew") << "he_IL"
                            << "2026"
                            << "28" << QStringLiteral("יום ב׳");
    // Arabic-Indic digits, as in the caption and the spin boxes.
    QTest::newRow("Arabic") << "ar_EG" << QStringLiteral("٢٠٢٦") << QStringLiteral("٢٨")
                            << QStringLiteral("الاثنين");
}

void TestSimpleCalLayout::numbersAndNamesOfTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, year);
    QFETCH(QString, day);
    QFETCH(QString, monday);
    const QLocale Locale(locale);
    QCOMPARE(CalendarNumber(Locale, 2026), year);
    QCOMPARE(CalendarNumber(Locale, 28), day);
    QCOMPARE(CalendarDayName(Locale, 1), monday);
}

QTEST_GUILESS_MAIN(TestSimpleCalLayout)
#include "tst_SimpleCalLayout.moc"
