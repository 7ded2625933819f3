#include "controls/AdvancedCombos.h"
#include "controls/ColourComboSel.h"
#include "controls/ColourDialog.h"
#include "controls/XSpinEdits.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A window with a text field that holds the focus and the control under test.
struct TWheelWindow
{
    QWidget Window;
    QLineEdit* Other = new QLineEdit(&Window);
    QWidget* Control = nullptr;
    // Whatever the control shows as its current choice.
    std::function<QString()> Current;

    // Sends one notch of the wheel over the control; true when it took the event.
    bool Wheel(int Notches)
    {
        const QPointF centre = QRectF(Control->rect()).center();
        QWheelEvent event(centre, Control->mapToGlobal(centre), QPoint(), QPoint(0, 120 * Notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Control, &event);
        return event.isAccepted();
    }
};

} // namespace

class TestWheelFocus : public QObject
{
    Q_OBJECT
private slots:
    void wheelNeedsTheFocus_data();
    void wheelNeedsTheFocus();
};

using TMakeControl = std::function<QWidget*(TWheelWindow&)>;
Q_DECLARE_METATYPE(TMakeControl)

void TestWheelFocus::wheelNeedsTheFocus_data()
{
    QTest::addColumn<TMakeControl>("Make");
    QTest::newRow("day list") << TMakeControl([](TWheelWindow& W) -> QWidget* {
        auto* list = new TAdvancedComboBox(&W.Window);
        list->SetStyle(csDropDownList);
        list->addItems(
            {QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday")});
        list->SetItemIndex(1);
        W.Current = [list] { return list->currentText(); };
        return list;
    });
    // "Custom" just above "Choose Custom...": one notch down would open the colour dialog.
    QTest::newRow("colour list on Custom") << TMakeControl([](TWheelWindow& W) -> QWidget* {
        auto* colours = new TColourComboSel(&W.Window);
        colours->AddColour(QStringLiteral("Black"), clBlack);
        colours->AddColour(QStringLiteral("Red"), clRed);
        colours->SetItemIndex(colours->AddCustomColour(TColor(0x123456)));
        W.Current = [colours] { return colours->currentText(); };
        return colours;
    });
    QTest::newRow("position field") << TMakeControl([](TWheelWindow& W) -> QWidget* {
        auto* field = new TXSpinEdit(&W.Window);
        field->SetMinValue(-1);
        field->SetMaxValue(10000);
        field->SetValue(200);
        W.Current = [field] { return QString::number(field->Value()); };
        return field;
    });
}

void TestWheelFocus::wheelNeedsTheFocus()
{
    QFETCH(TMakeControl, Make);
    int dialogs = 0;
    SetColourDialogAnswer([&dialogs](TColor) -> std::optional<TColor> {
        ++dialogs;
        return std::nullopt;
    });
    const auto noAnswer = qScopeGuard([] { SetColourDialogAnswer({}); });

    TWheelWindow w;
    w.Control = Make(w);
    auto* layout = new QVBoxLayout(&w.Window);
    layout->addWidget(w.Other);
    layout->addWidget(w.Control);
    w.Window.show();
    w.Window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.Window));
    QCOMPARE(w.Control->focusPolicy(), Qt::StrongFocus);
    w.Other->setFocus();
    QVERIFY(w.Other->hasFocus());

    // Scrolling past: the control lets the wheel go on to its parent and stays as it is.
    const QString before = w.Current();
    for (const int notches : {1, -1, -1, -1})
        QVERIFY(!w.Wheel(notches));
    QCOMPARE(w.Current(), before);
    QCOMPARE(dialogs, 0);
    QVERIFY(w.Other->hasFocus());

    // Chosen by the user, it turns with the wheel.
    w.Control->setFocus(Qt::TabFocusReason);
    w.Wheel(1);
    QVERIFY(w.Current() != before);
}

QTEST_MAIN(TestWheelFocus)
#include "tst_WheelFocus.moc"
