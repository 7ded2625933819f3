#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What assistive technology sees of the owner-drawn lists: a combo box named by
// its own name or its label (Qt's own combo box on Linux takes the current item
// as its name, so a screen reader heard "Monday" for "First day of week"), with
// the current item as its value and the drop-down list as its child.
//
// The current item is the value text, and its row the numeric value (AT-SPI's value
// is a number). The list's selection follows the current item while the list is
// closed too, since a screen reader reads a closed box's value from the selected
// row of its list when Up or Down changes it.
class TAdvancedComboBoxAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit TAdvancedComboBoxAccessible(QComboBox* ComboBox);

    void* interface_cast(QAccessible::InterfaceType Type) override;
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& Value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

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
