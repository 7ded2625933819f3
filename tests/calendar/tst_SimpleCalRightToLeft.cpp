#include "app/Translations.h"
#include "calendar/SimpleCal.h"
#include "tests/calendar/CalendarFixture.h"

#include <QGuiApplication>
#include <QLocale>
#include <QtTest>
#include <memory>

// Run under LANG=he_IL.UTF-8 (see CMakeLists.txt): the program's catalogues make the
// application right to left, and the month grid reads that way too.
class TestSimpleCalRightToLeft : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gridMirrors();
    void arrowsMoveTheWayTheyPoint_data();
    void arrowsMoveTheWayTheyPoint();

private:
    std::unique_ptr<TTranslations> FTranslations;
};

void TestSimpleCalRightToLeft::initTestCase()
{
    QCOMPARE(QLocale::system().language(), QLocale::Hebrew);
    FTranslations = std::make_unique<TTranslations>(QLocale::system());
    QVERIFY(FTranslations->HasQtCatalogue());
    QTRY_COMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
}

// November 2008, Monday first, with a note on Monday the 3rd (column 1 of row 2): the
// note's colour is read from the picture, at the right end of the row right to left and
// at the left end once the calendar is turned left to right.
void TestSimpleCalRightToLeft::gridMirrors()
{
    TCalendarFixture fixture;
    fixture.EnableNotes(false);
    fixture.AddNote(2008, 11, 3, QStringLiteral("note"));
    fixture.Calendar->SetShowWeekNumbers(true);
    fixture.Show();
    QVERIFY(fixture.Calendar->isRightToLeft());
    const QColor note = ColorToQColor(fixture.Calendar->Theme()->EventColour());
    const QColor names = ColorToQColor(fixture.Calendar->Theme()->DayNameColour());
    const QRect area = fixture.Calendar->CalendarRect();
    const int rowTop = fixture.Calendar->Cells(1, 2).Rect.top();
    const int rowHeight = fixture.Calendar->Cells(1, 2).Rect.height();
    const QRect leftHalf(area.left(), rowTop, area.width() / 2, rowHeight);
    const QRect rightHalf(area.center().x() + 1, rowTop, area.width() / 2, rowHeight);
    const QRect leftEdge(area.left(), rowTop, area.width() / 14, rowHeight);
    const QRect rightEdge(area.right() - area.width() / 14, rowTop, area.width() / 14, rowHeight);

    const QImage mirrored = fixture.Grab();
    SaveArtefact(mirrored, QStringLiteral("calendar-right-to-left"));
    QVERIFY(CountColour(mirrored, rightHalf, note) > 20);
    QCOMPARE(CountColour(mirrored, leftHalf, note), 0);
    // The week number stands at the right edge, in the weekday names' colour.
    QVERIFY(CountColour(mirrored, rightEdge, names) > 0);

    fixture.Calendar->setLayoutDirection(Qt::LeftToRight);
    const QImage plain = fixture.Grab();
    QVERIFY(CountColour(plain, leftHalf, note) > 20);
    QCOMPARE(CountColour(plain, rightHalf, note), 0);
    QVERIFY(CountColour(plain, leftEdge, names) > 0);
}

void TestSimpleCalRightToLeft::arrowsMoveTheWayTheyPoint_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("days");
    QTest::newRow("left is the next day") << int(Qt::Key_Left) << 1;
    QTest::newRow("right is the day before") << int(Qt::Key_Right) << -1;
}

void TestSimpleCalRightToLeft::arrowsMoveTheWayTheyPoint()
{
    QFETCH(int, key);
    QFETCH(int, days);
    TCalendarFixture fixture;
    fixture.ShowActive();
    fixture.Calendar->setFocus();
    QTRY_VERIFY(fixture.Calendar->hasFocus());
    const TDateTime start = fixture.Calendar->Date();
    QTest::keyClick(fixture.Calendar, Qt::Key(key));
    QCOMPARE(fixture.Calendar->Date(), start + days);
    // The day a click finds under the new focus day's cell is that day.
    Word year = 0, month = 0, day = 0;
    Word focusYear = 0, focusMonth = 0, focusDay = 0;
    DecodeDate(fixture.Calendar->Date(), focusYear, focusMonth, focusDay);
    const QPoint centre = fixture.CellCentre(days > 0 ? 7 : 5, 3);
    QVERIFY(fixture.Calendar->DateAt(centre.x(), centre.y(), year, month, day));
    QCOMPARE(day, focusDay);
}

QTEST_MAIN(TestSimpleCalRightToLeft)
#include "tst_SimpleCalRightToLeft.moc"
