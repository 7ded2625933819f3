/*
 * Drives TCloseButton with synthetic enter, mouse and key events, then checks its size, its hot
 * and pressed state, the clicks it reports through OnClick, and the pixels it paints under the
 * fusion and windows styles. TButtonFixture gives each test a bare button with its own style
 * object and a click counter. TFormFixture puts the button between a line edit and a default push
 * button in a shown, active dialog, so that keyboard focus and default-button handling are real.
 * Mouse tests send an enter event before a press so the button is hot, as a pointer over it would
 * make it.
 */
#include "controls/XExtCtrls.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

namespace {

// Inside lies within the 20-by-20 button that IsTwentyPixelsSquare checks. Outside, at x 40, lies
// past the button's right edge, so a move there leaves the button while the mouse button is still
// held.
constexpr QPoint Inside(10, 10);
constexpr QPoint Outside(40, 10);

// Builds the event at Position in widget coordinates and works out the global position from the
// widget. It delivers the event synchronously with sendEvent, so the button's state can be checked
// on the very next line. Button is the button that changed. Held is the set still down after the
// event, so a release passes an empty set and a drag move passes NoButton with LeftButton held.
void SendMouse(QWidget& Widget, QEvent::Type Type, Qt::MouseButton Button, Qt::MouseButtons Held,
               QPoint Position)
{
    QMouseEvent Event(Type, Position, Widget.mapToGlobal(Position), Button, Held, {});
    QApplication::sendEvent(&Widget, &Event);
}

void SendEnter(QWidget& Widget)
{
    QEnterEvent Enter(Inside, Inside, Widget.mapToGlobal(Inside));
    QApplication::sendEvent(&Widget, &Enter);
}

// A close button in the look of the named style, counting its clicks.
struct TButtonFixture
{
    // The style is declared before Button, so it is destroyed after the button that uses it.
    std::unique_ptr<QStyle> Style;
    TCloseButton Button;
    int Clicks = 0;

    explicit TButtonFixture(const QString& Look) : Style(QStyleFactory::create(Look))
    {
        Button.setStyle(Style.get());
        // Checks that the sender is this fixture's button, then counts the click. The lambda
        // captures this, so it refers to this fixture object only.
        Button.OnClick = [this](QObject* Sender) {
            QCOMPARE(Sender, &Button);
            ++Clicks;
        };
    }

    // grab renders the widget into a pixmap. Comparing these images is how the tests tell the
    // normal look from the pushed look.
    QImage Picture() { return Button.grab().toImage(); }
};

// The note editor's situation: an edit, the close button and a default button.
struct TFormFixture
{
    QDialog Form;
    QLineEdit* Edit = new QLineEdit(&Form);
    TCloseButton* Button = new TCloseButton(&Form);
    QPushButton* DefaultButton = new QPushButton(QStringLiteral("OK"), &Form);
    int CloseClicks = 0;
    int DefaultClicks = 0;

    TFormFixture()
    {
        // A new button has its tab stop off, as IsTwentyPixelsSquare checks.
        Button->SetTabStop(true);
        // The three widgets are stacked at y 0, 30 and 60, so none covers another.
        Button->move(0, 30);
        DefaultButton->move(0, 60);
        // As the dialog's default button, it takes Return pressed in the edit, which the
        // edit-focused row of EnterClicksOnlyWithFocus counts.
        DefaultButton->setDefault(true);
        Button->OnClick = [this](QObject*) { ++CloseClicks; };
        QObject::connect(DefaultButton, &QPushButton::clicked, [this] { ++DefaultClicks; });
        // Tests still wait with qWaitForWindowActive, because activation may finish only later.
        Form.show();
        Form.activateWindow();
    }
};

} // namespace

class TestXExtCtrls : public QObject
{
    Q_OBJECT
private slots:
    void IsTwentyPixelsSquare();
    void PressAndReleaseOverClicksOnce_data();
    void PressAndReleaseOverClicksOnce();
    void DragOffLooksNormalAndDoesNotClick_data();
    void DragOffLooksNormalAndDoesNotClick();
    void RightButtonChangesNothing();
    void EnterClicksOnlyWithFocus_data();
    void EnterClicksOnlyWithFocus();
    void ClassicFocusFrameFollowsGlyph();
};

void TestXExtCtrls::IsTwentyPixelsSquare()
{
    TCloseButton Button;
    QCOMPARE(Button.size(), QSize(20, 20));
    QVERIFY(!Button.TabStop());
}

void TestXExtCtrls::PressAndReleaseOverClicksOnce_data()
{
    QTest::addColumn<QString>("Look");
    QTest::newRow("themed") << "fusion";
    QTest::newRow("classic") << "windows";
}

// A press alone only marks the button pressed. The click is counted on release over the button,
// and only once.
void TestXExtCtrls::PressAndReleaseOverClicksOnce()
{
    QFETCH(QString, Look);
    TButtonFixture Fixture(Look);
    SendEnter(Fixture.Button);
    QVERIFY(Fixture.Button.Hot());
    SendMouse(Fixture.Button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Inside);
    QVERIFY(Fixture.Button.Pressed());
    QCOMPARE(Fixture.Clicks, 0);
    SendMouse(Fixture.Button, QEvent::MouseButtonRelease, Qt::LeftButton, {}, Inside);
    QVERIFY(!Fixture.Button.Pressed());
    QCOMPARE(Fixture.Clicks, 1);
}

void TestXExtCtrls::DragOffLooksNormalAndDoesNotClick_data()
{
    PressAndReleaseOverClicksOnce_data();
}

void TestXExtCtrls::DragOffLooksNormalAndDoesNotClick()
{
    QFETCH(QString, Look);
    TButtonFixture Fixture(Look);
    // Normal is grabbed before any enter event, so it shows a button that is neither hot nor
    // pressed.
    const QImage Normal = Fixture.Picture();
    SendEnter(Fixture.Button);
    SendMouse(Fixture.Button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Inside);
    const QImage Pushed = Fixture.Picture();
    QVERIFY(Pushed != Normal);

    // Moving off with the left button still held keeps Pressed true but drops Hot, and the picture
    // must go back to Normal.
    SendMouse(Fixture.Button, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Outside);
    QVERIFY(!Fixture.Button.Hot());
    QVERIFY(Fixture.Button.Pressed());
    QCOMPARE(Fixture.Picture(), Normal);

    // Moving back in while still held brings back the pushed look without a new press.
    SendMouse(Fixture.Button, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Inside);
    QCOMPARE(Fixture.Picture(), Pushed);

    SendMouse(Fixture.Button, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Outside);
    SendMouse(Fixture.Button, QEvent::MouseButtonRelease, Qt::LeftButton, {}, Outside);
    QCOMPARE(Fixture.Clicks, 0);
    QVERIFY(!Fixture.Button.Pressed());
    QCOMPARE(Fixture.Picture(), Normal);
}

// Only the windows style is tried here. A right-button press over the hot button must leave no
// trace in state, picture or clicks.
void TestXExtCtrls::RightButtonChangesNothing()
{
    TButtonFixture Fixture(QStringLiteral("windows"));
    SendEnter(Fixture.Button);
    const QImage Before = Fixture.Picture();
    SendMouse(Fixture.Button, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, Inside);
    QVERIFY(!Fixture.Button.Pressed());
    QCOMPARE(Fixture.Picture(), Before);
    SendMouse(Fixture.Button, QEvent::MouseButtonRelease, Qt::RightButton, {}, Inside);
    QCOMPARE(Fixture.Clicks, 0);
}

void TestXExtCtrls::EnterClicksOnlyWithFocus_data()
{
    QTest::addColumn<bool>("ButtonFocused");
    QTest::addColumn<int>("Key");
    // Key is stored as int and cast back to Qt::Key when sent. Both Return and keypad Enter click
    // the focused close button. With the edit focused, Return goes to the default button instead.
    QTest::newRow("button focused, Return") << true << int(Qt::Key_Return);
    QTest::newRow("button focused, keypad Enter") << true << int(Qt::Key_Enter);
    QTest::newRow("edit focused") << false << int(Qt::Key_Return);
}

void TestXExtCtrls::EnterClicksOnlyWithFocus()
{
    QFETCH(bool, ButtonFocused);
    QFETCH(int, Key);
    TFormFixture Fixture;
    QVERIFY(QTest::qWaitForWindowActive(&Fixture.Form));
    QWidget* Focused = ButtonFocused ? static_cast<QWidget*>(Fixture.Button) : Fixture.Edit;
    Focused->setFocus(Qt::TabFocusReason);
    QVERIFY(Focused->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(Key));
    // Exactly one counter moves: CloseClicks when the button had focus, DefaultClicks otherwise.
    QCOMPARE(Fixture.CloseClicks, ButtonFocused ? 1 : 0);
    QCOMPARE(Fixture.DefaultClicks, ButtonFocused ? 0 : 1);
}

void TestXExtCtrls::ClassicFocusFrameFollowsGlyph()
{
    std::unique_ptr<QStyle> Classic(QStyleFactory::create(QStringLiteral("windows")));
    TFormFixture Fixture;
    // Only the close button gets the classic style; the rest of the dialog keeps the application
    // style.
    Fixture.Button->setStyle(Classic.get());
    QVERIFY(QTest::qWaitForWindowActive(&Fixture.Form));
    // Grabs the button without focus and then with focus, and returns the smallest rectangle
    // covering every pixel that differs, which is where the focus frame is drawn. Focus first
    // moves to the edit so the first picture is truly unfocused. When Pushed is true, the button
    // is entered and pressed first and stays pressed for both pictures.
    const auto FrameBounds = [&](bool Pushed) {
        if (Pushed) {
            SendEnter(*Fixture.Button);
            SendMouse(*Fixture.Button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton,
                      Inside);
        }
        Fixture.Edit->setFocus();
        const QImage Unfocused = Fixture.Button->grab().toImage();
        Fixture.Button->setFocus(Qt::TabFocusReason);
        const QImage Focused = Fixture.Button->grab().toImage();
        // A default QRect is null, and uniting it with a one-pixel rectangle yields that
        // rectangle. Bounds therefore grows to cover each differing pixel, and it stays null if no
        // pixel differs.
        QRect Bounds;
        for (int Y = 0; Y < Focused.height(); ++Y)
            for (int X = 0; X < Focused.width(); ++X)
                if (Focused.pixel(X, Y) != Unfocused.pixel(X, Y))
                    Bounds |= QRect(X, Y, 1, 1);
        return Bounds;
    };
    // Two pixels in, one more at the right and bottom; one further when pushed.
    QCOMPARE(FrameBounds(false), QRect(2, 2, 15, 15));
    // Unpushed, the frame spans x 2 to 16 (2 + 15 - 1), which leaves 2 pixels on the left and 3 on
    // the right of the 20-pixel button. Pushed, the frame keeps its width of 15 but starts at 3.
    QCOMPARE(FrameBounds(true), QRect(3, 3, 15, 15));
}

// QTEST_MAIN builds the QApplication that widgets need and runs every private slot with its data
// rows.
QTEST_MAIN(TestXExtCtrls)
#include "tst_XExtCtrls.moc"
