#include "CalendarFixture.h"
#include "core/PrefsColours.h"

#include <QCursor>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <utility>

namespace {

// What a key may open besides moving the focus day.
enum class TOpens
{
    Nothing,
    Editor, // OnDateClick for the focus day, as a click on it
    Menu    // OnContextMenu
};

QDate FocusDate(const TSimpleCalendar& Calendar)
{
    Word year = 0;
    Word month = 0;
    Word day = 0;
    DecodeDate(Calendar.Date(), year, month, day);
    return QDate(year, month, day);
}

TDateTime DateOf(const QDate& Date)
{
    return EncodeDate(Word(Date.year()), Word(Date.month()), Word(Date.day()));
}

// Records what the calendar tells its owner.
struct TCalendarLog
{
    explicit TCalendarLog(TSimpleCalendar& Calendar)
    {
        Calendar.OnDateClick = [this](TCustomSimpleCalendar*, Word Year, Word Month, Word Day) {
            Clicks.append(QDate(Year, Month, Day));
        };
        Calendar.OnContextMenu = [this](TCustomSimpleCalendar*, QPoint ScreenPos) {
            Menus.append(ScreenPos);
        };
        Calendar.OnDateChange = [this](TCustomSimpleCalendar*) { ++DateChanges; };
    }

    QList<QDate> Clicks;
    QList<QPoint> Menus;
    int DateChanges = 0;
};

} // namespace

Q_DECLARE_METATYPE(TOpens)

class TestSimpleCalKeys : public QObject
{
    Q_OBJECT

private slots:
    void keysOnDays_data();
    void keysOnDays();
    void tabWalksMonthButtonsThenDays();
    void monthButtonsPressByKey_data();
    void monthButtonsPressByKey();
    void focusFrameShowsOnAnyWallpaper_data();
    void focusFrameShowsOnAnyWallpaper();
    void focusFrameComesAndGoesWithTheFocus();
    void focusDayShowsItsNoteBesideTheCell();
    void mouseStillActsAsBefore();

private:
    // A shown, active calendar with the keyboard focus on its days.
    static void Focus(TCalendarFixture& Fixture);
};

void TestSimpleCalKeys::Focus(TCalendarFixture& Fixture)
{
    Fixture.ShowActive();
    Fixture.Calendar->setFocus(Qt::MouseFocusReason);
    QVERIFY(Fixture.Calendar->hasFocus());
    QCOMPARE(Fixture.Calendar->FocusPart(), TCustomSimpleCalendar::fpDays);
}

void TestSimpleCalKeys::keysOnDays_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("focus");
    QTest::addColumn<TOpens>("opens");

    const Qt::KeyboardModifiers none;
    // Today is 15 November 2008 in the fixture.
    QTest::newRow("right") << int(Qt::Key_Right) << none << QDate(2008, 11, 15)
                           << QDate(2008, 11, 16) << TOpens::Nothing;
    QTest::newRow("right into next month") << int(Qt::Key_Right) << none << QDate(2008, 11, 30)
                                           << QDate(2008, 12, 1) << TOpens::Nothing;
    QTest::newRow("left into previous month") << int(Qt::Key_Left) << none << QDate(2008, 11, 1)
                                              << QDate(2008, 10, 31) << TOpens::Nothing;
    QTest::newRow("down a week") << int(Qt::Key_Down) << none << QDate(2008, 11, 15)
                                 << QDate(2008, 11, 22) << TOpens::Nothing;
    QTest::newRow("up a week into October")
        << int(Qt::Key_Up) << none << QDate(2008, 11, 3) << QDate(2008, 10, 27) << TOpens::Nothing;
    QTest::newRow("down into the next year")
        << int(Qt::Key_Down) << none << QDate(2008, 12, 29) << QDate(2009, 1, 5) << TOpens::Nothing;
    QTest::newRow("page down keeps the day") << int(Qt::Key_PageDown) << none << QDate(2008, 11, 15)
                                             << QDate(2008, 12, 15) << TOpens::Nothing;
    QTest::newRow("page down to a shorter month")
        << int(Qt::Key_PageDown) << none << QDate(2009, 1, 31) << QDate(2009, 2, 28)
        << TOpens::Nothing;
    QTest::newRow("page up to a leap February") << int(Qt::Key_PageUp) << none << QDate(2008, 3, 31)
                                                << QDate(2008, 2, 29) << TOpens::Nothing;
    QTest::newRow("page up into the previous year")
        << int(Qt::Key_PageUp) << none << QDate(2009, 1, 10) << QDate(2008, 12, 10)
        << TOpens::Nothing;
    QTest::newRow("home goes to today") << int(Qt::Key_Home) << none << QDate(2010, 3, 10)
                                        << QDate(2008, 11, 15) << TOpens::Nothing;
    QTest::newRow("left stops at the first day")
        << int(Qt::Key_Left) << none << QDate(1, 1, 1) << QDate(1, 1, 1) << TOpens::Nothing;
    QTest::newRow("page down stops at the last month")
        << int(Qt::Key_PageDown) << none << QDate(9999, 12, 5) << QDate(9999, 12, 5)
        << TOpens::Nothing;
    QTest::newRow("enter opens the focus day") << int(Qt::Key_Return) << none << QDate(2008, 11, 20)
                                               << QDate(2008, 11, 20) << TOpens::Editor;
    QTest::newRow("keypad enter opens")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << QDate(2008, 11, 2)
        << QDate(2008, 11, 2) << TOpens::Editor;
    QTest::newRow("space opens") << int(Qt::Key_Space) << none << QDate(2008, 11, 15)
                                 << QDate(2008, 11, 15) << TOpens::Editor;
    QTest::newRow("menu key") << int(Qt::Key_Menu) << none << QDate(2008, 11, 15)
                              << QDate(2008, 11, 15) << TOpens::Menu;
    QTest::newRow("shift F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << QDate(2008, 11, 15) << QDate(2008, 11, 15) << TOpens::Menu;
    QTest::newRow("F10 alone") << int(Qt::Key_F10) << none << QDate(2008, 11, 15)
                               << QDate(2008, 11, 15) << TOpens::Nothing;
    QTest::newRow("ctrl right is not a move")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier) << QDate(2008, 11, 15)
        << QDate(2008, 11, 15) << TOpens::Nothing;
}

void TestSimpleCalKeys::keysOnDays()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QDate, start);
    QFETCH(QDate, focus);
    QFETCH(TOpens, opens);

    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    calendar.SetShowOtherMonths(true);
    calendar.SetDate(DateOf(start));
    Focus(fixture);
    TCalendarLog log(calendar);

    QTest::keyClick(&calendar, Qt::Key(key), modifiers);

    QCOMPARE(FocusDate(calendar), focus);
    // The shown month follows the focus day, and the owner hears of a new month.
    QCOMPARE(int(calendar.DateMonth()), focus.month());
    QCOMPARE(int(calendar.DateYear()), focus.year());
    const bool newMonth = focus.month() != start.month() || focus.year() != start.year();
    QCOMPARE(log.DateChanges, newMonth ? 1 : 0);
    QCOMPARE(log.Clicks, opens == TOpens::Editor ? QList<QDate>{focus} : QList<QDate>{});
    QCOMPARE(log.Menus.size(), opens == TOpens::Menu ? 1 : 0);
    if (opens == TOpens::Menu) {
        // Right under the caption, where the caption's own menu belongs.
        const QRect caption(calendar.mapToGlobal(calendar.CaptionRect().topLeft()),
                            calendar.CaptionRect().size());
        QCOMPARE(log.Menus.front().x(), caption.left());
        QVERIFY(log.Menus.front().y() > caption.top());
        QVERIFY(log.Menus.front().y() <= caption.bottom() + 2);
    }
}

void TestSimpleCalKeys::tabWalksMonthButtonsThenDays()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    calendar.SetShowOtherMonths(true);
    fixture.ShowActive();

    // Alone in its window: Tab goes round the previous-month button, the
    // next-month button and the days, and Shift+Tab the other way.
    calendar.clearFocus();
    calendar.setFocus(Qt::TabFocusReason);
    QCOMPARE(calendar.FocusPart(), TCustomSimpleCalendar::fpPrevButton);
    const TCustomSimpleCalendar::TFocusPart forward[] = {TCustomSimpleCalendar::fpNextButton,
                                                         TCustomSimpleCalendar::fpDays,
                                                         TCustomSimpleCalendar::fpPrevButton};
    for (const TCustomSimpleCalendar::TFocusPart part : forward) {
        QTest::keyClick(&calendar, Qt::Key_Tab);
        QVERIFY(calendar.hasFocus());
        QCOMPARE(calendar.FocusPart(), part);
    }
    QTest::keyClick(&calendar, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(calendar.FocusPart(), TCustomSimpleCalendar::fpDays);

    // With another control in the window, Tab leaves the calendar after the days
    // and Shift+Tab comes back to them.
    auto* edit = new QLineEdit(&fixture.Parent);
    edit->move(0, calendar.height() + 2);
    edit->show();
    QTest::keyClick(&calendar, Qt::Key_Tab);
    QVERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(calendar.hasFocus());
    QCOMPARE(calendar.FocusPart(), TCustomSimpleCalendar::fpDays);

    // Without month buttons the days are all there is, also for a calendar
    // whose buttons go while the keyboard is on one.
    calendar.clearFocus();
    calendar.setFocus(Qt::TabFocusReason);
    QCOMPARE(calendar.FocusPart(), TCustomSimpleCalendar::fpPrevButton);
    calendar.SetShowOtherMonths(false);
    QCOMPARE(calendar.FocusPart(), TCustomSimpleCalendar::fpDays);
    TCalendarLog log(calendar);
    QTest::keyClick(&calendar, Qt::Key_Space);
    QCOMPARE(log.Clicks, QList<QDate>{QDate(2008, 11, 15)});
    QCOMPARE(log.DateChanges, 0);
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(calendar.hasFocus());
    QCOMPARE(calendar.FocusPart(), TCustomSimpleCalendar::fpDays);
    QTest::keyClick(&calendar, Qt::Key_Tab);
    QVERIFY(edit->hasFocus());
}

void TestSimpleCalKeys::monthButtonsPressByKey_data()
{
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("shown");
    QTest::newRow("space on previous") << false << int(Qt::Key_Space) << QDate(2008, 10, 1);
    QTest::newRow("enter on previous") << false << int(Qt::Key_Return) << QDate(2008, 10, 1);
    QTest::newRow("space on next") << true << int(Qt::Key_Space) << QDate(2008, 12, 1);
    QTest::newRow("enter on next") << true << int(Qt::Key_Return) << QDate(2008, 12, 1);
}

void TestSimpleCalKeys::monthButtonsPressByKey()
{
    QFETCH(bool, next);
    QFETCH(int, key);
    QFETCH(QDate, shown);
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    calendar.SetShowOtherMonths(true);
    fixture.ShowActive();
    // As Tab gives it: activating the window may have given the focus already.
    calendar.clearFocus();
    calendar.setFocus(Qt::TabFocusReason);
    if (next)
        QTest::keyClick(&calendar, Qt::Key_Tab);
    // The focused button shows its raised frame.
    const QRect button = next ? calendar.NextButton().Rect() : calendar.PrevButton().Rect();
    const QImage focusedLook = fixture.Grab().copy(button);
    calendar.clearFocus();
    QVERIFY(fixture.Grab().copy(button) != focusedLook);
    calendar.setFocus(Qt::OtherFocusReason);
    QCOMPARE(fixture.Grab().copy(button), focusedLook);
    TCalendarLog log(calendar);

    QTest::keyClick(&calendar, Qt::Key(key));

    // As a click on the button: the 1st of the new month, no day opened.
    QCOMPARE(FocusDate(calendar), shown);
    QCOMPARE(log.DateChanges, 1);
    QVERIFY(log.Clicks.isEmpty());
    QCOMPARE(calendar.FocusPart(),
             next ? TCustomSimpleCalendar::fpNextButton : TCustomSimpleCalendar::fpPrevButton);
}

void TestSimpleCalKeys::focusFrameShowsOnAnyWallpaper_data()
{
    QTest::addColumn<QColor>("wallpaper");
    QTest::newRow("black") << QColor(0, 0, 0);
    QTest::newRow("white") << QColor(255, 255, 255);
    // An inverted frame draws (127, 127, 127) here: no frame at all to the eye.
    QTest::newRow("mid-grey") << QColor(128, 128, 128);
}

void TestSimpleCalKeys::focusFrameShowsOnAnyWallpaper()
{
    QFETCH(QColor, wallpaper);
    TCalendarFixture fixture;
    fixture.EnableNotes(false);
    Focus(fixture);
    // The 15th stands in column 6 of row 3.
    const QRect cell = fixture.Calendar->Cells(6, 3).Rect;
    QImage image(fixture.Calendar->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(wallpaper);
    fixture.Calendar->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    SaveArtefact(image, QStringLiteral("calendar-focus-") + QTest::currentDataTag());

    // Two pixels deep all around the day, in two tones, of which one stands out
    // from the wallpaper at least 3:1.
    const TColor beneath = QColorToColor(wallpaper);
    const QRect inner = cell.adjusted(1, 1, -1, -1);
    QList<std::pair<QPoint, QPoint>> rings; // a pixel of the outer ring, the inner one's beside it
    for (int x = inner.left(); x <= inner.right(); ++x)
        rings << std::pair(QPoint(x, cell.top()), QPoint(x, inner.top()))
              << std::pair(QPoint(x, cell.bottom()), QPoint(x, inner.bottom()));
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        rings << std::pair(QPoint(cell.left(), y), QPoint(inner.left(), y))
              << std::pair(QPoint(cell.right(), y), QPoint(inner.right(), y));
    for (const auto& [outside, inside] : rings) {
        const TColor outer = QColorToColor(image.pixelColor(outside));
        const TColor innerTone = QColorToColor(image.pixelColor(inside));
        QVERIFY2(
            outer != innerTone,
            qPrintable(QStringLiteral("one tone at %1, %2").arg(outside.x()).arg(outside.y())));
        QVERIFY(std::max(ContrastRatio(outer, beneath), ContrastRatio(innerTone, beneath)) >= 3.0);
    }
    // Opaque, so that a compositor shows it over a translucent window too.
    QCOMPARE(qAlpha(image.pixel(cell.topLeft())), 255);
}

void TestSimpleCalKeys::focusFrameComesAndGoesWithTheFocus()
{
    TCalendarFixture focused;
    focused.EnableNotes(false);
    focused.Show();
    const QImage unfocused = focused.Grab();
    Focus(focused);
    const QImage framed = focused.Grab();
    QVERIFY(framed != unfocused);

    // The mouse on the focus day leaves the keyboard's frame as it is.
    MoveTo(focused.Calendar, focused.CellCentre(6, 3));
    QCOMPARE(focused.Calendar->HoverCol(), 6);
    QCOMPARE(focused.Grab(), framed);

    MoveTo(focused.Calendar, QPoint(1, 1));
    focused.Calendar->clearFocus();
    QCOMPARE(focused.Grab(), unfocused);
}

void TestSimpleCalKeys::focusDayShowsItsNoteBesideTheCell()
{
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    fixture.EnableNotes(true);
    fixture.AddNote(2008, 11, 16, QStringLiteral("Market\r\n"));
    Focus(fixture);
    QVERIFY(!HintOf(&calendar));

    QTest::keyClick(&calendar, Qt::Key_Right);
    QPointer<TSimpleHintWindow> hint = HintOf(&calendar);
    QVERIFY(hint);
    // After the pause a hover waits too, and beside the day, wherever the mouse is.
    QVERIFY(!hint->isVisible());
    QTRY_VERIFY(hint && hint->isVisible());
    QCOMPARE(hint->Text().trimmed(), QStringLiteral("Market"));
    const QRect sunday = calendar.Cells(7, 3).Rect;
    QCOMPARE(hint->Placement().topLeft(), calendar.mapToGlobal(sunday.topRight() + QPoint(1, 0)));

    QTest::keyClick(&calendar, Qt::Key_Escape);
    QVERIFY(!hint);
    // A day without a note has no hint; the note's day has it again.
    QTest::keyClick(&calendar, Qt::Key_Right);
    QVERIFY(!HintOf(&calendar));
    QTest::keyClick(&calendar, Qt::Key_Left);
    hint = HintOf(&calendar);
    QVERIFY(hint);
    calendar.clearFocus();
    QVERIFY(!hint);
}

void TestSimpleCalKeys::mouseStillActsAsBefore()
{
    // A click gives the focus to the days but neither moves the focus day nor
    // opens anything beyond what a click always did.
    TCalendarFixture fixture;
    TSimpleCalendar& calendar = *fixture.Calendar;
    calendar.SetShowOtherMonths(true);
    fixture.ShowActive();
    TCalendarLog log(calendar);
    QTest::mouseClick(&calendar, Qt::LeftButton, {}, fixture.CellCentre(2, 4));
    QCOMPARE(log.Clicks, (QList<QDate>{QDate(2008, 11, 18)}));
    QVERIFY(calendar.hasFocus());
    QCOMPARE(calendar.FocusPart(), TCustomSimpleCalendar::fpDays);
    QCOMPARE(FocusDate(calendar), QDate(2008, 11, 15));
    QVERIFY(log.Menus.isEmpty());
}

QTEST_MAIN(TestSimpleCalKeys)
#include "tst_SimpleCalKeys.moc"
