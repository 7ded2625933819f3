/*
 * Checks TXPanel's own painting, its OnPaint hook, how SetEnabled reaches child widgets, and how
 * it reports enter and leave. TPaintFixture sets a red, bevelled, captioned panel inside a white
 * parent. Tests grab the parent over the panel's geometry, so they see what the panel painted over
 * that background. Colours are compared as sets of opaque RGB values, so the tests check which
 * colours appear, not where they appear.
 */
#include "controls/XPanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QtTest>

namespace {

QSet<QRgb> ColoursIn(const QImage& Image)
{
    QSet<QRgb> Colours;
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            Colours.insert(Image.pixel(X, Y) | 0xFF000000u);
    return Colours;
}

// A red panel with a raised bevel and a caption, over a white parent.
struct TPaintFixture
{
    QWidget Parent;
    TXPanel* Panel = new TXPanel(&Parent);

    TPaintFixture()
    {
        Parent.resize(120, 60);
        Parent.setAutoFillBackground(true);
        Parent.setPalette(QPalette(Qt::white));
        Panel->setGeometry(10, 10, 100, 40);
        Panel->SetColor(clRed);
        Panel->SetBevelWidth(2);
        Panel->SetCaption(QStringLiteral("Caption"));
    }

    // Grabs the parent, limited to the panel's rectangle, so any area the panel leaves unpainted
    // shows the parent's white.
    QImage PanelPicture() { return Parent.grab(Panel->geometry()).toImage(); }
};

} // namespace

class TestXPanels : public QObject
{
    Q_OBJECT
private slots:
    void OwnPaintingFillsBevelsAndCaptionWithOrWithoutErase();
    void OnPaintReplacesOwnPainting_data();
    void OnPaintReplacesOwnPainting();
    void DisablingAndEnablingReachesEveryChild();
    void SameEnabledLeavesChildrenAlone();
    void LeaveWithoutEnterIsNotReported();
};

void TestXPanels::OwnPaintingFillsBevelsAndCaptionWithOrWithoutErase()
{
    TPaintFixture Erased;
    const QImage WithErase = Erased.PanelPicture();
    const QSet<QRgb> Colours = ColoursIn(WithErase);
    QVERIFY(Colours.contains(qRgb(255, 0, 0)));
    // Besides the red fill, more than three colours in total must appear.
    QVERIFY2(Colours.size() > 3, "bevel and caption colours besides the fill");

    TPaintFixture Unerased;
    Unerased.Panel->SetClearOnPaint(false);
    // With clearing off, the picture must still match pixel for pixel, so the panel's own painting
    // covers its whole area either way.
    QCOMPARE(Unerased.PanelPicture(), WithErase);
}

void TestXPanels::OnPaintReplacesOwnPainting_data()
{
    QTest::addColumn<bool>("ClearOnPaint");
    QTest::newRow("erased first") << true;
    QTest::newRow("not erased") << false;
}

void TestXPanels::OnPaintReplacesOwnPainting()
{
    QFETCH(bool, ClearOnPaint);
    TPaintFixture Fixture;
    Fixture.Panel->SetClearOnPaint(ClearOnPaint);
    QObject* PaintSender = nullptr;
    // The handler paints the whole panel green through Canvas(), which must be usable during the
    // callback, and records the sender.
    Fixture.Panel->OnPaint = [&](QObject* Sender) {
        PaintSender = Sender;
        auto* Panel = static_cast<TXPanel*>(Sender);
        Panel->Canvas()->fillRect(Panel->rect(), Qt::green);
    };
    const QImage Picture = Fixture.PanelPicture();
    QCOMPARE(PaintSender, Fixture.Panel);
    // Only green remains, so with OnPaint set the panel draws nothing of its own, whether it
    // clears first or not.
    QCOMPARE(ColoursIn(Picture), QSet<QRgb>{qRgb(0, 255, 0)});
    // Once painting is over, Canvas() gives null.
    QCOMPARE(Fixture.Panel->Canvas(), nullptr);
}

void TestXPanels::DisablingAndEnablingReachesEveryChild()
{
    TXPanel Panel;
    auto* Label = new QLabel(QStringLiteral("Colour"), &Panel);
    auto* CheckBox = new QCheckBox(QStringLiteral("Show alert"), &Panel);
    auto* Combo = new QComboBox(&Panel);
    auto* Inner = new TXPanel(&Panel);
    auto* InnerCheckBox = new QCheckBox(Inner);
    // This check box is disabled on its own before the panel is. Re-enabling the panel must still
    // enable it, as the second loop checks.
    CheckBox->setEnabled(false);

    Panel.SetEnabled(false);
    // The check box inside the inner panel is reached as well.
    for (QWidget* Child : {static_cast<QWidget*>(Label), static_cast<QWidget*>(CheckBox),
                           static_cast<QWidget*>(Combo), static_cast<QWidget*>(Inner),
                           static_cast<QWidget*>(InnerCheckBox)})
        QVERIFY(!Child->isEnabled());

    Panel.SetEnabled(true);
    for (QWidget* Child : {static_cast<QWidget*>(Label), static_cast<QWidget*>(CheckBox),
                           static_cast<QWidget*>(Combo), static_cast<QWidget*>(Inner),
                           static_cast<QWidget*>(InnerCheckBox)})
        QVERIFY2(Child->isEnabled(), qPrintable(Child->metaObject()->className()));
}

void TestXPanels::SameEnabledLeavesChildrenAlone()
{
    TXPanel Panel;
    auto* CheckBox = new QCheckBox(&Panel);
    CheckBox->setEnabled(false);
    // Setting the state the panel already has must not touch its children, so a check box disabled
    // on its own stays disabled.
    Panel.SetEnabled(true);
    QVERIFY(!CheckBox->isEnabled());
}

void TestXPanels::LeaveWithoutEnterIsNotReported()
{
    TXPanel Panel;
    int Enters = 0;
    int Leaves = 0;
    Panel.OnMouseEnter = [&](QObject*) { ++Enters; };
    Panel.OnMouseLeave = [&](QObject*) { ++Leaves; };
    QEvent Leave(QEvent::Leave);
    // A leave with no enter before it is not reported. After one enter, only the first of two
    // leaves is reported.
    QApplication::sendEvent(&Panel, &Leave);
    QCOMPARE(Leaves, 0);

    QEnterEvent Enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&Panel, &Enter);
    QApplication::sendEvent(&Panel, &Leave);
    QApplication::sendEvent(&Panel, &Leave);
    QCOMPARE(Enters, 1);
    QCOMPARE(Leaves, 1);
}

QTEST_MAIN(TestXPanels)
#include "tst_XPanels.moc"
