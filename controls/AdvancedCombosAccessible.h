#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What assistive technology sees of the owner-drawn lists: a combo box named by
// its own name or its label (Qt's own combo box on Linux takes the current item
// as its name, so a screen reader heard "Monday" for "First day of week"), with
// the current item as its value and the drop-down list as its child.
//
// The current item is the value text, and its row the numeric value (AT-SPI's value
// is a number). Orca reads a closed box's value from its text, which is that item
// (read-only), and speaks a change made with the arrow keys from the list's selected
// row, which follows the current item while the box has the focus.
class TAdvancedComboBoxAccessible : public QAccessibleWidget,
                                    public QAccessibleValueInterface,
                                    public QAccessibleTextInterface
{
public:
    explicit TAdvancedComboBoxAccessible(QComboBox* ComboBox);

    void* interface_cast(QAccessible::InterfaceType Type) override;
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& Value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    void selection(int SelectionIndex, int* StartOffset, int* EndOffset) const override;
    int selectionCount() const override;
    void addSelection(int StartOffset, int EndOffset) override;
    void removeSelection(int SelectionIndex) override;
    void setSelection(int SelectionIndex, int StartOffset, int EndOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int Position) override;
    QString text(int StartOffset, int EndOffset) const override;
    int characterCount() const override;
    QRect characterRect(int Offset) const override;
    int offsetAtPoint(const QPoint& Point) const override;
    void scrollToSubstring(int StartIndex, int EndIndex) override;
    QString attributes(int Offset, int* StartOffset, int* EndOffset) const override;

    QString text(QAccessible::Text Text) const override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& ActionName) override;
    QStringList keyBindingsForAction(const QString& ActionName) const override;

private:
    QComboBox* ComboBox() const;
};

// Lets assistive technology read every TAdvancedCustomComboBox, and every plain
// QComboBox, through the interface above.
void InstallAdvancedComboBoxAccessible();
