#include "controls/XSpinEdits.h"

#include "core/TolvaneGenUtils.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWheelEvent>
#include <algorithm>
#include <limits>

namespace {

// Holding a spin button repeats the step after 400 ms, then every 100 ms.
class TSpinRepeatStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override
    {
        if (Hint == SH_SpinBox_ClickAutoRepeatThreshold)
            return 400;
        if (Hint == SH_SpinBox_ClickAutoRepeatRate)
            return 100;
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
};

// One instance per application style, living as long as the application, so
// no spin edit ever outlives its style. A spin edit made after the application
// changed its style gets a new one over the new style.
QStyle* SpinRepeatStyle()
{
    static QPointer<QProxyStyle> Style;
    const QString ApplicationStyle = QApplication::style()->name();
    if (!Style || Style->baseStyle()->name() != ApplicationStyle) {
        Style = new TSpinRepeatStyle(QStyleFactory::create(ApplicationStyle));
        Style->setParent(qApp);
    }
    return Style;
}

bool ParseInteger(const QString& Text, int& Parsed)
{
    bool Ok = false;
    Parsed = Text.toInt(&Ok, 10);
    return Ok;
}

} // namespace

TXSpinEdit::TXSpinEdit(QWidget* Parent) : QSpinBox(Parent)
{
    // The range is applied by this class, on its own terms; Qt's spin box must
    // accept every integer.
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setStyle(SpinRepeatStyle());
    // The wheel steps the value only once the user has chosen the field.
    setFocusPolicy(Qt::StrongFocus);
    SetValue(0);
}

int TXSpinEdit::Value() const
{
    int Parsed = 0;
    return ParseInteger(lineEdit()->text(), Parsed) ? Parsed : FMinValue;
}

void TXSpinEdit::SetValue(int Value)
{
    const int Shown = Clamped(Value);
    QSpinBox::setValue(Shown);
    const QString Text = QString::number(Shown);
    if (lineEdit()->text() != Text)
        lineEdit()->setText(Text);
}

void TXSpinEdit::SetReadOnly(bool Value)
{
    FReadOnly = Value;
    UpdateEditorReadOnly();
}

void TXSpinEdit::SetEditorEnabled(bool Value)
{
    FEditorEnabled = Value;
    UpdateEditorReadOnly();
}

void TXSpinEdit::stepBy(int Steps)
{
    for (; Steps > 0; --Steps)
        UpClick();
    for (; Steps < 0; ++Steps)
        DownClick();
}

QValidator::State TXSpinEdit::validate(QString& Input, int&) const
{
    for (const QChar Character : Input) {
        if (!IsAllowedCharacter(Character))
            return QValidator::Invalid;
    }
    int Parsed = 0;
    return ParseInteger(Input, Parsed) ? QValidator::Acceptable : QValidator::Intermediate;
}

void TXSpinEdit::UpClick()
{
    if (FReadOnly) {
        QApplication::beep();
        return;
    }
    bool Handled = false;
    if (OnUpClick)
        OnUpClick(this, Handled);
    if (!Handled)
        SetValue(Clamped(qint64(Value()) + FIncrement));
}

void TXSpinEdit::DownClick()
{
    if (FReadOnly) {
        QApplication::beep();
        return;
    }
    bool Handled = false;
    if (OnDownClick)
        OnDownClick(this, Handled);
    if (!Handled)
        SetValue(Clamped(qint64(Value()) - FIncrement));
}

QAbstractSpinBox::StepEnabled TXSpinEdit::stepEnabled() const
{
    // Steps at the limits are clamped, and a read-only edit beeps, so both
    // buttons always answer.
    return StepUpEnabled | StepDownEnabled;
}

int TXSpinEdit::valueFromText(const QString&) const
{
    return Value();
}

void TXSpinEdit::keyPressEvent(QKeyEvent* Event)
{
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        // Enter belongs to the dialog's default button; the text stays as typed.
        Event->ignore();
        return;
    }
    // One step per key, like the arrow keys, rather than Qt's ten.
    if (Event->key() == Qt::Key_PageUp || Event->key() == Qt::Key_PageDown) {
        Event->accept();
        stepBy(Event->key() == Qt::Key_PageUp ? 1 : -1);
        return;
    }
    const QString Typed = Event->text();
    const bool Printable = Typed.size() == 1 && Typed.front().isPrint();
    const bool Refused = (Printable && (!FEditorEnabled || !IsAllowedCharacter(Typed.front()))) ||
                         (Event->key() == Qt::Key_Backspace && !FEditorEnabled);
    if (Refused) {
        QApplication::beep();
        Event->accept();
        return;
    }
    QSpinBox::keyPressEvent(Event);
}

void TXSpinEdit::wheelEvent(QWheelEvent* Event)
{
    if (!hasFocus()) {
        Event->ignore();
        return;
    }
    QSpinBox::wheelEvent(Event);
}

void TXSpinEdit::focusOutEvent(QFocusEvent* Event)
{
    const QString Typed = lineEdit()->text();
    QSpinBox::focusOutEvent(Event);
    // Qt rewrites text it cannot read; here such text stays and reads as MinValue.
    if (lineEdit()->text() != Typed)
        lineEdit()->setText(Typed);
    const int Current = Value();
    if (Clamped(Current) != Current)
        SetValue(Current);
}

bool TXSpinEdit::IsAllowedCharacter(QChar Character) const
{
    return (Character >= u'0' && Character <= u'9') || Character == u'+' || Character == u'-' ||
           locale().decimalPoint() == QString(Character);
}

int TXSpinEdit::Clamped(qint64 Value) const
{
    const int Representable = int(std::clamp<qint64>(Value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
    return FMinValue == FMaxValue ? Representable
                                  : KeepInRange(Representable, FMinValue, FMaxValue);
}

void TXSpinEdit::UpdateEditorReadOnly()
{
    lineEdit()->setReadOnly(FReadOnly || !FEditorEnabled);
}
