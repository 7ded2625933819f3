/*
 * Checks what the calendar widget's accessible interface reports: a table whose children are a
 * caption at index 0, two month buttons and 42 day cells. The tests also check the names,
 * descriptions, states and focus of those children, and what pressing and keys do through them.
 * TToldEvents swaps in an update handler that logs each event's type and child index into a static
 * list for as long as it lives, and it switches platform accessibility on so that Qt sends events
 * at all. Comparing QAccessible ids before and after a key shows whether a part was announced as a
 * new object.
 */
#include "CalendarFixture.h"
#include "calendar/SimpleCalAccessible.h"

#include <QAccessible>
#include <QDate>
#include <QLocale>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <utility>

namespace {

QAccessibleInterface* CalendarInterface(TSimpleCalendar& Calendar)
{
    // Null when Qt finds no interface for the widget; only the first test checks this before going
    // on.
    return QAccessible::queryAccessibleInterface(&Calendar);
}

QString LongDate(int Year, int Month, int Day)
{
    // Long format in the system locale, so the expected names follow the machine the test runs on.
    return QLocale::system().toString(QDate(Year, Month, Day), QLocale::LongFormat);
}

QString WholeText(QAccessibleInterface* Part)
{
    QAccessibleTextInterface* text = Part->textInterface();
    // Reads characters 0 to characterCount, which is the whole text; a part with no text interface
    // gives an empty string.
    return text ? text->text(0, text->characterCount()) : QString();
}

// What assistive technology is told while it lives, in order: the event and
// the calendar's part (child index) it names.
class TToldEvents
{
public:
    TToldEvents()
    {
        // The log is static and shared by every instance, so it is cleared here to drop events
        // from earlier tests.
        Log().clear();
        // QAccessible::UpdateHandler is a plain function pointer, so the lambda can capture
        // nothing; this is why it writes to the static Log(). The returned handler is kept so the
        // destructor can put it back. Events are only logged, not passed on to that handler.
        FPrevious = QAccessible::installUpdateHandler([](QAccessibleEvent* Event) {
            Log().append({Event->type(), Event->child()});
        });
        // Without a screen reader Qt tells nobody; the platform's own switch turns it on.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~TToldEvents()
    {
        // Undoes the constructor's steps in reverse order.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(FPrevious);
    }
    // A copy would put back the previous handler a second time when it was destroyed.
    TToldEvents(const TToldEvents&) = delete;
    TToldEvents& operator=(const TToldEvents&) = delete;

    static QList<std::pair<QAccessible::Event, int>>& Log()
    {
        static QList<std::pair<QAccessible::Event, int>> log;
        return log;
    }
    // The part the last event of Type named; -2 when none was told.
    static int LastChild(QAccessible::Event Type)
    {
        // Walks from the newest entry backwards, so the latest event of Type wins.
        for (auto at = Log().crbegin(); at != Log().crend(); ++at)
            if (at->first == Type)
                return at->second;
        // -1 is taken by events about the table itself, so -2 is used to mean none.
        return -2;
    }

private:
    // The handler in place before construction, restored on destruction.
    QAccessible::UpdateHandler FPrevious;
};

} // namespace

// Each slot ending in _data supplies the rows that QTest runs the slot of the same name with.
class TestSimpleCalAccessible : public QObject
{
    Q_OBJECT

private slots:
    void tableOfCellsCaptionAndButtons();
    void cellsNameDatesAndDescribeNotes_data();
    void cellsNameDatesAndDescribeNotes();
    void monthButtonsPress();
    void focusChildFollowsTheKeyboard();
    void focusArrivingTellsTheDay_data();
    void focusArrivingTellsTheDay();
    void monthButtonTellsTheNewMonth_data();
    void monthButtonTellsTheNewMonth();
    void dayInAnotherMonthIsANewObject();
};

void TestSimpleCalAccessible::tableOfCellsCaptionAndButtons()
{
    TCalendarFixture fixture;
    // Turning other months on also gives the calendar its month buttons; the end of this test
    // turns it off and the previous button becomes invisible.
    fixture.Calendar->SetShowOtherMonths(true);
    fixture.Show();
    QAccessibleInterface* table = CalendarInterface(*fixture.Calendar);
    QVERIFY(table);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name),
             QStringLiteral("%1 2008").arg(QLocale::system().standaloneMonthName(11)));
    QAccessibleTableInterface* grid = table->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 6);
    QCOMPARE(grid->columnCount(), 7);
    // Six rows of seven cells give 42 cells, plus the caption and the two buttons.
    QCOMPARE(table->childCount(), 3 + 42);

    QAccessibleInterface* caption = grid->caption();
    QCOMPARE(caption->role(), QAccessible::StaticText);
    QCOMPARE(caption->text(QAccessible::Name), table->text(QAccessible::Name));
    QCOMPARE(table->indexOfChild(caption), 0);

    int cells = 0;
    for (int index = 0; index < table->childCount(); ++index) {
        QAccessibleInterface* child = table->child(index);
        QVERIFY(child);
        // The same object each time, as the AT-SPI bridge keeps ids for them.
        QCOMPARE(table->child(index), child);
        QCOMPARE(table->indexOfChild(child), index);
        QCOMPARE(child->parent(), table);
        QVERIFY(!child->text(QAccessible::Name).isEmpty());
        QVERIFY(!child->state().invisible);
        // The child's rect is in screen coordinates, so the widget's rect is moved to its global
        // position before the containment check.
        QVERIFY(fixture.Calendar->rect()
                    .translated(fixture.Calendar->mapToGlobal(QPoint(0, 0)))
                    .contains(child->rect()));
        if (child->role() == QAccessible::Cell)
            ++cells;
    }
    // Exactly 42 cells means the caption and both buttons report roles other than Cell.
    QCOMPARE(cells, 42);
    // Row 3, column 6 (both counted from 0 here: 2, 5) holds the 15th.
    QAccessibleInterface* fifteenth = grid->cellAt(2, 5);
    QCOMPARE(fifteenth->text(QAccessible::Name), LongDate(2008, 11, 15));
    QCOMPARE(fifteenth->tableCellInterface()->rowIndex(), 2);
    QCOMPARE(fifteenth->tableCellInterface()->columnIndex(), 5);
    const QPoint centre = fixture.Calendar->mapToGlobal(fixture.CellCentre(6, 3));
    QCOMPARE(table->childAt(centre.x(), centre.y()), fifteenth);
    // dayName(1) is Monday, so the first column is Monday whatever the locale's first day of the
    // week.
    QCOMPARE(grid->columnDescription(0), QLocale::system().dayName(1, QLocale::LongFormat));

    // The preview of Preferences names itself, and has no month buttons to offer.
    fixture.Calendar->setAccessibleName(QStringLiteral("Preview"));
    fixture.Calendar->SetShowOtherMonths(false);
    // An accessible name set on the widget takes the place of the month-and-year caption.
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Preview"));
    // The button stays a child and reports itself invisible.
    QVERIFY(table->child(TSimpleCalendarAccessible::PrevButtonChild)->state().invisible);
}

void TestSimpleCalAccessible::cellsNameDatesAndDescribeNotes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("today");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("otherMonth");
    // Columns are row, column, date, description, today (active), selected and other month
    // (disabled); row and column count from 0.
    QTest::newRow("today with a note")
        << 2 << 5 << QDate(2008, 11, 15) << "Dentist at ten" << true << true << false;
    QTest::newRow("plain day") << 3 << 0 << QDate(2008, 11, 17) << "no note" << false << false
                               << false;
    QTest::newRow("blank note counts as none")
        << 3 << 1 << QDate(2008, 11, 18) << "no note" << false << false << false;
    QTest::newRow("October day with a note")
        << 0 << 0 << QDate(2008, 10, 27) << "Leaves" << false << false << true;
    QTest::newRow("December day") << 5 << 6 << QDate(2008, 12, 7) << "no note" << false << false
                                  << true;
}

void TestSimpleCalAccessible::cellsNameDatesAndDescribeNotes()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QDate, date);
    QFETCH(QString, description);
    QFETCH(bool, today);
    QFETCH(bool, selected);
    QFETCH(bool, otherMonth);
    TCalendarFixture fixture;
    fixture.EnableNotes(false);
    // The trailing line break is expected to be gone from the description.
    fixture.AddNote(2008, 11, 15, QStringLiteral("Dentist at ten\r\n"));
    // A note made only of spaces and a line break must read as "no note".
    fixture.AddNote(2008, 11, 18, QStringLiteral("  \r\n"));
    fixture.AddNote(2008, 10, 27, QStringLiteral("Leaves"));
    fixture.Show();

    QAccessibleInterface* cell =
        CalendarInterface(*fixture.Calendar)->tableInterface()->cellAt(row, column);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), LongDate(date.year(), date.month(), date.day()));
    QCOMPARE(cell->text(QAccessible::Description), description);
    QCOMPARE(bool(cell->state().active), today);
    QCOMPARE(bool(cell->state().selected), selected);
    QCOMPARE(bool(cell->state().disabled), otherMonth);
    // Nothing has the keyboard focus here, so no cell may claim it.
    QVERIFY(!cell->state().focused);
    // Read within its row, each day keeps its own note.
    QCOMPARE(WholeText(cell),
             LongDate(date.year(), date.month(), date.day()) + QStringLiteral(": ") + description);
}

void TestSimpleCalAccessible::monthButtonsPress()
{
    TCalendarFixture fixture;
    fixture.Calendar->SetShowOtherMonths(true);
    fixture.Show();
    QAccessibleInterface* table = CalendarInterface(*fixture.Calendar);
    QAccessibleInterface* previous = table->child(TSimpleCalendarAccessible::PrevButtonChild);
    QAccessibleInterface* next = table->child(TSimpleCalendarAccessible::NextButtonChild);
    QCOMPARE(previous->role(), QAccessible::Button);
    QCOMPARE(previous->text(QAccessible::Name), QStringLiteral("Previous month"));
    QCOMPARE(next->text(QAccessible::Name), QStringLiteral("Next month"));
    QCOMPARE(previous->rect().topLeft(),
             fixture.Calendar->mapToGlobal(fixture.Calendar->PrevButton().Rect().topLeft()));
    QCOMPARE(next->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});

    // Two presses from November 2008 cross into January 2009, so the year must change too.
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(fixture.Calendar->DateMonth(), Word(1));
    QCOMPARE(fixture.Calendar->DateYear(), Word(2009));
    // The cells follow the month shown.
    QCOMPARE(table->tableInterface()->cellAt(0, 3)->text(QAccessible::Name), LongDate(2009, 1, 1));
    // One press back from January 2009 crosses the year the other way, to December 2008.
    previous->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(fixture.Calendar->DateMonth(), Word(12));
    QCOMPARE(fixture.Calendar->DateYear(), Word(2008));
}

void TestSimpleCalAccessible::focusChildFollowsTheKeyboard()
{
    TCalendarFixture fixture;
    fixture.Calendar->SetShowOtherMonths(true);
    fixture.ShowActive();
    QAccessibleInterface* table = CalendarInterface(*fixture.Calendar);
    fixture.Calendar->clearFocus();
    // With the widget unfocused there is no focus child.
    QCOMPARE(table->focusChild(), nullptr);

    fixture.Calendar->setFocus(Qt::TabFocusReason);
    // Focus given by Tab lands on the previous-month button first.
    QCOMPARE(table->focusChild(), table->child(TSimpleCalendarAccessible::PrevButtonChild));
    QVERIFY(table->focusChild()->state().focused);
    QTest::keyClick(fixture.Calendar, Qt::Key_Tab);
    QTest::keyClick(fixture.Calendar, Qt::Key_Tab);
    // The second Tab, from the next-month button, reaches the days and lands on the 15th at row 2,
    // column 5.
    QCOMPARE(table->focusChild(), table->tableInterface()->cellAt(2, 5));
    QTest::keyClick(fixture.Calendar, Qt::Key_Down);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(3, 5);
    QCOMPARE(table->focusChild(), cell);
    // Down moves the focus day one week, to the 22nd at row 3, and it becomes the only selected
    // cell.
    QVERIFY(cell->state().focused && cell->state().selected);
    QCOMPARE(table->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{cell});
}

void TestSimpleCalAccessible::focusArrivingTellsTheDay_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<int>("child");
    // The 15th: row 3, column 6.
    const int fifteenth = TSimpleCalendarAccessible::FirstCellChild + 2 * 7 + 5;
    QTest::newRow("window activated") << Qt::ActiveWindowFocusReason << fifteenth;
    QTest::newRow("other reason") << Qt::OtherFocusReason << fifteenth;
    QTest::newRow("shift+tab") << Qt::BacktabFocusReason << fifteenth;
    // Only Tab starts on the previous-month button; every other reason listed here starts on the
    // days.
    QTest::newRow("tab") << Qt::TabFocusReason << int(TSimpleCalendarAccessible::PrevButtonChild);
}

void TestSimpleCalAccessible::focusArrivingTellsTheDay()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(int, child);
    TCalendarFixture fixture;
    fixture.Calendar->SetShowOtherMonths(true);
    fixture.ShowActive();
    fixture.Calendar->clearFocus();
    const TToldEvents told;
    fixture.Calendar->setFocus(reason);
    // Lets pending events run before the log is read.
    QCoreApplication::processEvents();
    // Qt tells of the table's own focus; the focused part must be told last.
    QCOMPARE(TToldEvents::LastChild(QAccessible::Focus), child);
    QVERIFY(CalendarInterface(*fixture.Calendar)->child(child)->state().focused);
    // A day's note may have changed while it was away: its description is told afresh.
    if (child >= TSimpleCalendarAccessible::FirstCellChild)
        QCOMPARE(TToldEvents::LastChild(QAccessible::DescriptionChanged), child);
}

void TestSimpleCalAccessible::monthButtonTellsTheNewMonth_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("button");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("note");
    QTest::newRow("next") << int(Qt::Key_Return) << int(TSimpleCalendarAccessible::NextButtonChild)
                          << QDate(2008, 12, 1) << "Advent";
    QTest::newRow("previous") << int(Qt::Key_Space)
                              << int(TSimpleCalendarAccessible::PrevButtonChild)
                              << QDate(2008, 10, 1) << "no note";
}

void TestSimpleCalAccessible::monthButtonTellsTheNewMonth()
{
    QFETCH(int, key);
    QFETCH(int, button);
    QFETCH(QDate, day);
    QFETCH(QString, note);
    TCalendarFixture fixture;
    fixture.EnableNotes(false);
    fixture.AddNote(2008, 12, 1, QStringLiteral("Advent\r\n"));
    fixture.Calendar->SetShowOtherMonths(true);
    fixture.ShowActive();
    fixture.Calendar->setFocus(Qt::TabFocusReason);
    // Tab focus lands on the previous-month button, so one more Tab is needed to reach the
    // next-month button.
    if (button == TSimpleCalendarAccessible::NextButtonChild)
        QTest::keyClick(fixture.Calendar, Qt::Key_Tab);
    QCoreApplication::processEvents();
    QAccessibleInterface* table = CalendarInterface(*fixture.Calendar);
    // Taken before the logging starts and before the key is pressed, to compare with the id
    // afterwards.
    const QAccessible::Id pressed = QAccessible::uniqueId(table->child(button));
    const TToldEvents told;
    QTest::keyClick(fixture.Calendar, Qt::Key(key));

    // The focus stays on the button, which a screen reader would not read again:
    // it is told as a new object, described by the new month and the day the
    // keyboard is on, with the day's note.
    QCOMPARE(int(fixture.Calendar->DateMonth()), day.month());
    QCOMPARE(TToldEvents::LastChild(QAccessible::Focus), button);
    // A different id means Qt now holds a different interface object for the same child index.
    QVERIFY(QAccessible::uniqueId(table->child(button)) != pressed);
    QCOMPARE(table->child(button)->text(QAccessible::Name),
             button == TSimpleCalendarAccessible::NextButtonChild
                 ? QStringLiteral("Next month")
                 : QStringLiteral("Previous month"));
    // Worked example: Return on Next from 15 November gives "December 2008, " + the long date of 1
    // December + ": Advent"; Space on Previous gives October and "no note".
    const QString month =
        QLocale::system().standaloneMonthName(day.month()) + QStringLiteral(" 2008");
    QCOMPARE(table->child(button)->text(QAccessible::Description),
             month + QStringLiteral(", ") + LongDate(2008, day.month(), 1) + QStringLiteral(": ") +
                 note);
}

// February and March 2009 both begin on a Sunday: Page Down from the 10th keeps
// the focus on the same cell, which a screen reader would not read again.
void TestSimpleCalAccessible::dayInAnotherMonthIsANewObject()
{
    TCalendarFixture fixture;
    // 10 February 2009 is a Tuesday in week row 2; March 2009 starts on a Sunday too, so the 10th
    // of March is in the same row and column.
    fixture.Calendar->SetDate(EncodeDate(2009, 2, 10));
    fixture.ShowActive();
    fixture.Calendar->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QAccessibleInterface* table = CalendarInterface(*fixture.Calendar);
    // The child index of the focused part, taken from the calendar's state rather than from the
    // interface.
    const int focus = TSimpleCalendarAccessible::FocusChildIndex(*fixture.Calendar);
    const QAccessible::Id february = QAccessible::uniqueId(table->child(focus));
    const TToldEvents told;
    QTest::keyClick(fixture.Calendar, Qt::Key_PageDown);

    QCOMPARE(TSimpleCalendarAccessible::FocusChildIndex(*fixture.Calendar), focus);
    QCOMPARE(TToldEvents::LastChild(QAccessible::Focus), focus);
    QVERIFY(QAccessible::uniqueId(table->child(focus)) != february);
    QCOMPARE(table->child(focus)->text(QAccessible::Name), LongDate(2009, 3, 10));
    // The old objects go once the key has been handled.
    QTRY_VERIFY(!QAccessible::accessibleInterface(february));
}

// Creates the application object and runs each private slot of the test class.
QTEST_MAIN(TestSimpleCalAccessible)
#include "tst_SimpleCalAccessible.moc"
