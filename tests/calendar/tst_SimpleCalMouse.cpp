/*
 * Drives the simple calendar control's mouse handling through Qt Test: hover tracking over day
 * cells, the delayed note hint, date clicks, the month-stepping buttons, callback order and leave
 * detection. Each slot builds a fresh TCalendarFixture, which supplies the calendar, its parent
 * widget, a folder for files, cell-centre geometry and screen grabs. Events go in through QTest
 * helpers, MoveTo or a direct sendEvent, and results are read back from the calendar's hover,
 * button and date accessors, from the hint found by HintOf, and from callbacks that capture local
 * lists or counters by reference. The expected dates put cell (3, 3) on 12 November 2008 and cell
 * (1, 1) on 27 October 2008.
 */
#include "CalendarFixture.h"
#include "calendar/SimpleHintWin.h"
#include "tests/TestFiles.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>

namespace {

// What a double click delivers: press, release, then the double-click press and its release.
void DoubleClick(QWidget* Widget, const QPoint& Point)
{
    QTest::mouseClick(Widget, Qt::LeftButton, {}, Point);
    QTest::mouseDClick(Widget, Qt::LeftButton, {}, Point);
    QTest::mouseRelease(Widget, Qt::LeftButton, {}, Point);
}

} // namespace

// The slots run in declaration order under QTEST_MAIN, and each _data slot supplies rows to the
// slot of the same name without the suffix.
class TestSimpleCalMouse : public QObject
{
    Q_OBJECT

private slots:
    void noTrackingWithoutNotes_data();
    void noTrackingWithoutNotes();
    void ownersCursorGivesWayToDefault();
    void hoverFollowsTheMouse();
    void hintAfterThePause();
    void hintDroppedWhenMovingOnEarly();
    void noHintWhenHintsAreOff();
    void holidaysStandAboveTheNote();
    void dateClicks();
    void doubleClickInHeaderShowsToday_data();
    void doubleClickInHeaderShowsToday();
    void pressAndReleaseOnAButtonSteps_data();
    void pressAndReleaseOnAButtonSteps();
    void pressOnOneButtonReleaseOnTheOther();
    void releaseOutsideDoesNotStep();
    void mouseCallbacksComeFirst();
    void leavePollBacksUpTheLeaveNotice();
    void hoverAfterAFontChangeStaysInTheGrid_data();
    void hoverAfterAFontChangeStaysInTheGrid();
};

// Both rows leave notes unusable: one gives a file name but never enables notes, the other enables
// them with no file name.
void TestSimpleCalMouse::noTrackingWithoutNotes_data()
{
    QTest::addColumn<bool>("withFileName");
    QTest::newRow("notes disabled") << true;
    QTest::newRow("notes enabled without a file name") << false;
}

void TestSimpleCalMouse::noTrackingWithoutNotes()
{
    QFETCH(bool, withFileName);
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    if (withFileName)
        calendar.Events()->SetFileName(fixture.Folder.filePath(QStringLiteral("notes.xml")));
    else
        calendar.Events()->SetEnabled(true);
    // A day cursor is set so that the missing WA_SetCursor below shows that tracking stayed off,
    // not that no cursor was configured.
    calendar.SetDayCursor(Qt::PointingHandCursor);
    QList<QDate> clicks;
    calendar.OnDateClick = [&clicks](TCustomSimpleCalendar*, Word Year, Word Month, Word Day) {
        clicks.append(QDate(Year, Month, Day));
    };
    fixture.Show();
    // The grab taken before hovering is compared afterwards to show that hovering drew nothing.
    const QImage before = fixture.Grab();
    MoveTo(&calendar, fixture.CellCentre(3, 3));
    QCOMPARE(calendar.HoverCol(), -1);
    QVERIFY(!calendar.testAttribute(Qt::WA_SetCursor));
    QCOMPARE(fixture.Grab(), before);
    // Clicks are still reported with tracking off, so only hover handling depends on notes.
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, fixture.CellCentre(3, 3));
    QCOMPARE(clicks, QList<QDate>{QDate(2008, 11, 12)});
}

void TestSimpleCalMouse::ownersCursorGivesWayToDefault()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    // Qt sets WA_SetCursor on setCursor and clears it on unsetCursor, so its absence after
    // hovering shows the owner's cursor was dropped for the default.
    calendar.setCursor(Qt::PointingHandCursor);
    fixture.Show();
    MoveTo(&calendar, calendar.rect().center());
    QVERIFY(!calendar.testAttribute(Qt::WA_SetCursor));
}

void TestSimpleCalMouse::hoverFollowsTheMouse()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    // Unlike both setups in noTrackingWithoutNotes, hover is tracked here and the day cursor
    // appears.
    fixture.EnableNotes(false);
    calendar.SetDayCursor(Qt::PointingHandCursor);
    fixture.Show();
    MoveTo(&calendar, fixture.CellCentre(3, 3));
    QCOMPARE(QPoint(calendar.HoverCol(), calendar.HoverRow()), QPoint(3, 3));
    QCOMPARE(calendar.cursor().shape(), Qt::PointingHandCursor);
    MoveTo(&calendar, fixture.CellCentre(4, 5));
    QCOMPARE(QPoint(calendar.HoverCol(), calendar.HoverRow()), QPoint(4, 5));
    // The weekday-name row is outside the days.
    MoveTo(&calendar, QPoint(fixture.CellCentre(4, 1).x(),
                             calendar.CalendarRect().top() + calendar.Layout().HeaderHeight() + 1));
    // A point one pixel below the header lies in the weekday-name row, which gives no hover cell
    // and clears the cursor attribute.
    QCOMPARE(calendar.HoverCol(), -1);
    QVERIFY(!calendar.testAttribute(Qt::WA_SetCursor));
}

void TestSimpleCalMouse::hintAfterThePause()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    fixture.EnableNotes(true);
    fixture.AddNote(2008, 11, 12, QStringLiteral("Call Anna & Ben\r\nat noon"));
    fixture.Show();
    MoveTo(&calendar, fixture.CellCentre(3, 3));
    // The hint window exists as soon as a noted day is hovered, but it stays hidden with no hide
    // time and no raised border until the pause has passed.
    TSimpleHintWindow* hint = HintOf(&calendar);
    QVERIFY(hint);
    QVERIFY(!hint->isVisible());
    QCOMPARE(hint->HideTime(), 0);
    QVERIFY(!hint->RaisedBorder());
    // Half the pause is not enough for the hint to show.
    QTest::qWait(TSimpleHintWindow::HintPause / 2);
    QVERIFY(!hint->isVisible());
    // Moving within the cell keeps the same hint.
    MoveTo(&calendar, fixture.CellCentre(3, 3) + QPoint(1, 1));
    // A move inside the same cell keeps the same window object, so the pause is not restarted with
    // a new hint.
    QCOMPARE(HintOf(&calendar), hint);
    // QTRY_VERIFY polls until the rest of the pause has elapsed.
    QTRY_VERIFY(hint->isVisible());
    // The note's CR LF pair comes out as a single line feed in the hint text.
    QCOMPARE(hint->Text(), QStringLiteral("Call Anna & Ben\nat noon"));
    // The hint is placed at or below the hovered point in global coordinates.
    QVERIFY(hint->Placement().top() >= calendar.mapToGlobal(fixture.CellCentre(3, 3)).y());
    // Leaving the days closes it.
    MoveTo(&calendar,
           QPoint(calendar.CalendarRect().left() + 1, calendar.CalendarRect().top() + 1));
    // The top-left corner of CalendarRect is outside the day cells, and the hint is gone at once
    // rather than hidden.
    QVERIFY(!HintOf(&calendar));
}

void TestSimpleCalMouse::hintDroppedWhenMovingOnEarly()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    fixture.EnableNotes(true);
    fixture.AddNote(2008, 11, 12, QStringLiteral("Dentist"));
    fixture.Show();
    MoveTo(&calendar, fixture.CellCentre(3, 3));
    QVERIFY(HintOf(&calendar));
    // A day without a note shows none.
    MoveTo(&calendar, fixture.CellCentre(4, 3));
    // 13 November has no note, so its hint is dropped before it was ever shown.
    QVERIFY(!HintOf(&calendar));
    // Waiting 100 ms past the pause shows that no delayed hint for the 12th comes back.
    QTest::qWait(TSimpleHintWindow::HintPause + 100);
    QVERIFY(!HintOf(&calendar));
}

void TestSimpleCalMouse::noHintWhenHintsAreOff()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    fixture.EnableNotes(false);
    fixture.AddNote(2008, 11, 12, QStringLiteral("Dentist"));
    fixture.Show();
    MoveTo(&calendar, fixture.CellCentre(3, 3));
    // Hover still follows the mouse while no hint is made.
    QCOMPARE(calendar.HoverCol(), 3);
    QVERIFY(!HintOf(&calendar));
}

void TestSimpleCalMouse::dateClicks()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    QList<QDate> clicks;
    calendar.OnDateClick = [&clicks](TCustomSimpleCalendar*, Word Year, Word Month, Word Day) {
        clicks.append(QDate(Year, Month, Day));
    };
    fixture.Show();
    // Each of the two presses in a double click reports the date, which gives two entries for 12
    // November.
    DoubleClick(&calendar, fixture.CellCentre(3, 3));
    QCOMPARE(clicks, (QList<QDate>{QDate(2008, 11, 12), QDate(2008, 11, 12)}));
    clicks.clear();
    // The right button also reports a date; cell (1, 1) is 27 October, a day of the previous month
    // shown in the grid.
    QTest::mousePress(&calendar, Qt::RightButton, {}, fixture.CellCentre(1, 1));
    QTest::mouseRelease(&calendar, Qt::RightButton, {}, fixture.CellCentre(1, 1));
    QCOMPARE(clicks, QList<QDate>{QDate(2008, 10, 27)});
    clicks.clear();
    // A click on the caption reports no date.
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, calendar.CaptionRect().center());
    QVERIFY(clicks.isEmpty());
}

void TestSimpleCalMouse::doubleClickInHeaderShowsToday_data()
{
    QTest::addColumn<bool>("showOtherMonths");
    QTest::addColumn<int>("month");
    // With month buttons the double click on the caption should bring the view to November;
    // without them it should stay on March 2009, the month set below.
    QTest::newRow("with month buttons") << true << 11;
    QTest::newRow("without month buttons") << false << 3;
}

void TestSimpleCalMouse::doubleClickInHeaderShowsToday()
{
    QFETCH(bool, showOtherMonths);
    QFETCH(int, month);
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    calendar.SetShowOtherMonths(showOtherMonths);
    calendar.SetDate(EncodeDate(2009, 3, 5));
    int dateChanges = 0;
    calendar.OnDateChange = [&dateChanges](TCustomSimpleCalendar*) { ++dateChanges; };
    fixture.Show();
    DoubleClick(&calendar, calendar.CaptionRect().center());
    QCOMPARE(int(calendar.DateMonth()), month);
    // Neither case raises OnDateChange.
    QCOMPARE(dateChanges, 0);
}

void TestSimpleCalMouse::pressAndReleaseOnAButtonSteps_data()
{
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("month");
    // Stepping from November gives October for the previous button and December for the next.
    QTest::newRow("previous") << false << 10;
    QTest::newRow("next") << true << 12;
}

void TestSimpleCalMouse::pressAndReleaseOnAButtonSteps()
{
    QFETCH(bool, next);
    QFETCH(int, month);
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    calendar.SetShowOtherMonths(true);
    int dateChanges = 0;
    calendar.OnDateChange = [&dateChanges](TCustomSimpleCalendar*) { ++dateChanges; };
    fixture.Show();
    const TSimpleCalendarButton& button = next ? calendar.NextButton() : calendar.PrevButton();
    MoveTo(&calendar, button.Rect().center());
    // Hovering lights the button before it is pressed.
    QVERIFY(button.Hot());
    QTest::mousePress(&calendar, Qt::LeftButton, {}, button.Rect().center());
    QVERIFY(button.Down());
    QTest::mouseRelease(&calendar, Qt::LeftButton, {}, button.Rect().center());
    // After release the button is up but still hot, since the cursor has not left it.
    QVERIFY(!button.Down());
    QVERIFY(button.Hot());
    QCOMPARE(int(calendar.DateMonth()), month);
    // The step also moves the date to the first of the new month, raising OnDateChange once.
    QCOMPARE(calendar.Date(), EncodeDate(2008, Word(month), 1));
    QCOMPARE(dateChanges, 1);
}

void TestSimpleCalMouse::pressOnOneButtonReleaseOnTheOther()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    calendar.SetShowOtherMonths(true);
    fixture.EnableNotes(false);
    fixture.Show();
    const TSimpleCalendarButton& prev = calendar.PrevButton();
    const TSimpleCalendarButton& next = calendar.NextButton();
    MoveTo(&calendar, next.Rect().center());
    QTest::mousePress(&calendar, Qt::LeftButton, {}, next.Rect().center());
    // The other button does not light up while this one is held.
    MoveTo(&calendar, prev.Rect().center());
    // While the next button is held, hovering the previous one does not light it.
    QVERIFY(!prev.Hot());
    QTest::mouseRelease(&calendar, Qt::LeftButton, {}, prev.Rect().center());
    // The test expects October after the release over the previous button, while the next button
    // stays down.
    QCOMPARE(calendar.DateMonth(), Word(10));
    QVERIFY(next.Down());
    // Hovering over days waits while a button stays down.
    MoveTo(&calendar, fixture.CellCentre(3, 3));
    // Day hover is held back while a button is down.
    QCOMPARE(calendar.HoverCol(), -1);
    // Leaving the control clears it.
    QTest::mouseMove(&fixture.Parent, QPoint(calendar.width() + 20, 5));
    QVERIFY(!next.Down());
    QVERIFY(!next.Hot());
}

void TestSimpleCalMouse::releaseOutsideDoesNotStep()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    calendar.SetShowOtherMonths(true);
    fixture.Show();
    const TSimpleCalendarButton& prev = calendar.PrevButton();
    MoveTo(&calendar, prev.Rect().center());
    QTest::mousePress(&calendar, Qt::LeftButton, {}, prev.Rect().center());
    const QPoint outside(calendar.width() + 20, 5);
    // The real cursor is moved as well, so the global position matches the release point outside
    // the control.
    QCursor::setPos(fixture.Parent.mapToGlobal(outside));
    QTest::mouseRelease(&calendar, Qt::LeftButton, {}, outside);
    // The month stays November, and QTRY_VERIFY waits for the button's down state to clear.
    QCOMPARE(calendar.DateMonth(), Word(11));
    QTRY_VERIFY(!prev.Down());
}

void TestSimpleCalMouse::mouseCallbacksComeFirst()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    QStringList calls;
    calendar.OnMouseDown = [&calls](TCustomSimpleCalendar*, Qt::MouseButton Button,
                                    TShiftState Shift, int, int) {
        // Each press is recorded as "down" plus the button, with " double" added only when
        // ssDouble is in the shift state.
        calls << QStringLiteral("down %1%2")
                     .arg(Button == Qt::RightButton ? "right" : "left",
                          Shift & ssDouble ? " double" : "");
    };
    calendar.OnMouseUp = [&calls](TCustomSimpleCalendar*, Qt::MouseButton, TShiftState, int, int) {
        calls << QStringLiteral("up");
    };
    calendar.OnDateClick = [&calls](TCustomSimpleCalendar*, Word, Word, Word) {
        calls << QStringLiteral("date");
    };
    calendar.OnMouseEnter = [&calls](TCustomSimpleCalendar*) { calls << QStringLiteral("enter"); };
    fixture.Show();
    MoveTo(&calendar, fixture.CellCentre(2, 2));
    QTest::mousePress(&calendar, Qt::RightButton, Qt::ShiftModifier, fixture.CellCentre(2, 2));
    QTest::mouseRelease(&calendar, Qt::RightButton, Qt::ShiftModifier, fixture.CellCentre(2, 2));
    // The Shift modifier does not add " double", and the date report comes between the down and up
    // callbacks, after the enter raised by the hover.
    QCOMPARE(calls, (QStringList{"enter", "down right", "date", "up"}));
}

void TestSimpleCalMouse::leavePollBacksUpTheLeaveNotice()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    fixture.EnableNotes(false);
    int leaves = 0;
    calendar.OnMouseLeave = [&leaves](TCustomSimpleCalendar*) { ++leaves; };
    fixture.Show();
    MoveTo(&calendar, fixture.CellCentre(3, 3));
    QCOMPARE(calendar.HoverCol(), 3);
    // The cursor goes away without the control being told: the poll notices.
    QCursor::setPos(fixture.Parent.mapToGlobal(QPoint(calendar.width() + 30, 5)));
    QTRY_COMPARE(leaves, 1);
    QCOMPARE(calendar.HoverCol(), -1);

    // Told by the platform as well: the poll raises the leave a second time.
    MoveTo(&calendar, fixture.CellCentre(4, 4));
    const QPoint outside(calendar.width() + 30, 5);
    QCursor::setPos(fixture.Parent.mapToGlobal(outside));
    QTest::mouseMove(&fixture.Parent, outside);
    // The leave sent by the platform counts at once, making two.
    QCOMPARE(leaves, 2);
    QCOMPARE(calendar.HoverCol(), -1);
    // The poll then raises a third leave for the same departure.
    QTRY_COMPARE(leaves, 3);
    // A further 250 ms brings no fourth, so the poll reports each departure once.
    QTest::qWait(250);
    QCOMPARE(leaves, 3);
}

void TestSimpleCalMouse::hoverAfterAFontChangeStaysInTheGrid_data()
{
    QTest::addColumn<int>("OldSize");
    QTest::addColumn<int>("NewSize");
    // Each row goes from one pixel size to the other, in both directions.
    QTest::newRow("smaller") << 24 << 7;
    QTest::newRow("larger") << 7 << 24;
}

// A font change takes effect on the mouse at once, before the calendar is painted again:
// every point of the control still names a cell of the grid.
void TestSimpleCalMouse::hoverAfterAFontChangeStaysInTheGrid()
{
    QFETCH(int, OldSize);
    QFETCH(int, NewSize);
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    fixture.EnableNotes(false);
    // A 400 by 320 control gives the grid enough room at the 24-pixel size.
    fixture.Parent.resize(400, 320);
    calendar.resize(400, 320);
    QFont font = TestFont();
    font.setPixelSize(OldSize);
    calendar.setFont(font);
    fixture.Show();
    // The grab forces a paint, so the layout matches the old font before hovering.
    fixture.Grab();
    // Cell (7, 6) is the bottom-right day.
    MoveTo(&calendar, fixture.CellCentre(7, 6));
    QCOMPARE(QPoint(calendar.HoverCol(), calendar.HoverRow()), QPoint(7, 6));

    font.setPixelSize(NewSize);
    calendar.setFont(font);
    // Sent straight to the control, so that no paint comes in between.
    for (int y = 0; y < calendar.height(); y += 9)
        for (int x = 0; x < calendar.width(); x += 9) {
            // The control is probed every 9 pixels in both directions.
            QMouseEvent Move(QEvent::MouseMove, QPointF(x, y), calendar.mapToGlobal(QPointF(x, y)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&calendar, &Move);
            if (calendar.HoverCol() != -1) {
                // Any hovered cell must lie in the 7 by 6 day grid; the failing x or y is printed
                // as the message.
                QVERIFY2(calendar.HoverCol() >= 1 && calendar.HoverCol() <= 7,
                         qPrintable(QString::number(x)));
                QVERIFY2(calendar.HoverRow() >= 1 && calendar.HoverRow() <= 6,
                         qPrintable(QString::number(y)));
            }
        }
    // After a repaint with the new font, hover maps to the cell expected again.
    fixture.Grab();
    MoveTo(&calendar, fixture.CellCentre(2, 5));
    QCOMPARE(QPoint(calendar.HoverCol(), calendar.HoverRow()), QPoint(2, 5));
}

// The events of the read-only calendars come first, under each calendar's name, in
// the order of their times; then the day's note. An event of several days marks each
// of them.
void TestSimpleCalMouse::holidaysStandAboveTheNote()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    fixture.EnableNotes(true);
    // The note sits on 11 November, cell (2, 3).
    fixture.AddNote(2008, 11, 11, QStringLiteral("Dentist\r\nat 9"));
    const QString holidays = fixture.Folder.filePath(QStringLiteral("holidays.ics"));
    WriteAll(
        holidays,
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\n"
        "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20081111\r\nSUMMARY:Armistice Day\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20081111\r\nSUMMARY:St Martin\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20081112\r\nSUMMARY:Fair\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n");
    // The choir file names itself through X-WR-CALNAME, while the holidays file, which has none,
    // is shown under "holidays".
    const QString choir = fixture.Folder.filePath(QStringLiteral("choir.ics"));
    WriteAll(choir, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:x\r\nX-WR-CALNAME:St Mary's choir\r\n"
                    "BEGIN:VEVENT\r\nDTSTART:20081111T180000\r\nSUMMARY:Choir\r\nEND:VEVENT\r\n"
                    "BEGIN:VEVENT\r\nDTSTART:20081111T093000\r\nSUMMARY:Tea\r\nEND:VEVENT\r\n"
                    "BEGIN:VEVENT\r\nDTSTART:20081111T220000\r\nDTEND:20081113T020000\r\n"
                    "SUMMARY:Tour\r\nEND:VEVENT\r\n"
                    "END:VCALENDAR\r\n");
    // The files are listed with holidays first, and their groups appear in that order in the hint.
    calendar.ReadOnlyCalendars()->SetFiles({holidays, choir});
    fixture.Show();
    MoveTo(&calendar, fixture.CellCentre(2, 3));
    TSimpleHintWindow* hint = HintOf(&calendar);
    QVERIFY(hint);
    // Tea at 09:30 comes before Choir at 18:00 although the file lists them the other way round;
    // all-day events show "all day", and the note comes last.
    QCOMPARE(hint->Text(), QStringLiteral("holidays\n  all day Armistice Day\n  all day St Martin\n"
                                          "St Mary's choir\n  09:30 Tea\n  18:00 Choir\n"
                                          "  22:00 Tour\nDentist\nat 9"));
    MoveTo(&calendar, fixture.CellCentre(3, 3));
    hint = HintOf(&calendar);
    QVERIFY(hint);
    // Tour runs from 22:00 on the 11th to 02:00 on the 13th, so the 12th and 13th show it as
    // "continued".
    QCOMPARE(hint->Text(),
             QStringLiteral("holidays\n  all day Fair\nSt Mary's choir\n  continued Tour"));
    MoveTo(&calendar, fixture.CellCentre(4, 3));
    hint = HintOf(&calendar);
    QVERIFY(hint);
    QCOMPARE(hint->Text(), QStringLiteral("St Mary's choir\n  continued Tour"));
    MoveTo(&calendar, fixture.CellCentre(5, 3));
    // 14 November has no event and no note, so no hint is made.
    QVERIFY(!HintOf(&calendar));
    // A display name given in Preferences stands in for the calendar's own.
    calendar.SetCalendarLooks(
        {{choir, {clNone, QStringLiteral("Choir practice")}}, {holidays, {clPurple, QString()}}});
    MoveTo(&calendar, fixture.CellCentre(3, 3));
    hint = HintOf(&calendar);
    QVERIFY(hint);
    QCOMPARE(hint->Text(),
             QStringLiteral("holidays\n  all day Fair\nChoir practice\n  continued Tour"));
    calendar.SetCalendarLooks({});

    // With notes switched off the holidays still have their hint.
    calendar.Events()->SetEnabled(false);
    calendar.ReadOnlyCalendars()->SetFiles({holidays});
    MoveTo(&calendar, fixture.CellCentre(2, 3));
    hint = HintOf(&calendar);
    QVERIFY(hint);
    QCOMPARE(hint->Text(),
             QStringLiteral("holidays\n  all day Armistice Day\n  all day St Martin"));
}

QTEST_MAIN(TestSimpleCalMouse)
#include "tst_SimpleCalMouse.moc"
