/*
 * Drives the main calendar window through its public members, using a fixed clock and a fresh
 * settings folder for each test. The tests check the design defaults, where the window places
 * itself within a work area, and what a refresh tick does when the date moves on or stays the
 * same. They also cover day clicks, the right press on the caption row, the keyboard menu, and
 * focus coming back after dialogs. init points the application path at a new temporary folder and
 * replaces the current-date source with FToday, so a test moves "today" by assigning that field
 * before calling RefreshTimerTimer. Settings are written as Zorvell.xml before the form is
 * created, modal dialogs are answered by TModalCloser, and message boxes are caught by
 * TMessageBoxOverride.
 */
#include "app/ZorvellMainFrm.h"
#include "calendar/SimpleCal.h"
#include "controls/MessageBoxes.h"
#include "core/CalendarMetricsCache.h"
#include "core/ZorvellGlobal.h"
#include "core/ZorvellSettings.h"
#include "dialogs/ZorvellEventAlertFrm.h"
#include "dialogs/ZorvellEventFrm.h"
#include "tests/TestFiles.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// Folder must already end in a slash, since the file name is appended to it directly. Values are
// raw XML elements placed inside the Zorvell element without escaping.
void WriteSettings(const QString& Folder, const QByteArray& Values)
{
    QFile File(Folder + QStringLiteral("Zorvell.xml"));
    // In this void helper a failed QVERIFY only returns from the helper; the failure is recorded,
    // but the calling test goes on.
    QVERIFY(File.open(QIODevice::WriteOnly));
    File.write("<?xml version=\"1.0\"?>\r\n<Settings>\r\n  <Zorvell>" + Values +
               "</Zorvell>\r\n</Settings>\r\n");
}

// Answers every modal dialog that opens while it lives and counts the alerts.
class TModalCloser
{
public:
    TModalCloser()
    {
        // Each tick closes only the topmost modal widget, so nested modals are closed one per
        // tick.
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (QWidget* Modal = QApplication::activeModalWidget()) {
                if (qobject_cast<TZorvellEventAlertForm*>(Modal))
                    ++Alerts;
                Modal->close();
            }
        });
        // The timer starts in the constructor, so the closer must exist before the call that opens
        // a modal. It stops when the object is destroyed, because the timer is a member.
        FTimer.start(20);
    }
    // Counts the ticks on which the active modal was an alert form.
    int Alerts = 0;

private:
    QTimer FTimer;
};

// The size of the calendar at each of its paints.
class TPaintSizes : public QObject
{
public:
    QList<QSize> Sizes;

protected:
    // The static_cast assumes the filter is installed only on widgets. Returning false lets the
    // paint go ahead unchanged.
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint)
            Sizes.append(static_cast<QWidget*>(Watched)->size());
        return false;
    }
};

} // namespace

class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void designAndDefaults();
    void placement_data();
    void placement();
    void workAreaChangeMovesOnlyWhenTheAreaDiffers();
    void dateFollowUp();
    void alertLeftOpenOverTwoMidnights();
    void sameDateChangesNothing();
    void disabledNotesIgnoreClicksAlertsAndPurging();
    void dayClickOpensTheEditor();
    void unreadableNoteOpensNoEditor();
    void closeHidesWindowAndIcon();
    void rightPressOnTheCaptionRowOpensTheMenu_data();
    void rightPressOnTheCaptionRowOpensTheMenu();
    void brokenCalendarFileToldOnce();
    void keyboardMenuChoosesItsFirstItem();
    void focusComesBackToTheCalendar_data();
    void focusComesBackToTheCalendar();
    void notificationWithoutServiceFallsBackToTheBox();
    void measuresKeptWrongAreMendedBeforeTheFirstPaint();

private:
    std::unique_ptr<TTolvaneZorvellMainForm> CreateForm();

    // A new folder for each test; resetting it in cleanup removes the temporary directory and
    // everything written there.
    std::unique_ptr<QTemporaryDir> FFolder;
    // The value the replaced date source returns; tests reassign it to make days pass.
    TDateTime FToday = 0;
};

void TestMainForm::init()
{
    FFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(FFolder->isValid());
    // The trailing slash matches how file names are appended to the application path, as in the
    // events file name checked in designAndDefaults.
    SetAppPath(FFolder->path() + QLatin1Char('/'));
    FToday = EncodeDate(2026, 3, 14);
    // The lambda captures this rather than a copy of the date, so later writes to FToday change
    // what the form sees as today.
    SetCurrentDateSource([this] { return FToday; });
}

void TestMainForm::cleanup()
{
    // Loads from an empty name so that a metrics file loaded in
    // measuresKeptWrongAreMendedBeforeTheFirstPaint does not carry into the next test.
    TCalendarMetricsCache::Instance().Load(QString());
    // Passes an empty function in place of the test's clock before the folder, and the form state
    // tied to it, go away.
    SetCurrentDateSource({});
    FFolder.reset();
}

std::unique_ptr<TTolvaneZorvellMainForm> TestMainForm::CreateForm()
{
    return std::make_unique<TTolvaneZorvellMainForm>();
}

void TestMainForm::designAndDefaults()
{
    const auto Form = CreateForm();
    TSimpleCalendar* Calendar = Form->MainCalendar;
    // The form is sized exactly to the calendar, which sits at the form's origin.
    QCOMPARE(Form->size(), Calendar->size());
    QVERIFY(Calendar->width() > 0);
    QCOMPARE(Calendar->pos(), QPoint(0, 0));
    // No settings file: the settings' defaults, weekends in blue rather than the design's teal.
    QCOMPARE(Calendar->Theme()->WeekendColour(), clBlue);
    QCOMPARE(Form->Settings().Position, QPoint(-1, -1));
    QVERIFY(Calendar->Events()->Enabled());
    QVERIFY(Calendar->ShowOtherMonths());
    QCOMPARE(Calendar->DayCursor(), Qt::PointingHandCursor);
    QCOMPARE(Calendar->Today(), FToday);
    // The events file lives in the application path set in init.
    QCOMPARE(Calendar->Events()->FileName(),
             FFolder->path() + QStringLiteral("/ZorvellEvents.xml"));
    QCOMPARE(Calendar->font().pixelSize(), 10);
    // A 30-second tick, running as soon as the form exists.
    QCOMPARE(Form->RefreshTimer->interval(), 30000);
    QVERIFY(Form->RefreshTimer->isActive());

    QCOMPARE(Form->TrayIcon()->toolTip(), QStringLiteral("Zorvell"));
    QStringList Captions;
    // Separators become "-" so the expected list shows the menu's layout.
    for (QAction* Item : Form->ZorvellPopupMenu->actions())
        Captions << (Item->isSeparator() ? QStringLiteral("-") : Item->text());
    // Each item with its keyboard mnemonic.
    QCOMPARE(Captions, (QStringList{"&Preferences", "&About...", "-", "&Import iCalendar...",
                                    "&Export iCalendar...", "-", "&Close Zorvell"}));
    QCOMPARE(Form->ZorvellPopupMenu->defaultAction(), Form->PrefsAction);
}

void TestMainForm::placement_data()
{
    QTest::addColumn<QPoint>("Position");
    QTest::addColumn<QRect>("Area");
    // The expected place depends on the calendar's size, which comes from the font, so
    // it is written with markers: -1 stands for the default coordinate (x: work area
    // right - width - 10, y: work area top), -2 in y for the lowest place (work area
    // bottom - height - 10); other values are the coordinate itself.
    QTest::addColumn<QPoint>("Expected");

    // Area widths combined with y offsets test the top panel (y 30) and the left panel (x 40)
    // separately.
    QTest::newRow("default place") << QPoint(-1, -1) << QRect(0, 0, 1024, 738) << QPoint(-1, -1);
    QTest::newRow("default place below a top panel")
        << QPoint(-1, -1) << QRect(0, 30, 1024, 738) << QPoint(-1, -1);
    QTest::newRow("x beyond the right edge is clamped")
        << QPoint(5000, 20) << QRect(0, 0, 1024, 738) << QPoint(-1, 20);
    // The position is not raised to the area's left edge: x 0 stays 0 although the work area
    // starts at 40.
    QTest::newRow("x 0 stays 0 with a panel at the left")
        << QPoint(0, 0) << QRect(40, 0, 984, 768) << QPoint(0, 0);
    // A y of 5000 is clamped to the lowest place, bottom - height - 10.
    QTest::newRow("y beyond the bottom is clamped")
        << QPoint(100, 5000) << QRect(0, 0, 1024, 738) << QPoint(100, -2);
}

void TestMainForm::placement()
{
    QFETCH(QPoint, Position);
    QFETCH(QRect, Area);
    QFETCH(QPoint, Expected);
    const auto Form = CreateForm();
    const int W = Form->MainCalendar->width();
    const int H = Form->MainCalendar->height();
    // The work area is set first, so PlaceWindow clamps against it and not against the screen.
    Form->WorkAreaChanged(RectFromQRect(Area));
    Form->PlaceWindow(Position);

    // The expected values come from the form's own WorkArea, so they follow however RectFromQRect
    // converts the edges. For example, with Right 1024 and a calendar 200 wide, the expected x is
    // 1024 - 200 - 10 = 814.
    const TRect& WorkArea = Form->WorkArea();
    const int X = Expected.x() == -1 ? WorkArea.Right - W - 10 : Expected.x();
    const int Y = Expected.y() == -1   ? WorkArea.Top
                  : Expected.y() == -2 ? WorkArea.Bottom - H - 10
                                       : Expected.y();
    QCOMPARE(Form->geometry(), QRect(X, Y, W, H));
}

void TestMainForm::workAreaChangeMovesOnlyWhenTheAreaDiffers()
{
    const auto Form = CreateForm();
    const TRect Area{0, 0, 800, 600};
    Form->WorkAreaChanged(Area);
    const QPoint Placed = Form->pos();
    // With an area 800 wide and a form 200 wide, the default x is 800 - 200 - 10 = 590.
    QCOMPARE(Placed, QPoint(800 - Form->width() - 10, 0));

    Form->move(5, 5);
    // The same area again leaves the hand-moved window at 5,5.
    Form->WorkAreaChanged(Area);
    QCOMPARE(Form->pos(), QPoint(5, 5));

    // Narrower than the calendar plus the gap: the place becomes negative.
    Form->WorkAreaChanged(TRect{0, 0, 100, 600});
    // A form 200 wide in an area 100 wide gives x = 100 - 200 - 10 = -110.
    QCOMPARE(Form->pos(), QPoint(100 - Form->width() - 10, 0));
    QVERIFY(Form->pos().x() < 0);
}

void TestMainForm::dateFollowUp()
{
    // Both alerts and the purging of past notes are turned on.
    WriteSettings(FFolder->path() + QLatin1Char('/'),
                  "<ShowEventAlerts>Yes</ShowEventAlerts><DeletePastEvents>Yes</DeletePastEvents>");
    const auto Form = CreateForm();
    TSimpleCalendarEvents* Events = Form->MainCalendar->Events();
    Events->SetEventText(2026, 3, 14, QStringLiteral("yesterday's note"));
    Events->SetEventText(2026, 3, 15, QStringLiteral("today's note"));
    // The view is moved to the next month, so the later DateMonth check proves that the tick
    // brought it back to today's month.
    Form->MainCalendar->ChangeMonth(true);

    // The clock moves one day on before the tick, which makes the earlier note a past one.
    FToday = EncodeDate(2026, 3, 15);
    // Created before the tick, so the alert the tick raises is answered.
    TModalCloser Closer;
    Form->RefreshTimerTimer();

    QCOMPARE(Form->MainCalendar->Today(), FToday);
    QCOMPARE(Form->MainCalendar->Date(), FToday);
    QCOMPARE(Form->MainCalendar->DateMonth(), Word(3));
    // The previous day's note was purged because DeletePastEvents is on.
    QVERIFY(!Events->HasEvent(2026, 3, 14));
    QVERIFY(Events->HasEvent(2026, 3, 15));
    // QTRY is used because the alert may open through the event loop rather than inside the tick.
    QTRY_COMPARE(Closer.Alerts, 1);

    // The next ticks on the same day show nothing again.
    Form->RefreshTimerTimer();
    // 100 ms gives the closer five ticks to catch any repeated alert.
    QTest::qWait(100);
    QCOMPARE(Closer.Alerts, 1);
}

// An open alert holds up nothing: a second midnight purges and redraws at once, and only
// the alert of the new today stays open.
void TestMainForm::alertLeftOpenOverTwoMidnights()
{
    WriteSettings(FFolder->path() + QLatin1Char('/'),
                  "<ShowEventAlerts>Yes</ShowEventAlerts><DeletePastEvents>Yes</DeletePastEvents>");
    const auto Form = CreateForm();
    TSimpleCalendarEvents* Events = Form->MainCalendar->Events();
    Events->SetEventText(2026, 3, 15, QStringLiteral("first day"));
    Events->SetEventText(2026, 3, 16, QStringLiteral("second day"));
    // Collects the text of every visible alert form, whether or not it is modal.
    const auto OpenAlerts = [] {
        QStringList Captions;
        for (QWidget* Window : QApplication::topLevelWidgets())
            if (auto* Alert = qobject_cast<TZorvellEventAlertForm*>(Window);
                Alert && Alert->isVisible())
                Captions << Alert->EventLabel->text();
        return Captions;
    };

    FToday = EncodeDate(2026, 3, 15);
    // No closer is used here, so the first day's alert stays open through the next tick.
    Form->RefreshTimerTimer();
    QCOMPARE(OpenAlerts(), QStringList{QStringLiteral("first day")});
    FToday = EncodeDate(2026, 3, 16);
    Form->RefreshTimerTimer();
    QCOMPARE(Form->MainCalendar->Today(), FToday);
    QVERIFY(!Events->HasEvent(2026, 3, 15));
    // The earlier alert is gone and the new one shows, possibly only after the event loop runs.
    QTRY_COMPARE(OpenAlerts(), QStringList{QStringLiteral("second day")});
    // Another tick on the same day opens no second alert.
    Form->RefreshTimerTimer();
    QCOMPARE(OpenAlerts(), QStringList{QStringLiteral("second day")});
}

void TestMainForm::sameDateChangesNothing()
{
    const auto Form = CreateForm();
    // Moves the view to April; a tick with today unchanged must leave it there.
    Form->MainCalendar->ChangeMonth(true);
    Form->RefreshTimerTimer();
    QCOMPARE(Form->MainCalendar->DateMonth(), Word(4));
}

void TestMainForm::disabledNotesIgnoreClicksAlertsAndPurging()
{
    const QString Folder = FFolder->path() + QLatin1Char('/');
    {
        // This first form only puts an old note and today's note into the events file before notes
        // are disabled, and it is destroyed at the end of its block.
        const auto Form = CreateForm();
        Form->MainCalendar->Events()->SetEventText(2026, 3, 10, QStringLiteral("old"));
        Form->MainCalendar->Events()->SetEventText(2026, 3, 15, QStringLiteral("today"));
    }
    WriteSettings(Folder, "<ShowEventAlerts>Yes</ShowEventAlerts><DeletePastEvents>Yes</"
                          "DeletePastEvents><EnableEvents>No</EnableEvents>");
    const auto Form = CreateForm();
    // Counted after the form exists, so an editor opened by the click would show up as one more
    // top-level widget.
    const int TopLevels = QApplication::topLevelWidgets().size();
    TModalCloser Closer;
    FToday = EncodeDate(2026, 3, 15);
    Form->RefreshTimerTimer();
    // Runs both a tick and a day click while notes are disabled.
    Form->MainCalendarDateClick(Form->MainCalendar, 2026, 3, 15);

    QTest::qWait(100);
    QCOMPARE(Closer.Alerts, 0);
    QCOMPARE(QApplication::topLevelWidgets().size(), TopLevels);
    // Re-enabling the notes shows that the old note survived the tick, so no purge ran.
    Form->MainCalendar->Events()->SetEnabled(true);
    QVERIFY(Form->MainCalendar->Events()->HasEvent(2026, 3, 10));
}

void TestMainForm::dayClickOpensTheEditor()
{
    const auto Form = CreateForm();
    Form->MainCalendar->Events()->SetEventText(2026, 3, 20, QStringLiteral("dentist"));
    Form->MainCalendarDateClick(Form->MainCalendar, 2026, 3, 20);
    // The editor is looked up as a child of the form.
    TZorvellEventForm* Editor = Form->findChild<TZorvellEventForm*>();
    QVERIFY(Editor);
    QVERIFY(Editor->EventText().startsWith(QStringLiteral("dentist")));

    // Calls the editor's save callback directly; it writes the new text into the form's events.
    QVERIFY(Editor->OnSave(Editor, 2026, 3, 20, QStringLiteral("dentist at 9")));
    QCOMPARE(Form->MainCalendar->Events()->GetEventText(2026, 3, 20),
             QStringLiteral("dentist at 9"));
    // Deleted by hand because it belongs to the form and would otherwise live as long as the form.
    delete Editor;
}

// A note holding markup (a hand-edited or merged file) cannot be read as text: the click
// says so in one box, there and not through the event loop, and opens no editor that could
// save over it.
void TestMainForm::unreadableNoteOpensNoEditor()
{
    // The day holds an element inside its text.
    WriteAll(EventsFileName(), "<?xml version=\"1.0\"?>\n<Events><Year value=\"2026\">"
                               "<Month value=\"3\"><Day value=\"20\">Call <b>Anna</b></Day>"
                               "</Month></Year></Events>\n");
    // Taken before the click, to prove the file is left byte for byte as it was.
    const QByteArray Before = ReadAll(EventsFileName());
    QStringList Boxes;
    // The override records each box instead of showing it. A QCOMPARE inside the lambda returns
    // only from the lambda.
    const TMessageBoxOverride Override(
        [&Boxes](TMessageBoxKind Kind, const QString&, const QString& Text) {
            QCOMPARE(Kind, TMessageBoxKind::Error);
            Boxes << Text;
        });
    const auto Form = CreateForm();
    Form->MainCalendarDateClick(Form->MainCalendar, 2026, 3, 20);
    // Checked with no event loop run since the click, so the box must have been shown
    // synchronously.
    QCOMPARE(Boxes.size(), 1);
    QVERIFY2(Boxes.front().contains(EventsFileName()), qPrintable(Boxes.front()));
    QVERIFY(!Form->findChild<TZorvellEventForm*>());
    QCOMPARE(ReadAll(EventsFileName()), Before);
}

void TestMainForm::closeHidesWindowAndIcon()
{
    const auto Form = CreateForm();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    // The form object still exists after the close action; only its window and tray icon are
    // hidden.
    Form->CloseAction->trigger();
    QVERIFY(!Form->isVisible());
    QVERIFY(!Form->TrayIcon()->isVisible());
}

// The places on the calendar where the right press is tried.
enum class TCalendarSpot
{
    Caption,
    CaptionRowBesideTheCaption,
    PrevButton,
    NextButton,
    DayNames,
    Day
};
Q_DECLARE_METATYPE(TCalendarSpot)

void TestMainForm::rightPressOnTheCaptionRowOpensTheMenu_data()
{
    QTest::addColumn<TCalendarSpot>("Spot");
    QTest::addColumn<Qt::MouseButton>("Button");
    QTest::addColumn<bool>("MenuOpens");
    // Only the right button on the caption row opens the menu, whether the press is on the month
    // name or beside it.
    QTest::newRow("right on the month name") << TCalendarSpot::Caption << Qt::RightButton << true;
    QTest::newRow("right beside the month name")
        << TCalendarSpot::CaptionRowBesideTheCaption << Qt::RightButton << true;
    QTest::newRow("left on the month name") << TCalendarSpot::Caption << Qt::LeftButton << false;
    QTest::newRow("right on the previous-month button")
        << TCalendarSpot::PrevButton << Qt::RightButton << false;
    QTest::newRow("right on the next-month button")
        << TCalendarSpot::NextButton << Qt::RightButton << false;
    QTest::newRow("right on the weekday names")
        << TCalendarSpot::DayNames << Qt::RightButton << false;
    QTest::newRow("right on a day") << TCalendarSpot::Day << Qt::RightButton << false;
}

void TestMainForm::rightPressOnTheCaptionRowOpensTheMenu()
{
    QFETCH(TCalendarSpot, Spot);
    QFETCH(Qt::MouseButton, Button);
    QFETCH(bool, MenuOpens);
    const auto Form = CreateForm();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    // Where a menu at the pointer fits on the screen without being moved.
    Form->move(50, 50);
    TSimpleCalendar* Calendar = Form->MainCalendar;
    const QRect Caption = Calendar->CaptionRect();
    const QRect Prev = Calendar->PrevButton().Rect();
    QVERIFY(!Caption.isEmpty() && !Prev.isEmpty());
    QPoint Point;
    switch (Spot) {
    case TCalendarSpot::Caption:
        Point = Caption.center();
        break;
    case TCalendarSpot::CaptionRowBesideTheCaption:
        // Halfway between the previous-month button's right edge and the caption's left edge, at
        // the caption's height: in the caption row but outside the caption rectangle.
        Point = QPoint((Prev.right() + Caption.left()) / 2, Caption.center().y());
        break;
    case TCalendarSpot::PrevButton:
        Point = Prev.center();
        break;
    case TCalendarSpot::NextButton:
        Point = Calendar->NextButton().Rect().center();
        break;
    case TCalendarSpot::DayNames:
        Point = QPoint(Caption.center().x(),
                       Calendar->CalendarRect().top() + Calendar->Layout().HeaderHeight() + 2);
        break;
    case TCalendarSpot::Day:
        // The middle of one day cell.
        Point = Calendar->Cells(4, 3).Rect.center();
        break;
    }
    // Only the press is sent, so the menu must open on the press itself.
    QTest::mousePress(Calendar, Button, {}, Point);
    if (MenuOpens) {
        QTRY_VERIFY(Form->ZorvellPopupMenu->isVisible());
        // At the pointer, as the tray icon's menu opens.
        QCOMPARE(Form->ZorvellPopupMenu->pos(), Calendar->mapToGlobal(Point));
    } else {
        QTest::qWait(50);
        QVERIFY(!Form->ZorvellPopupMenu->isVisible());
    }
    // The release and close leave no menu open for the next data row.
    QTest::mouseRelease(Calendar, Button, {}, Point);
    Form->ZorvellPopupMenu->close();
}

// A read-only calendar that cannot be read is told once, after the paint that
// first needed it, and the calendar carries on without it.
void TestMainForm::keyboardMenuChoosesItsFirstItem()
{
    const auto Form = CreateForm();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    // The calendar needs focus so that the Shift+F10 key reaches it.
    Form->FocusCalendar();
    QTRY_VERIFY(Form->MainCalendar->hasFocus());
    // Shift+F10 is the keyboard request for a context menu.
    QTest::keyClick(Form->MainCalendar, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(Form->ZorvellPopupMenu->isVisible());
    // The Preferences item, which is the first item and the default action, is active when the
    // menu opens.
    QCOMPARE(Form->ZorvellPopupMenu->activeAction(), Form->PrefsAction);
    QTest::keyClick(Form->ZorvellPopupMenu, Qt::Key_Escape);
    QTRY_VERIFY(!Form->ZorvellPopupMenu->isVisible());
    // Closing the menu with Escape gives focus back to the calendar.
    QTRY_VERIFY(Form->MainCalendar->hasFocus());
}

void TestMainForm::focusComesBackToTheCalendar_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("About") << "About";
    QTest::newRow("Preferences") << "Preferences";
    QTest::newRow("note editor") << "editor";
}

void TestMainForm::focusComesBackToTheCalendar()
{
    QFETCH(QString, window);
    const auto Form = CreateForm();
    Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form.get()));
    Form->FocusCalendar();
    QTRY_VERIFY(Form->MainCalendar->hasFocus());

    // Escape closes each of them, once it is the active window.
    bool Closed = false;
    // The editor is matched by its class name, the About and Preferences windows by their QDialog
    // base. The lambda returns true once it has sent Escape.
    const auto CloseWhenActive = [&Closed, &window] {
        QWidget* Active = QApplication::activeWindow();
        if (!Active ||
            !Active->inherits(window == QLatin1String("editor") ? "TZorvellEventForm" : "QDialog"))
            return false;
        // The key goes to the focused widget, so the dialog handles it as a real key press.
        QWidget* Target = Active->focusWidget() ? Active->focusWidget() : Active;
        QTest::keyClick(Target, Qt::Key_Escape);
        Closed = true;
        return true;
    };
    // A timer also fires inside the nested loop of a modal dialog, so polling works whether the
    // trigger below blocks or returns at once.
    QTimer Poll;
    connect(&Poll, &QTimer::timeout, &Poll, [&] {
        if (CloseWhenActive())
            Poll.stop();
    });
    Poll.start(20);
    if (window == QLatin1String("About"))
        Form->AboutAction->trigger();
    else if (window == QLatin1String("Preferences"))
        Form->PrefsAction->trigger();
    else
        QTest::keyClick(Form->MainCalendar, Qt::Key_Return);
    QTRY_VERIFY(Closed);
    QTRY_VERIFY(Form->MainCalendar->hasFocus());
    // The main window itself must be active again, not only the calendar focused inside it.
    QVERIFY(Form->isActiveWindow());
}

void TestMainForm::brokenCalendarFileToldOnce()
{
    const QString Broken = FFolder->filePath(QStringLiteral("broken.ics"));
    WriteAll(Broken, "no calendar here");
    WriteSettings(FFolder->path() + QLatin1Char('/'),
                  "<CalendarFiles>" + Broken.toUtf8() + "</CalendarFiles>");
    QStringList Boxes;
    const TMessageBoxOverride Override(
        [&Boxes](TMessageBoxKind Kind, const QString& Title, const QString& Text) {
            QCOMPARE(Kind, TMessageBoxKind::Error);
            Boxes << Title + QStringLiteral(": ") + Text;
        });
    const auto Form = CreateForm();
    QCOMPARE(Form->MainCalendar->ReadOnlyCalendars()->Files(), QStringList{Broken});
    // Each grab paints the calendar off the screen; two paints must still give one box.
    Form->MainCalendar->grab();
    Form->MainCalendar->grab();
    // QTRY is used because the box comes after the paint, through the event loop.
    QTRY_COMPARE(Boxes.size(), 1);
    QCOMPARE(Boxes.front(),
             QStringLiteral("Calendar files: Cannot read the calendar “%1”: it is not an "
                            "iCalendar file.")
                 .arg(Broken));
    // Showing another month and painting again still raises no second box.
    Form->MainCalendar->ChangeMonth(true);
    Form->MainCalendar->grab();
    QTest::qWait(50);
    QCOMPARE(Boxes.size(), 1);
}

// With no session bus, so no notification service, the chosen notification
// becomes the alert box.
void TestMainForm::notificationWithoutServiceFallsBackToTheBox()
{
    // Set before the form is created, so no session bus can be reached when the notification is
    // chosen.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    WriteSettings(FFolder->path() + QLatin1Char('/'),
                  "<ShowEventAlerts>Yes</ShowEventAlerts><AlertStyle>Notification</AlertStyle>");
    const auto Form = CreateForm();
    QCOMPARE(Form->Settings().AlertStyle, TAlertStyle::Notification);
    Form->MainCalendar->Events()->SetEventText(2026, 3, 14, QStringLiteral("today's note"));
    TModalCloser Closer;
    // Called directly instead of waiting for a tick; the closer counts the alert box it ends up
    // showing.
    Form->ShowTodayAlert();
    QTRY_COMPARE(Closer.Alerts, 1);
}

// The measures kept from the last run size the window before it maps; a font that
// measures otherwise now must not show in any picture.
void TestMainForm::measuresKeptWrongAreMendedBeforeTheFirstPaint()
{
    const QString FileName = FFolder->filePath(QStringLiteral("calendar-metrics"));
    // Uses a file in the test folder; cleanup loads an empty name afterwards.
    TCalendarMetricsCache::Instance().Load(FileName);
    // The temporary form is measured with the cache and destroyed at the end of the statement.
    const QSize Measured = CreateForm()->size();
    TCalendarMetricsCache::Instance().Save();
    QFile File(FileName);
    QVERIFY(File.open(QIODevice::ReadOnly));
    QByteArray Kept;
    for (const QByteArray& Line : File.readAll().split('\n'))
        if (!Line.isEmpty())
            Kept += "50 40 30 20 10" + Line.mid(Line.indexOf('\t')) + '\n';
    File.close();
    QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(Kept);
    File.close();

    // Reloading makes the next form size itself from the altered measures.
    TCalendarMetricsCache::Instance().Load(FileName);
    const auto Form = CreateForm();
    // The window is first sized from the wrong kept measures.
    QVERIFY(Form->size() != Measured);
    TPaintSizes Painted;
    // Installed before show, so the very first paint is recorded.
    Form->MainCalendar->installEventFilter(&Painted);
    Form->show();
    QTRY_VERIFY(!Painted.Sizes.isEmpty());
    // The first paint already has the true size, so the correction happens before anything is
    // drawn.
    QCOMPARE(Painted.Sizes.front(), Measured);
    QCOMPARE(Form->size(), Measured);
}

QTEST_MAIN(TestMainForm)

#include "tst_MainForm.moc"
