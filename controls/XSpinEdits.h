#pragma once

#include <QSpinBox>
#include <functional>

using TSpinBtnClickEvent = std::function<void(QObject* Sender, bool& Handled)>;

// An integer spin edit whose owner sees, and may replace, every step before it
// is taken. The text is the value: text that is no integer reads as MinValue,
// and it stays as typed until a step or the focus leaving corrects it.
class TXSpinEdit : public QSpinBox
{
    Q_OBJECT
public:
    explicit TXSpinEdit(QWidget* Parent = nullptr);

    // No range applies while MinValue equals MaxValue. Changing the range does
    // not correct the value already shown.
    int MinValue() const { return FMinValue; }
    void SetMinValue(int Value) { FMinValue = Value; }
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value) { FMaxValue = Value; }
    int Increment() const { return FIncrement; }
    void SetIncrement(int Value) { FIncrement = Value; }

    int Value() const;
    // Shows Value kept in the range.
    void SetValue(int Value);

    // Read-only: no typing, and every step only beeps.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    // False: the buttons and arrow keys still step, typing is refused.
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value);

    TSpinBtnClickEvent OnUpClick;
    TSpinBtnClickEvent OnDownClick;

    void stepBy(int Steps) override;
    QValidator::State validate(QString& Input, int& Pos) const override;

protected:
    virtual void UpClick();
    virtual void DownClick();

    StepEnabled stepEnabled() const override;
    int valueFromText(const QString& Text) const override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;

private:
    bool IsAllowedCharacter(QChar Character) const;
    int Clamped(qint64 Value) const;
    void UpdateEditorReadOnly();

    int FMinValue = 0;
    int FMaxValue = 0;
    int FIncrement = 1;
    bool FReadOnly = false;
    bool FEditorEnabled = true;
};
