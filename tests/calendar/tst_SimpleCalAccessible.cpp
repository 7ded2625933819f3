#include "CalendarFixture.h"
#include "calendar/SimpleCalAccessible.h"

#include <QAccessible>
#include <QDate>
#include <QLocale>
#include <QTest>

namespace {

QAccessibleInterface* CalendarInterface(TSimpleCalendar& Calendar)
{
    return QAccessible::queryAccessibleInterface(&Calendar);
}

QString LongDate(int Year, int Month, int Day)
{
    return QLocale::system().toString(QDate(Year, Month, Day), QLocale::LongFormat);
}

} // namespace

class TestSimpleCalAccessible : public QObject
{
    Q_OBJECT

private slots:
    void tableOfCellsCaptionAndButtons();
    void cellsNameDatesAndDescribeNotes_data();
    void cellsNameDatesAndDescribeNotes();
    void monthButtonsPress();
    void focusChildFollowsTheKeyboard();
};

void TestSimpleCalAccessible::tableOfCellsCaptionAndButtons()
{
    TCalendarFixture fixture;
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
        QVERIFY(fixture.Calendar->rect()
                    .translated(fixture.Calendar->mapToGlobal(QPoint(0, 0)))
                    .contains(child->rect()));
        if (child->role() == QAccessible::Cell)
            ++cells;
    }
    QCOMPARE(cells, 42);
    // Row 3, column 6 (both counted from 0 here: 2, 5) holds the 15th.
    QAccessibleInterface* fifteenth = grid->cellAt(2, 5);
    QCOMPARE(fifteenth->text(QAccessible::Name), LongDate(2008, 11, 15));
    QCOMPARE(fifteenth->tableCellInterface()->rowIndex(), 2);
    QCOMPARE(fifteenth->tableCellInterface()->columnIndex(), 5);
    const QPoint centre = fixture.Calendar->mapToGlobal(fixture.CellCentre(6, 3));
    QCOMPARE(table->childAt(centre.x(), centre.y()), fifteenth);
    QCOMPARE(grid->columnDescription(0), QLocale::system().dayName(1, QLocale::LongFormat));

    // The preview of Preferences names itself, and has no month buttons to offer.
    fixture.Calendar->setAccessibleName(QStringLiteral("Preview"));
    fixture.Calendar->SetShowOtherMonths(false);
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Preview"));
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
    fixture.AddNote(2008, 11, 15, QStringLiteral("Dentist at ten\r\n"));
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
    QVERIFY(!cell->state().focused);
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

    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(fixture.Calendar->DateMonth(), Word(1));
    QCOMPARE(fixture.Calendar->DateYear(), Word(2009));
    // The cells follow the month shown.
    QCOMPARE(table->tableInterface()->cellAt(0, 3)->text(QAccessible::Name), LongDate(2009, 1, 1));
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
    QCOMPARE(table->focusChild(), nullptr);

    fixture.Calendar->setFocus(Qt::TabFocusReason);
    QCOMPARE(table->focusChild(), table->child(TSimpleCalendarAccessible::PrevButtonChild));
    QVERIFY(table->focusChild()->state().focused);
    QTest::keyClick(fixture.Calendar, Qt::Key_Tab);
    QTest::keyClick(fixture.Calendar, Qt::Key_Tab);
    QCOMPARE(table->focusChild(), table->tableInterface()->cellAt(2, 5));
    QTest::keyClick(fixture.Calendar, Qt::Key_Down);
    QAccessibleInterface* cell = table->tableInterface()->cellAt(3, 5);
    QCOMPARE(table->focusChild(), cell);
    QVERIFY(cell->state().focused && cell->state().selected);
    QCOMPARE(table->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{cell});
}

QTEST_MAIN(TestSimpleCalAccessible)
#include "tst_SimpleCalAccessible.moc"
