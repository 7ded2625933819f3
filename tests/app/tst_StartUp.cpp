/*
 * Checks start-up machinery under the real application object. It shows that an exception escaping
 * an event handler becomes an error box while the program goes on, and when the base form's
 * AfterShow hook fires. It checks the base form's window flags and font, the single-instance claim
 * kept per session, the commands a second copy sends to the first, and that the application icon
 * matches the installed 128-pixel picture. The custom main builds TZorvellApplication before
 * running the tests, so each test runs under that class rather than a plain application.
 */
#include "app/ApplicationIcon.h"
#include "app/ZorvellApplication.h"
#include "controls/MessageBoxes.h"
#include "controls/ZorvellBaseFrm.h"
#include "platform/SingleInstance.h"

#include <QtTest>
#include <memory>
#include <stdexcept>

namespace {

struct TRecordedBox
{
    TMessageBoxKind Kind;
    QString Title;
    QString Text;
};

// A widget whose handling of one event fails, as a broken handler would.
class TFailingWidget : public QWidget
{
protected:
    // Throws only for QEvent::User events; every other event is handled as usual.
    bool event(QEvent* Event) override
    {
        if (Event->type() == QEvent::User)
            throw std::runtime_error("Unable to write \"ZorvellEvents.xml\": disk full");
        return QWidget::event(Event);
    }
};

class TCountingForm : public TZorvellBaseForm
{
public:
    // The flag chooses whether AfterShow waits for the window to be exposed or is posted at the
    // show.
    explicit TCountingForm(bool WhenExposed = false) { SetAfterShowWhenExposed(WhenExposed); }

    int AfterShowCalls = 0;
    int Paints = 0;
    bool VisibleAtAfterShow = false;
    int PaintsAtAfterShow = 0;

protected:
    // Records whether the form was visible and how many paints had already happened when the hook
    // ran.
    void AfterShow() override
    {
        ++AfterShowCalls;
        VisibleAtAfterShow = isVisible();
        PaintsAtAfterShow = Paints;
    }
    void paintEvent(QPaintEvent*) override { ++Paints; }
};

} // namespace

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void escapedErrorIsShownAndTheProgramCarriesOn();
    void afterShowRunsOnceAfterEachShow_data();
    void afterShowRunsOnceAfterEachShow();
    void afterShowWhenExposedStillComesForAWindowNeverExposed();
    void baseFormIsFramelessAndNeverErases();
    void secondClaimInTheSameSessionFindsTheFirst();
    void commandsReachTheFirstCopyInTheSameSession();
    void iconIsThePictureTheDesktopGets();
};

void TestStartUp::escapedErrorIsShownAndTheProgramCarriesOn()
{
    QList<TRecordedBox> Boxes;
    TMessageBoxOverride Recorder(
        [&](TMessageBoxKind Kind, const QString& Title, const QString& Text) {
            Boxes.append({Kind, Title, Text});
        });
    TFailingWidget Widget;
    // Two failing events are posted, so the two boxes prove that the first exception did not stop
    // the rest of the event queue.
    QCoreApplication::postEvent(&Widget, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&Widget, new QEvent(QEvent::User));
    QCoreApplication::processEvents();

    QCOMPARE(Boxes.size(), 2);
    QCOMPARE(Boxes[0].Kind, TMessageBoxKind::Error);
    QCOMPARE(Boxes[0].Title, QStringLiteral("Zorvell"));
    QCOMPARE(Boxes[0].Text, QStringLiteral("Unable to write \"ZorvellEvents.xml\": disk full"));
}

void TestStartUp::afterShowRunsOnceAfterEachShow_data()
{
    QTest::addColumn<bool>("WhenExposed");
    QTest::newRow("posted at the show") << false;
    QTest::newRow("once exposed") << true;
}

void TestStartUp::afterShowRunsOnceAfterEachShow()
{
    QFETCH(bool, WhenExposed);
    TCountingForm Form(WhenExposed);
    Form.show();
    // The hook never runs inside show itself.
    QCOMPARE(Form.AfterShowCalls, 0);
    QTRY_COMPARE(Form.AfterShowCalls, 1);
    QVERIFY(Form.VisibleAtAfterShow);
    // Waiting for the screen means the first picture is already there.
    if (WhenExposed)
        QVERIFY(Form.PaintsAtAfterShow > 0);

    Form.hide();
    // Showing again after a hide gives exactly one more call, and the 50 ms wait checks that no
    // extra call follows.
    Form.show();
    QTRY_COMPARE(Form.AfterShowCalls, 2);
    QTest::qWait(50);
    QCOMPARE(Form.AfterShowCalls, 2);
}

// A window that never comes on the screen (here: never put there; on a desktop: held back
// by a window manager) still gets its after-show call, late.
void TestStartUp::afterShowWhenExposedStillComesForAWindowNeverExposed()
{
    TCountingForm Form(true);
    // The window is never put on the screen, so it is never exposed.
    Form.setAttribute(Qt::WA_DontShowOnScreen);
    Form.show();
    // Nothing comes within the first 300 ms; the call arrives late, within three seconds.
    QTest::qWait(300);
    QCOMPARE(Form.AfterShowCalls, 0);
    QTRY_COMPARE_WITH_TIMEOUT(Form.AfterShowCalls, 1, 3000);
}

void TestStartUp::baseFormIsFramelessAndNeverErases()
{
    TCountingForm Form;
    QVERIFY(Form.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(Form.testAttribute(Qt::WA_NoSystemBackground));
    QVERIFY(!Form.autoFillBackground());
    QVERIFY(!Form.Parented()); // no desktop layer without X11
    QCOMPARE(Form.font().pixelSize(), 11);
}

void TestStartUp::secondClaimInTheSameSessionFindsTheFirst()
{
    // The process id makes the session unique to this run, so the claim cannot meet another run's
    // claim.
    qputenv("XDG_SESSION_ID", QByteArray::number(QCoreApplication::applicationPid()));
    {
        TSingleInstance First("TTolvaneZorvellMainForm");
        QVERIFY(!First.OtherCopyRuns());
        TSingleInstance Second("TTolvaneZorvellMainForm");
        QVERIFY(Second.OtherCopyRuns());
    }
    TSingleInstance AfterTheFirstEnded("TTolvaneZorvellMainForm");
    QVERIFY(!AfterTheFirstEnded.OtherCopyRuns());
}

void TestStartUp::commandsReachTheFirstCopyInTheSameSession()
{
    // A different session name keeps this claim apart from the one in the previous test.
    qputenv("XDG_SESSION_ID", "commands-" + QByteArray::number(QCoreApplication::applicationPid()));
    QList<TInstanceCommand> Received;
    auto First = std::make_unique<TSingleInstance>("TTolvaneZorvellMainForm");
    QVERIFY(!First->OtherCopyRuns());
    // The handler is set before listening starts, so no command arrives without a receiver.
    First->OnCommand = [&](TInstanceCommand Command) { Received.append(Command); };
    First->ListenForCommands();

    TSingleInstance Second("TTolvaneZorvellMainForm");
    QVERIFY(Second.OtherCopyRuns());
    QVERIFY(Second.SendCommand(TInstanceCommand::About));
    QTRY_COMPARE(Received, QList<TInstanceCommand>{TInstanceCommand::About});
    QVERIFY(Second.SendCommand(TInstanceCommand::Quit));
    QTRY_COMPARE(Received.size(), 2);
    QCOMPARE(Received.last(), TInstanceCommand::Quit);

    // A plain second start only looks; a byte that is no command is dropped.
    TSingleInstance Plain("TTolvaneZorvellMainForm");
    QVERIFY(Plain.OtherCopyRuns());
    // Sending 42 succeeds, but the first copy drops it because it is no command.
    QVERIFY(Plain.SendCommand(TInstanceCommand(42)));
    QTest::qWait(200);
    QCOMPARE(Received.size(), 2);

    // Once the first copy is gone, sending fails.
    First.reset();
    QVERIFY(!Second.SendCommand(TInstanceCommand::Preferences));
}

void TestStartUp::iconIsThePictureTheDesktopGets()
{
    // The path is resolved relative to the test's source by QFINDTESTDATA, and the test fails if
    // the file is not found.
    const QString Installed = QFINDTESTDATA("../../resources/icons/128x128/zorvell.png");
    QVERIFY(!Installed.isEmpty());
    const QSize Size(128, 128);
    QCOMPARE(ApplicationIcon().pixmap(Size).toImage(), QIcon(Installed).pixmap(Size).toImage());
}

int main(int argc, char* argv[])
{
    TZorvellApplication Application(argc, argv);
    TestStartUp Test;
    return QTest::qExec(&Test, argc, argv);
}

#include "tst_StartUp.moc"
