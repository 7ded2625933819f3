/*
 * Exercises TSimpleCalendar on the shared fixture, where today is 15 November 2008 and Monday
 * comes first. The tests cover its defaults, theme change notification, and the BeginUpdate and
 * EndUpdate lock. They count how many paints each change costs, and when. They cover range checks
 * in the setters, automatic size and centring, and hit-testing by area, cell and date, which works
 * before any paint. They also cover month stepping at year and range limits, and the week-number
 * column. A paint-counting event filter tells a repaint done before a call returns from one queued
 * for the event loop.
 */
#include "CalendarFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// Counts the paint events a widget receives.
class TPaintCounter : public QObject
{
public:
    // Counting starts when the counter is created, so paints from showing the window before that
    // are not counted.
    explicit TPaintCounter(QWidget* Widget) { Widget->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint)
            ++Count;
        // Returning false passes every event on, so the widget still paints.
        return false;
    }
};

} // namespace

class TestSimpleCal : public QObject
{
    Q_OBJECT

private slots:
    void creationDefaults();
    void themeNotifiesOnChangeOnly();
    void updateLockRepaintsOnce();
    void nestedUpdateLock();
    void redrawPaintsAtOnceOnlyWhenDoubleBuffered();
    void settersIgnoreOutOfRange_data();
    void settersIgnoreOutOfRange();
    void dateSetterKeepsMonthForSameMonth();
    void automaticSize();
    void autoSizeIgnoredWhenAligned();
    void calendarPlacement_data();
    void calendarPlacement();
    void areas_data();
    void areas();
    void gridStandsBeforeTheFirstPaint();
    void buttonsAreHitAsSoonAsShown();
    void clickRightAfterAChangeHitsTheNewGrid_data();
    void clickRightAfterAChangeHitsTheNewGrid();
    void weekNumberColumnIsNotADay();
    void changeMonth_data();
    void changeMonth();
    void changeMonthInsideUpdateLock();
};

void TestSimpleCal::creationDefaults()
{
    TCalendarFixture fixture;
    const TSimpleCalendar& calendar = *fixture.Calendar;
    QCOMPARE(calendar.Today(), EncodeDate(2008, 11, 15));
    QCOMPARE(calendar.Date(), calendar.Today());
    QCOMPARE(calendar.DateMonth(), Word(11));
    QCOMPARE(calendar.DateYear(), Word(2008));
    QCOMPARE(calendar.TodayDay(), Word(15));
    QCOMPARE(calendar.FirstDayOfWeek(), Byte(1));
    QCOMPARE(calendar.WeekendDay1(), Byte(6));
    QCOMPARE(calendar.WeekendDay2(), Byte(7));
    QCOMPARE(calendar.Border(), 2);
    QVERIFY(calendar.AutoSize());
    QVERIFY(calendar.ShowToday());
    QVERIFY(!calendar.ShowOtherMonths());
    QVERIFY(!calendar.DoubleBuffered());
    QVERIFY(!calendar.Events()->Enabled());
    QCOMPARE(calendar.Theme()->WeekendColour(), clTeal);
    QCOMPARE(calendar.Theme()->TodayColour(), clGreen);
    QCOMPARE(calendar.HoverCol(), -1);
    // Not opaque: the parent paints beneath it.
    QVERIFY(!calendar.autoFillBackground());
    QVERIFY(!calendar.testAttribute(Qt::WA_OpaquePaintEvent));
}

// The setters notify only when the colour changes: white is already the header colour. Assign
// notifies once for any theme given, even one with identical colours, and ignores null.
void TestSimpleCal::themeNotifiesOnChangeOnly()
{
    TSimpleCalendarTheme theme;
    int changes = 0;
    theme.OnChange = [&changes](TSimpleCalendarTheme*) { ++changes; };
    theme.SetHeaderFontColour(clWhite);
    QCOMPARE(changes, 0);
    theme.SetHeaderFontColour(clNavy);
    QCOMPARE(changes, 1);
    theme.Assign(nullptr);
    QCOMPARE(changes, 1);

    TSimpleCalendarTheme same;
    same.SetHeaderFontColour(clNavy);
    theme.Assign(&same);
    QCOMPARE(changes, 2);
    same.SetInactiveDayColour(clMaroon);
    theme.Assign(&same);
    QCOMPARE(changes, 3);
    QCOMPARE(theme.InactiveDayColour(), clMaroon);
}

// With double buffering on, the single redraw at EndUpdate happens before it returns.
void TestSimpleCal::updateLockRepaintsOnce()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    calendar.SetDoubleBuffered(true);
    fixture.Show();
    TPaintCounter paints(&calendar);
    calendar.BeginUpdate();
    calendar.SetDate(EncodeDate(2009, 2, 10));
    calendar.SetToday(EncodeDate(2009, 2, 11));
    calendar.SetFirstDayOfWeek(7);
    calendar.Theme()->SetHeaderFontColour(clRed);
    calendar.Theme()->SetDayColour(clNavy);
    calendar.Theme()->SetWeekendColour(clBlue);
    calendar.Theme()->SetTodayColour(clOlive);
    calendar.Theme()->SetEventColour(clLime);
    TSimpleCalendarTheme other;
    calendar.SetTheme(other);
    // Lets any queued paint arrive, so the zero count proves the lock held back every change.
    QCoreApplication::processEvents();
    QCOMPARE(paints.Count, 0);
    calendar.EndUpdate();
    QCOMPARE(paints.Count, 1);
    // February 2009 begins on a Sunday. With Sunday first, a whole week of January stands before
    // it, so the first cell is 25 January, which proves the deferred changes reached the grid.
    QCOMPARE(calendar.Cells(1, 1).Day, Word(25));
}

void TestSimpleCal::nestedUpdateLock()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    calendar.SetDoubleBuffered(true);
    fixture.Show();
    TPaintCounter paints(&calendar);
    calendar.BeginUpdate();
    calendar.BeginUpdate();
    // A change while locked twice: the inner EndUpdate still must not paint.
    calendar.SetShowToday(false);
    calendar.EndUpdate();
    QCOMPARE(paints.Count, 0);
    calendar.EndUpdate();
    QCOMPARE(paints.Count, 1);
    // An unmatched end still redraws and leaves the lock open.
    calendar.EndUpdate();
    QCOMPARE(paints.Count, 2);
    // An immediate paint here proves the extra EndUpdate did not lock the calendar again.
    calendar.SetShowToday(true);
    QCOMPARE(paints.Count, 3);
}

void TestSimpleCal::redrawPaintsAtOnceOnlyWhenDoubleBuffered()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    fixture.Show();
    TPaintCounter paints(&calendar);
    // Without double buffering the change only queues a paint. None has come when the setter
    // returns, and QTRY_COMPARE waits for the event loop to deliver one.
    calendar.SetShowToday(false);
    QCOMPARE(paints.Count, 0);
    QTRY_COMPARE(paints.Count, 1);
    calendar.SetDoubleBuffered(true);
    // With double buffering the paint happens before the setter returns.
    calendar.SetShowToday(true);
    QCOMPARE(paints.Count, 2);
    // Copying a theme with the very same colours still redraws, once.
    TSimpleCalendarTheme same;
    calendar.SetTheme(same);
    QCOMPARE(paints.Count, 3);
}

void TestSimpleCal::settersIgnoreOutOfRange_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    // Border accepts 0 to 49 and the weekdays accept 1 to 7. Values outside these ranges leave the
    // default (2, 1, 6, 7). Both weekend days may be the same day.
    QTest::newRow("border 50") << "Border" << 50 << 2;
    QTest::newRow("border -1") << "Border" << -1 << 2;
    QTest::newRow("border 49") << "Border" << 49 << 49;
    QTest::newRow("border 0") << "Border" << 0 << 0;
    QTest::newRow("first day 0") << "FirstDayOfWeek" << 0 << 1;
    QTest::newRow("first day 8") << "FirstDayOfWeek" << 8 << 1;
    QTest::newRow("first day 7") << "FirstDayOfWeek" << 7 << 7;
    QTest::newRow("weekend day 0") << "WeekendDay1" << 0 << 6;
    QTest::newRow("weekend day 7") << "WeekendDay1" << 7 << 7;
    QTest::newRow("second weekend day 8") << "WeekendDay2" << 8 << 7;
    QTest::newRow("second weekend day 1") << "WeekendDay2" << 1 << 1;
}

void TestSimpleCal::settersIgnoreOutOfRange()
{
    QFETCH(QString, setting);
    QFETCH(int, value);
    QFETCH(int, expected);
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    if (setting == "Border") {
        calendar.SetBorder(value);
        QCOMPARE(calendar.Border(), expected);
    } else if (setting == "FirstDayOfWeek") {
        calendar.SetFirstDayOfWeek(Byte(value));
        QCOMPARE(calendar.FirstDayOfWeek(), Byte(expected));
    } else if (setting == "WeekendDay1") {
        calendar.SetWeekendDay1(Byte(value));
        QCOMPARE(calendar.WeekendDay1(), Byte(expected));
    } else {
        calendar.SetWeekendDay2(Byte(value));
        QCOMPARE(calendar.WeekendDay2(), Byte(expected));
    }
}

// Neither SetDate call fires OnDateChange, though the second one moves to another month and year.
void TestSimpleCal::dateSetterKeepsMonthForSameMonth()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    int dateChanges = 0;
    calendar.OnDateChange = [&dateChanges](TCustomSimpleCalendar*) { ++dateChanges; };
    calendar.SetDate(EncodeDate(2008, 11, 3));
    QCOMPARE(calendar.Date(), EncodeDate(2008, 11, 3));
    QCOMPARE(calendar.DateMonth(), Word(11));
    calendar.SetDate(EncodeDate(2010, 4, 30));
    QCOMPARE(calendar.DateMonth(), Word(4));
    QCOMPARE(calendar.DateYear(), Word(2010));
    QCOMPARE(dateChanges, 0);
}

void TestSimpleCal::automaticSize()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    const TSimpleCalendarLayout& layout = calendar.Layout();
    QCOMPARE(calendar.PreferredWidth(), calendar.width());
    QCOMPARE(calendar.PreferredHeight(), calendar.height());
    // The extra 4 is the default border of 2 on each side of 7 cells across and 6 rows down.
    QCOMPARE(calendar.width(), layout.CellWidth() * 7 + 4);
    QCOMPARE(calendar.height(),
             layout.HeaderHeight() + layout.DayNameHeight() + layout.CellHeight() * 6 + 4);
    // A border of 10 adds 20 in all.
    calendar.SetBorder(10);
    QCOMPARE(calendar.width(), layout.CalendarWidth() + 20);
    // A larger font makes larger cells, and the control follows.
    const int cellWidth = layout.CellWidth();
    QFont font = TestFont();
    font.setPixelSize(22);
    calendar.setFont(font);
    QVERIFY(layout.CellWidth() > cellWidth);
    QCOMPARE(calendar.width(), layout.CalendarWidth() + 20);
    // Whoever resizes it gets the automatic size back.
    fixture.Show();
    // Any other size given from outside is replaced by the preferred size at once.
    calendar.resize(500, 500);
    QCOMPARE(calendar.size(), QSize(calendar.PreferredWidth(), calendar.PreferredHeight()));
}

void TestSimpleCal::autoSizeIgnoredWhenAligned()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    // While aligned, switching AutoSize on keeps the size given; the automatic size comes back
    // only when the alignment is dropped.
    calendar.SetAutoSize(false);
    calendar.SetAlign(TSimpleCalendar::alClient);
    calendar.resize(300, 260);
    calendar.SetAutoSize(true);
    QVERIFY(calendar.AutoSize());
    QCOMPARE(calendar.size(), QSize(300, 260));
    calendar.SetAlign(TSimpleCalendar::alNone);
    QCOMPARE(calendar.size(), QSize(calendar.PreferredWidth(), calendar.PreferredHeight()));
}

void TestSimpleCal::calendarPlacement_data()
{
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<int>("extraHeight");
    QTest::addColumn<QPoint>("topLeft");
    // The calendar is centred in the control: 40 spare pixels put it 20 in. Odd 41 halves down to
    // 20, and a control smaller than the calendar puts it at the corner.
    QTest::newRow("40 wider, 20 taller") << 40 << 20 << QPoint(20, 10);
    QTest::newRow("odd difference") << 41 << 0 << QPoint(20, 0);
    QTest::newRow("narrower and lower") << -30 << -5 << QPoint(0, 0);
}

void TestSimpleCal::calendarPlacement()
{
    QFETCH(int, extraWidth);
    QFETCH(int, extraHeight);
    QFETCH(QPoint, topLeft);
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    calendar.SetAutoSize(false);
    calendar.resize(calendar.Layout().CalendarWidth() + extraWidth,
                    calendar.Layout().CalendarHeight() + extraHeight);
    // Renders the control once before its calendar rectangle is read.
    calendar.grab();
    QCOMPARE(calendar.CalendarRect().topLeft(), topLeft);
    QCOMPARE(calendar.CalendarRect().size(),
             QSize(calendar.Layout().CalendarWidth(), calendar.Layout().CalendarHeight()));
}

void TestSimpleCal::areas_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("showToday");
    QTest::addColumn<int>("area");
    // Grid per the fixture: 15 Nov is column 6 row 3, 20 Nov is column 4 row 4, 28 and 27 Oct are
    // columns 2 and 1 of row 1, Saturday 6 Dec is column 6 row 6, Sunday 16 Nov is column 7 row 3,
    // and 12 Nov is column 3 row 3. Today stays AreaToday whether shown or not and whether it has
    // a note. A note outranks an inactive day, and an inactive day outranks a weekend.
    QTest::newRow("today") << 6 << 3 << true << int(AreaToday);
    QTest::newRow("today not shown") << 6 << 3 << false << int(AreaToday);
    QTest::newRow("today with a note") << 6 << 3 << true << int(AreaToday);
    QTest::newRow("note") << 4 << 4 << true << int(AreaEvent);
    QTest::newRow("note on a leading day") << 2 << 1 << true << int(AreaEvent);
    QTest::newRow("leading day") << 1 << 1 << true << int(AreaInactiveDay);
    QTest::newRow("trailing day in a weekend column") << 6 << 6 << true << int(AreaInactiveDay);
    QTest::newRow("weekend") << 7 << 3 << true << int(AreaWeekend);
    QTest::newRow("ordinary day") << 3 << 3 << true << int(AreaDay);
}

void TestSimpleCal::areas()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(bool, showToday);
    QFETCH(int, area);
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    // Notes are on but their hints are off.
    fixture.EnableNotes(false);
    fixture.AddNote(2008, 11, 20, QStringLiteral("Dentist"));
    fixture.AddNote(2008, 10, 28, QStringLiteral("Trip"));
    fixture.AddNote(2008, 11, 15, QStringLiteral("Birthday"));
    calendar.SetShowToday(showToday);
    calendar.grab();
    const QRect cell = calendar.Cells(column, row).Rect;
    // Both corners of the cell must lie in the same area, so the whole rectangle belongs to it.
    QCOMPARE(int(calendar.GetAreaAt(cell.left(), cell.top())), area);
    QCOMPARE(int(calendar.GetAreaAt(cell.right(), cell.bottom())), area);
}

// The grid is laid out with the calendar: hit-testing needs no paint.
void TestSimpleCal::gridStandsBeforeTheFirstPaint()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    Word year = 0;
    Word month = 0;
    Word day = 0;
    const QRect area = calendar.CalendarRect();
    // Before any show or paint the calendar already sits inside the 2-pixel border.
    QCOMPARE(area,
             QRect(2, 2, calendar.Layout().CalendarWidth(), calendar.Layout().CalendarHeight()));
    // left plus width is one pixel past the right edge, so nothing is hit there.
    QCOMPARE(int(calendar.GetAreaAt(area.left() + area.width(), area.center().y())), int(AreaNone));
    QCOMPARE(int(calendar.GetAreaAt(area.left() + 1, area.top() + 1)), int(AreaHeader));
    QCOMPARE(
        int(calendar.GetAreaAt(area.left() + 1, area.top() + calendar.Layout().HeaderHeight())),
        int(AreaDayNames));
    const QPoint corner(area.left() + area.width() - 1, area.top() + area.height() - 1);
    // The bottom-right pixel lies in column 7 of row 6, Sunday 7 December. Row 6 holds 1 to 7
    // December.
    QCOMPARE(calendar.ColAt(corner.x()), 7);
    QCOMPARE(calendar.RowAt(corner.y()), 6);
    QVERIFY(calendar.DateAt(corner.x(), corner.y(), year, month, day));
    QCOMPARE(QDate(year, month, day), QDate(2008, 12, 7));
}

void TestSimpleCal::buttonsAreHitAsSoonAsShown()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    // 10 pixels in from the left, halfway down the header, where the previous-month button
    // appears.
    const QPoint prev =
        calendar.CalendarRect().topLeft() + QPoint(10, calendar.Layout().HeaderHeight() / 2);
    QCOMPARE(int(calendar.GetAreaAt(prev.x(), prev.y())), int(AreaHeader));
    calendar.SetShowOtherMonths(true);
    // The buttons take their places as soon as the setting changes, without a paint in between.
    QCOMPARE(int(calendar.GetAreaAt(prev.x(), prev.y())), int(AreaPrevButton));
    const QPoint next = calendar.NextButton().Rect().center();
    QCOMPARE(int(calendar.GetAreaAt(next.x(), next.y())), int(AreaNextButton));
    // The next button starts 31 pixels left of the calendar's right side.
    QCOMPARE(calendar.NextButton().Rect().left(),
             calendar.CalendarRect().left() + calendar.Layout().CalendarWidth() - 31);
    calendar.SetShowOtherMonths(false);
    QCOMPARE(int(calendar.GetAreaAt(prev.x(), prev.y())), int(AreaHeader));
}

void TestSimpleCal::clickRightAfterAChangeHitsTheNewGrid_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QDate>("firstCell");
    // December 2008 begins on a Monday: a whole week of November stands before it.
    QTest::newRow("next month") << "ChangeMonth" << QDate(2008, 11, 24);
    // 1 March 2009 is a Sunday, so with Monday first the grid begins on Monday 23 February. Under
    // Sunday first, November 2008 starts on Sunday 26 October. Week numbers only move the days
    // right, so the first cell stays 27 October.
    QTest::newRow("date in another month") << "SetDate" << QDate(2009, 2, 23);
    QTest::newRow("Sunday first") << "SetFirstDayOfWeek" << QDate(2008, 10, 26);
    QTest::newRow("week numbers") << "SetShowWeekNumbers" << QDate(2008, 10, 27);
}

// A click that arrives between a change and the paint that shows it finds the day the
// paint will show there.
void TestSimpleCal::clickRightAfterAChangeHitsTheNewGrid()
{
    QFETCH(QString, change);
    QFETCH(QDate, firstCell);
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    QList<QDate> clicks;
    calendar.OnDateClick = [&clicks](TCustomSimpleCalendar*, Word Year, Word Month, Word Day) {
        clicks.append(QDate(Year, Month, Day));
    };
    fixture.Show();
    // Confirms the starting grid before the change: the first cell is 27 October.
    QCOMPARE(calendar.Cells(1, 1).Day, Word(27));
    TPaintCounter paints(&calendar);
    if (change == "ChangeMonth")
        calendar.ChangeMonth(true);
    else if (change == "SetDate")
        calendar.SetDate(EncodeDate(2009, 3, 5));
    else if (change == "SetFirstDayOfWeek")
        calendar.SetFirstDayOfWeek(7);
    else
        calendar.SetShowWeekNumbers(true);
    // The middle of the first day as the layout places it now, sent straight to the
    // control, so that no paint comes in between.
    const TSimpleCalendarLayout& layout = calendar.Layout();
    // DaysLeft is already in control coordinates, while GridTop counts from the calendar
    // rectangle's top, as the check at the end also shows.
    const QPoint point(layout.DaysLeft() + layout.CellWidth() / 2,
                       calendar.CalendarRect().top() + layout.GridTop() + layout.CellHeight() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(point),
                      calendar.mapToGlobal(QPointF(point)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers the press at once, bypassing the event loop, so no queued paint can run
    // first.
    QApplication::sendEvent(&calendar, &press);
    // No paint came between the change and the click, so the hit came from the grid as laid out by
    // the change itself.
    QCOMPARE(paints.Count, 0);
    QCOMPARE(clicks, QList<QDate>{firstCell});
    QCOMPARE(calendar.Cells(1, 1).Rect.topLeft(),
             QPoint(layout.DaysLeft(), calendar.CalendarRect().top() + layout.GridTop()));
}

void TestSimpleCal::changeMonth_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QDate>("to");
    // Stepping lands on the 1st of the new month, which keeps 31 January from overflowing
    // February. At 9999 December going forward and at year 1 January going back, the date stays.
    QTest::newRow("December to January") << QDate(2008, 12, 14) << true << QDate(2009, 1, 1);
    QTest::newRow("January back to December") << QDate(2009, 1, 20) << false << QDate(2008, 12, 1);
    QTest::newRow("31 January to 1 February") << QDate(2009, 1, 31) << true << QDate(2009, 2, 1);
    QTest::newRow("no step past 9999") << QDate(9999, 12, 5) << true << QDate(9999, 12, 5);
    QTest::newRow("no step before year 1") << QDate(1, 1, 5) << false << QDate(1, 1, 5);
}

void TestSimpleCal::changeMonth()
{
    QFETCH(QDate, from);
    QFETCH(bool, forward);
    QFETCH(QDate, to);
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    calendar.SetDate(EncodeDate(from.year(), from.month(), from.day()));
    QList<QDate> seen;
    // The sender is the fixture's calendar, so the cast holds. The check inside confirms DateMonth
    // already matches the new date when the handler runs.
    calendar.OnDateChange = [&seen](TCustomSimpleCalendar* Sender) {
        auto* sender = static_cast<TSimpleCalendar*>(Sender);
        Word year = 0;
        Word month = 0;
        Word day = 0;
        DecodeDate(sender->Date(), year, month, day);
        QCOMPARE(sender->DateMonth(), month);
        seen.append(QDate(year, month, day));
    };
    calendar.ChangeMonth(forward);
    QCOMPARE(calendar.Date(), EncodeDate(to.year(), to.month(), to.day()));
    QCOMPARE(calendar.DateYear(), Word(to.year()));
    // One notification per actual step; none when the step is refused at a limit.
    QCOMPARE(seen, from == to ? QList<QDate>() : QList<QDate>{to});
}

void TestSimpleCal::changeMonthInsideUpdateLock()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    calendar.SetDoubleBuffered(true);
    fixture.Show();
    TPaintCounter paints(&calendar);
    int dateChanges = 0;
    calendar.OnDateChange = [&dateChanges](TCustomSimpleCalendar*) { ++dateChanges; };
    calendar.BeginUpdate();
    // The date changes and OnDateChange fires at once, while the paint waits for EndUpdate.
    calendar.ChangeMonth(true);
    QCOMPARE(dateChanges, 1);
    QCOMPARE(paints.Count, 0);
    calendar.EndUpdate();
    QCOMPARE(paints.Count, 1);
    // December 2008 begins on a Monday, so row 1 holds 24 to 30 November and row 2 starts on the
    // 1st.
    QCOMPARE(calendar.Cells(1, 2).Day, Word(1));
}

// The week numbers widen the calendar on the left; the days keep their hit-tests
// and the column itself is no day (it picks the weekday names' colour).
void TestSimpleCal::weekNumberColumnIsNotADay()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    const int plainWidth = calendar.PreferredWidth();
    int dateClicks = 0;
    calendar.OnDateClick = [&](TCustomSimpleCalendar*, Word, Word, Word) { ++dateClicks; };
    calendar.SetShowWeekNumbers(true);
    const TSimpleCalendarLayout& layout = calendar.Layout();
    QVERIFY(layout.WeekNumberWidth() > 0);
    // Only the width grows; its growth is exactly the week-number column.
    QCOMPARE(calendar.PreferredWidth(), plainWidth + layout.WeekNumberWidth());
    QCOMPARE(calendar.width(), calendar.PreferredWidth());
    fixture.Show();

    const QRect area = calendar.CalendarRect();
    // The last pixel of the week-number column, in the row holding 10 to 16 November.
    const int weekColumn = area.left() + layout.WeekNumberWidth() - 1;
    const int row3 = calendar.Cells(1, 3).Rect.center().y();
    QCOMPARE(int(calendar.GetAreaAt(area.left(), row3)), int(AreaDayNames));
    QCOMPARE(int(calendar.GetAreaAt(weekColumn, row3)), int(AreaDayNames));
    Word year = 7, month = 7, day = 7;
    // DateAt reports no date over the week-number column.
    QVERIFY(!calendar.DateAt(weekColumn, row3, year, month, day));
    // A full click on the column fires no date click.
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, QPoint(weekColumn, row3));
    QCOMPARE(dateClicks, 0);

    // The first pixel right of the column is Monday 10 November.
    QVERIFY(calendar.DateAt(weekColumn + 1, row3, year, month, day));
    QCOMPARE(QDate(year, month, day), QDate(2008, 11, 10));
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, QPoint(weekColumn + 1, row3));
    QCOMPARE(dateClicks, 1);
    const QPoint corner(area.right(), area.bottom());
    QVERIFY(calendar.DateAt(corner.x(), corner.y(), year, month, day));
    QCOMPARE(QDate(year, month, day), QDate(2008, 12, 7));
    // Today, in column 6 of row 3, still hits as today with the column added.
    QCOMPARE(int(calendar.GetAreaAt(calendar.Cells(6, 3).Rect.left(), row3)), int(AreaToday));
    // The next-month button keeps its place at the right edge.
    calendar.SetShowOtherMonths(true);
    calendar.grab();
    // Measured from the widened calendar's right side, 31 pixels in, as in
    // buttonsAreHitAsSoonAsShown.
    QCOMPARE(calendar.NextButton().Rect().left(), area.left() + layout.CalendarWidth() - 31);
}

QTEST_MAIN(TestSimpleCal)
#include "tst_SimpleCal.moc"
