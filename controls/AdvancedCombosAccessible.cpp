#include "controls/AdvancedCombosAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QItemSelectionModel>

namespace {

QAccessibleInterface* AdvancedComboBoxFactory(const QString& ClassName, QObject* Object)
{
    // Plain combo boxes too, so every list of a dialog is named by its label.
    if ((ClassName == QLatin1String("TAdvancedCustomComboBox") ||
         ClassName == QLatin1String("QComboBox")) &&
        Object && Object->isWidgetType())
        return new TAdvancedComboBoxAccessible(static_cast<QComboBox*>(Object));
    return nullptr;
}

void SelectCurrentRow(QComboBox* ComboBox)
{
    QAbstractItemView* list = ComboBox->view();
    if (!list || !list->selectionModel())
        return;
    const QModelIndex current = ComboBox->model()->index(
        ComboBox->currentIndex(), ComboBox->modelColumn(), ComboBox->rootModelIndex());
    if (current.isValid())
        list->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    else
        list->selectionModel()->clearSelection();
}

} // namespace

TAdvancedComboBoxAccessible::TAdvancedComboBoxAccessible(QComboBox* ComboBox)
    : QAccessibleWidget(ComboBox, QAccessible::ComboBox)
{
    // Qt's combo box reports each change of the current item as a value change itself,
    // which Orca does not speak for a combo box; the selected row of the list, which
    // Qt reports as focused, it does. Only while the box has the focus: a change made
    // as a dialog fills its boxes would move the screen reader to a hidden list.
    QObject::connect(ComboBox, &QComboBox::currentIndexChanged, ComboBox, [ComboBox] {
        if (ComboBox->hasFocus())
            SelectCurrentRow(ComboBox);
    });
}

QComboBox* TAdvancedComboBoxAccessible::ComboBox() const
{
    return static_cast<QComboBox*>(widget());
}

void* TAdvancedComboBoxAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    if (Type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    if (Type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
}

QVariant TAdvancedComboBoxAccessible::currentValue() const
{
    return ComboBox()->currentIndex();
}

void TAdvancedComboBoxAccessible::setCurrentValue(const QVariant& Value)
{
    ComboBox()->setCurrentIndex(Value.toInt());
}

QVariant TAdvancedComboBoxAccessible::maximumValue() const
{
    return ComboBox()->count() - 1;
}

QVariant TAdvancedComboBoxAccessible::minimumValue() const
{
    return 0;
}

QVariant TAdvancedComboBoxAccessible::minimumStepSize() const
{
    return 1;
}

QString TAdvancedComboBoxAccessible::text(QAccessible::Text Text) const
{
    // The name comes from the accessible name or the buddy label, as for any widget.
    if (Text == QAccessible::Value)
        return ComboBox()->currentText();
    return QAccessibleWidget::text(Text);
}

int TAdvancedComboBoxAccessible::childCount() const
{
    return ComboBox()->view() ? 1 : 0;
}

QAccessibleInterface* TAdvancedComboBoxAccessible::child(int Index) const
{
    if (Index != 0 || !ComboBox()->view())
        return nullptr;
    return QAccessible::queryAccessibleInterface(ComboBox()->view());
}

int TAdvancedComboBoxAccessible::indexOfChild(const QAccessibleInterface* Child) const
{
    return Child && Child == child(0) ? 0 : -1;
}

QAccessibleInterface* TAdvancedComboBoxAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessible::State TAdvancedComboBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    const bool open = ComboBox()->view() && ComboBox()->view()->isVisible();
    state.expanded = open;
    state.collapsed = !open;
    return state;
}

// The text is the current item, read-only: no selection, no cursor, no attributes.
void TAdvancedComboBoxAccessible::selection(int, int* StartOffset, int* EndOffset) const
{
    *StartOffset = *EndOffset = 0;
}

int TAdvancedComboBoxAccessible::selectionCount() const
{
    return 0;
}

void TAdvancedComboBoxAccessible::addSelection(int, int) {}

void TAdvancedComboBoxAccessible::removeSelection(int) {}

void TAdvancedComboBoxAccessible::setSelection(int, int, int) {}

int TAdvancedComboBoxAccessible::cursorPosition() const
{
    return 0;
}

void TAdvancedComboBoxAccessible::setCursorPosition(int) {}

QString TAdvancedComboBoxAccessible::text(int StartOffset, int EndOffset) const
{
    const QString item = ComboBox()->currentText();
    if (EndOffset < 0 || EndOffset > item.size())
        EndOffset = int(item.size());
    StartOffset = qBound(0, StartOffset, EndOffset);
    return item.mid(StartOffset, EndOffset - StartOffset);
}

int TAdvancedComboBoxAccessible::characterCount() const
{
    return int(ComboBox()->currentText().size());
}

QRect TAdvancedComboBoxAccessible::characterRect(int) const
{
    return {};
}

int TAdvancedComboBoxAccessible::offsetAtPoint(const QPoint&) const
{
    return -1;
}

void TAdvancedComboBoxAccessible::scrollToSubstring(int, int) {}

QString TAdvancedComboBoxAccessible::attributes(int, int* StartOffset, int* EndOffset) const
{
    *StartOffset = 0;
    *EndOffset = characterCount();
    return {};
}

QStringList TAdvancedComboBoxAccessible::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void TAdvancedComboBoxAccessible::doAction(const QString& ActionName)
{
    if (ActionName == showMenuAction() || ActionName == pressAction()) {
        if (ComboBox()->view() && ComboBox()->view()->isVisible())
            ComboBox()->hidePopup();
        else
            ComboBox()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(ActionName);
}

QStringList TAdvancedComboBoxAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}

void InstallAdvancedComboBoxAccessible()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(AdvancedComboBoxFactory);
}
