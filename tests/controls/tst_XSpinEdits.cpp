/*
 * Checks TXSpinEdit set up as a position field from -1 to 10000. The tests cover how its text is
 * read as a value, when out-of-range text is clamped, which keys change the text, how steps stop
 * at the limits, the OnUpClick and OnDownClick handlers with their Handled flag, and read-only
 * mode. TPositionField holds the edit and reaches its inner QLineEdit to set or read the raw text.
 * Keys are sent to the spin edit itself, and the tests read back the line edit's text.
 */
#include "controls/XSpinEdits.h"

#include <QLineEdit>
#include <QtTest>

namespace {

// A position field as the Preferences dialog designs it.
struct TPositionField
{
    TXSpinEdit Edit;

    TPositionField()
    {
        Edit.SetMinValue(-1);
        Edit.SetMaxValue(10000);
    }

    // Takes the QLineEdit child found by findChild; the tests expect one to exist.
    QLineEdit& Text() { return *Edit.findChild<QLineEdit*>(); }

    void LoseFocus()
    {
        // Sent directly, so losing focus can be tested without another widget to take the focus.
        QFocusEvent FocusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&Edit, &FocusOut);
    }
};

} // namespace

class TestXSpinEdits : public QObject
{
    Q_OBJECT
private slots:
    void TextReadsAsValue_data();
    void TextReadsAsValue();
    void LosingFocusClampsOnlyNumbers_data();
    void LosingFocusClampsOnlyNumbers();
    void TypingRefusesOtherCharacters();
    void SetValueClampsButRangeChangeDoesNot();
    void StepsStopAtTheLimits_data();
    void StepsStopAtTheLimits();
    void HandledStepLeavesValue();
    void ReadOnlyStepsFireNothing();
};

void TestXSpinEdits::TextReadsAsValue_data()
{
    QTest::addColumn<QString>("Text");
    QTest::addColumn<int>("Value");
    // Value reads the text as typed. An optional sign followed by digits gives that number, even
    // beyond the range. Anything else, including empty or sign-only text, gives -1.
    QTest::newRow("number") << "12" << 12;
    QTest::newRow("signed") << "+7" << 7;
    QTest::newRow("negative") << "-1" << -1;
    QTest::newRow("out of range is read as typed") << "20000" << 20000;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("sign only") << "-" << -1;
    QTest::newRow("fraction") << "1.5" << -1;
    QTest::newRow("letters") << "abc" << -1;
}

void TestXSpinEdits::TextReadsAsValue()
{
    QFETCH(QString, Text);
    QFETCH(int, Value);
    TPositionField Field;
    Field.Text().setText(Text);
    QCOMPARE(Field.Edit.Value(), Value);
}

void TestXSpinEdits::LosingFocusClampsOnlyNumbers_data()
{
    QTest::addColumn<QString>("Typed");
    QTest::addColumn<QString>("Shown");
    QTest::newRow("above") << "20000"
                           << "10000";
    QTest::newRow("below") << "-5"
                           << "-1";
    QTest::newRow("inside") << "500"
                            << "500";
    QTest::newRow("empty stays") << ""
                                 << "";
    QTest::newRow("sign stays") << "-"
                                << "-";
}

void TestXSpinEdits::LosingFocusClampsOnlyNumbers()
{
    QFETCH(QString, Typed);
    QFETCH(QString, Shown);
    TPositionField Field;
    Field.Edit.SetValue(300);
    // Selects all and deletes, so the typed text replaces 300 instead of adding to it.
    Field.Text().selectAll();
    QTest::keyClick(&Field.Edit, Qt::Key_Delete);
    QTest::keyClicks(&Field.Edit, Typed);
    QCOMPARE(Field.Text().text(), Typed);
    // On focus loss, a number outside the range is clamped to the nearer limit: 20000 shows as
    // 10000 and -5 as -1. Empty text or a lone sign is left as typed.
    Field.LoseFocus();
    QCOMPARE(Field.Text().text(), Shown);
}

void TestXSpinEdits::TypingRefusesOtherCharacters()
{
    TPositionField Field;
    Field.Text().clear();
    // Letters and the blank are dropped as they are typed, while the digits go in.
    QTest::keyClicks(&Field.Edit, QStringLiteral("1a2 x3"));
    QCOMPARE(Field.Text().text(), QStringLiteral("123"));

    // With the editor disabled, typing and Backspace leave the text alone. The Up key still steps
    // the value by one, from 123 to 124.
    Field.Edit.SetEditorEnabled(false);
    QTest::keyClicks(&Field.Edit, QStringLiteral("4"));
    QTest::keyClick(&Field.Edit, Qt::Key_Backspace);
    QCOMPARE(Field.Text().text(), QStringLiteral("123"));
    QTest::keyClick(&Field.Edit, Qt::Key_Up);
    QCOMPARE(Field.Edit.Value(), 124);
}

void TestXSpinEdits::SetValueClampsButRangeChangeDoesNot()
{
    TPositionField Field;
    // SetValue clamps 20000 to 10000, but lowering the maximum afterwards leaves the value above
    // it.
    Field.Edit.SetValue(20000);
    QCOMPARE(Field.Text().text(), QStringLiteral("10000"));
    Field.Edit.SetMaxValue(1920);
    QCOMPARE(Field.Edit.Value(), 10000);

    // When minimum and maximum are equal, as 0 and 0 here, SetValue keeps the number it is given
    // without clamping.
    Field.Edit.SetMinValue(0);
    Field.Edit.SetMaxValue(0);
    Field.Edit.SetValue(-123456);
    QCOMPARE(Field.Edit.Value(), -123456);
}

void TestXSpinEdits::StepsStopAtTheLimits_data()
{
    QTest::addColumn<int>("Start");
    QTest::addColumn<int>("Key");
    QTest::addColumn<int>("Expected");
    // With the increment of 5 set in the test, 41 steps to 46 or 36, and 9998 stops at 10000. A
    // step at a limit leaves the value where it is.
    QTest::newRow("up at the top") << 10000 << int(Qt::Key_Up) << 10000;
    QTest::newRow("down at the bottom") << -1 << int(Qt::Key_Down) << -1;
    QTest::newRow("up inside") << 41 << int(Qt::Key_Up) << 46;
    QTest::newRow("down inside") << 41 << int(Qt::Key_Down) << 36;
    QTest::newRow("up near the top") << 9998 << int(Qt::Key_Up) << 10000;
    // Page keys take one step, as the arrow keys do, not ten.
    QTest::newRow("page up inside") << 41 << int(Qt::Key_PageUp) << 46;
    QTest::newRow("page down inside") << 41 << int(Qt::Key_PageDown) << 36;
    QTest::newRow("page up at the top") << 10000 << int(Qt::Key_PageUp) << 10000;
}

void TestXSpinEdits::StepsStopAtTheLimits()
{
    QFETCH(int, Start);
    QFETCH(int, Key);
    QFETCH(int, Expected);
    TPositionField Field;
    Field.Edit.SetIncrement(5);
    Field.Edit.SetValue(Start);
    int Steps = 0;
    // Each key press fires exactly one handler call, even when a limit stops the step.
    Field.Edit.OnUpClick = [&Steps](QObject*, bool&) { ++Steps; };
    Field.Edit.OnDownClick = [&Steps](QObject*, bool&) { ++Steps; };
    QTest::keyClick(&Field.Edit, Qt::Key(Key));
    QCOMPARE(Field.Edit.Value(), Expected);
    QCOMPARE(Steps, 1);
}

void TestXSpinEdits::HandledStepLeavesValue()
{
    TPositionField Field;
    Field.Edit.SetValue(50);
    int Ups = 0;
    int Downs = 0;
    // Setting Handled in OnUpClick cancels the step, so both the Up key and stepUp leave 50.
    // OnDownClick does not set Handled, so stepDown moves 50 to 49.
    Field.Edit.OnUpClick = [&](QObject* Sender, bool& Handled) {
        QCOMPARE(Sender, &Field.Edit);
        ++Ups;
        Handled = true;
    };
    Field.Edit.OnDownClick = [&](QObject*, bool&) { ++Downs; };
    QTest::keyClick(&Field.Edit, Qt::Key_Up);
    Field.Edit.stepUp();
    QCOMPARE(Ups, 2);
    QCOMPARE(Field.Edit.Value(), 50);
    Field.Edit.stepDown();
    QCOMPARE(Downs, 1);
    QCOMPARE(Field.Edit.Value(), 49);
}

void TestXSpinEdits::ReadOnlyStepsFireNothing()
{
    TPositionField Field;
    Field.Edit.SetValue(50);
    // In read-only mode, neither the Up key nor stepDown calls a handler, and typing leaves the
    // text at 50.
    Field.Edit.SetReadOnly(true);
    int Events = 0;
    Field.Edit.OnUpClick = [&](QObject*, bool&) { ++Events; };
    Field.Edit.OnDownClick = [&](QObject*, bool&) { ++Events; };
    QTest::keyClick(&Field.Edit, Qt::Key_Up);
    Field.Edit.stepDown();
    QTest::keyClicks(&Field.Edit, QStringLiteral("7"));
    QCOMPARE(Events, 0);
    QCOMPARE(Field.Text().text(), QStringLiteral("50"));
}

// QTEST_MAIN is used because the spin edit is a widget and needs a QApplication.
QTEST_MAIN(TestXSpinEdits)
#include "tst_XSpinEdits.moc"
