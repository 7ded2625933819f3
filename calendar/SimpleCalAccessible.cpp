/*
 * Exposes a calendar widget to assistive technology as a table whose children are the caption, the
 * two month buttons and the day cells, in TChild order. TSimpleCalendarAccessible wraps the widget
 * and creates a TCalendarPartAccessible for a child only when that child is first asked for. It
 * registers that part with QAccessible and keeps its id in FChildIds. Each part holds only a
 * guarded pointer to the calendar and its own index, and works out its role, words, rectangle and
 * state afresh from the calendar on every query. The static helpers build the words that both
 * classes use. After a focus or month change the widget calls Notify or Announce; Announce first
 * renews the parts so that a screen reader meets new objects.
 */
#include "calendar/SimpleCalAccessible.h"

#include "calendar/SimpleCal.h"
#include "core/TolvaneGenUtils.h"

#include <QDate>
#include <QLocale>
#include <QTimer>
#include <utility>

namespace {

// The caption, a month button or a day cell: parts of the calendar that are no
// widgets of their own, so they carry no object and live as long as the table.
class TCalendarPartAccessible : public QAccessibleInterface,
                                public QAccessibleTableCellInterface,
                                public QAccessibleActionInterface,
                                public QAccessibleTextInterface
{
public:
    // Index is the child's place in TChild order; from FirstCellChild on it names a cell, whose
    // grid index is Index - FirstCellChild.
    TCalendarPartAccessible(TCustomSimpleCalendar* Calendar, int Index)
        : FCalendar(Calendar), FIndex(Index)
    {
    }

    // The QPointer turns null when the calendar widget is destroyed; from then on the queries
    // below return empty values and never reach the dead widget.
    bool isValid() const override { return !FCalendar.isNull(); }
    QObject* object() const override { return nullptr; }
    // The window comes through the calendar's own interface, so a part has none once its calendar
    // is gone.
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(FCalendar.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

    // Each kind of part offers only the interfaces that fit it: a cell answers as a table cell and
    // as text, a button as an action, and the caption as neither.
    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::TableCellInterface && IsCell())
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (Type == QAccessible::ActionInterface && IsButton())
            return static_cast<QAccessibleActionInterface*>(this);
        if (Type == QAccessible::TextInterface && IsCell())
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    QAccessible::Role role() const override
    {
        if (IsCell())
            return QAccessible::Cell;
        return IsButton() ? QAccessible::Button : QAccessible::StaticText;
    }

    // A cell is named by its long date and described by its note, and a button is described by
    // MonthReading. The caption has only a name, so any other text comes back empty.
    QString text(QAccessible::Text Text) const override
    {
        if (!FCalendar)
            return QString();
        if (IsCell()) {
            const TSimpleCalendarCell& cell = Cell();
            if (Text == QAccessible::Name)
                return TSimpleCalendarAccessible::DayName(cell);
            if (Text == QAccessible::Description)
                return TSimpleCalendarAccessible::NoteDescription(*FCalendar, cell);
            return QString();
        }
        if (Text == QAccessible::Description && IsButton())
            return TSimpleCalendarAccessible::MonthReading(*FCalendar);
        if (Text != QAccessible::Name)
            return QString();
        switch (FIndex) {
        case TSimpleCalendarAccessible::PrevButtonChild:
            return TSimpleCalendarAccessible::tr("Previous month");
        case TSimpleCalendarAccessible::NextButtonChild:
            return TSimpleCalendarAccessible::tr("Next month");
        default:
            return FCalendar->CaptionText();
        }
    }

    // The parts are kept in the calendar's widget coordinates and moved by the widget's global
    // origin. For example, a cell at (10, 40) in a widget placed at (200, 300) on the screen is
    // reported at (210, 340).
    QRect rect() const override
    {
        if (!FCalendar)
            return QRect();
        QRect local;
        if (IsCell())
            local = Cell().Rect;
        else if (FIndex == TSimpleCalendarAccessible::PrevButtonChild)
            local = FCalendar->PrevButton().Rect();
        else if (FIndex == TSimpleCalendarAccessible::NextButtonChild)
            local = FCalendar->NextButton().Rect();
        else
            local = FCalendar->CaptionRect();
        return local.translated(FCalendar->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!FCalendar)
            return state;
        state.invisible = !FCalendar->isVisible();
        // A part counts as focused only while the widget holds the keyboard focus and
        // FocusChildIndex points at this very part.
        const bool focused = FCalendar->hasFocus() &&
                             TSimpleCalendarAccessible::FocusChildIndex(*FCalendar) == FIndex;
        if (IsButton()) {
            // Hidden buttons are flagged invisible, so childAt passes over them.
            state.invisible = state.invisible || !ShowsButtons();
            state.focusable = true;
            state.focused = focused;
            // A button reads as pressed only while it is both down and hot, the same condition
            // under which it is drawn sunken.
            state.pressed = Button().Down() && Button().Hot();
        } else if (IsCell()) {
            const TSimpleCalendarCell& cell = Cell();
            state.focusable = true;
            state.selectable = true;
            state.focused = focused;
            // Selection follows the focus day, which keeps it in step with selectedCells.
            state.selected = FCalendar->IsFocusDay(cell.Year, cell.Month, cell.Day);
            // No state stands for "today": active marks the current one, as the
            // current item of a set is marked on the web.
            state.active = FCalendar->IsToday(cell.Year, cell.Month, cell.Day);
            // Days of the neighbouring months are greyed on the screen too.
            state.disabled = !TSimpleCalendarAccessible::InShownMonth(*FCalendar, cell);
        } else {
            // The caption can be neither focused nor edited.
            state.readOnly = true;
        }
        return state;
    }

    // Table cell
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override
    {
        // Cells run row by row. With seven columns, FIndex 13 is cell 10, which gives column 3 and
        // row 1.
        return (FIndex - TSimpleCalendarAccessible::FirstCellChild) % CalendarColumns;
    }
    int rowIndex() const override
    {
        return (FIndex - TSimpleCalendarAccessible::FirstCellChild) / CalendarColumns;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // Action
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& Name) override
    {
        // A press changes the month only while the buttons are shown; ChangeMonth receives true
        // for the next button and false for the previous one.
        if (FCalendar && Name == pressAction() && ShowsButtons())
            FCalendar->ChangeMonth(FIndex == TSimpleCalendarAccessible::NextButtonChild);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Text: what a screen reader reads of each cell of a row, the day with its own note.
    QString text(int Start, int End) const override { return Reading().mid(Start, End - Start); }
    int characterCount() const override { return int(Reading().size()); }
    // A cell has no caret and no selection, so positions are always reported as zero.
    void selection(int, int* Start, int* End) const override { *Start = *End = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int Offset, int* Start, int* End) const override
    {
        *Start = *End = Offset;
        return QString();
    }

private:
    // The reading is rebuilt on each call, so a note written since the last query shows at once.
    QString Reading() const
    {
        return FCalendar ? TSimpleCalendarAccessible::DayReading(*FCalendar, Cell()) : QString();
    }
    bool IsCell() const { return FIndex >= TSimpleCalendarAccessible::FirstCellChild; }
    bool IsButton() const
    {
        return FIndex == TSimpleCalendarAccessible::PrevButtonChild ||
               FIndex == TSimpleCalendarAccessible::NextButtonChild;
    }
    // This dereferences FCalendar, so callers check it for null first.
    bool ShowsButtons() const { return TSimpleCalendarAccessible::ShowsMonthButtons(*FCalendar); }
    const TSimpleCalendarButton& Button() const
    {
        return FIndex == TSimpleCalendarAccessible::PrevButtonChild ? FCalendar->PrevButton()
                                                                    : FCalendar->NextButton();
    }
    // The reference points into the calendar's grid and is only valid while the calendar lives.
    const TSimpleCalendarCell& Cell() const
    {
        return TSimpleCalendarAccessible::CellAt(
            *FCalendar, FIndex - TSimpleCalendarAccessible::FirstCellChild);
    }

    QPointer<TCustomSimpleCalendar> FCalendar;
    int FIndex;
};

// Only a widget reported under this class name gets the table. Qt asks the factories with each
// class name up the object's meta-object chain, so subclasses reach this branch too, and every
// other class falls through to the other factories.
QAccessibleInterface* CalendarAccessibleFactory(const QString& ClassName, QObject* Object)
{
    if (ClassName == QLatin1String("TCustomSimpleCalendar") && Object && Object->isWidgetType())
        return new TSimpleCalendarAccessible(static_cast<TCustomSimpleCalendar*>(Object));
    return nullptr;
}

} // namespace

TSimpleCalendarAccessible::TSimpleCalendarAccessible(TCustomSimpleCalendar* Calendar)
    : QAccessibleWidget(Calendar, QAccessible::Table)
{
}

// Unregisters the parts that are still held; ids that were never created stay zero and are
// skipped.
TSimpleCalendarAccessible::~TSimpleCalendarAccessible()
{
    DeleteParts(FChildIds);
}

TCustomSimpleCalendar* TSimpleCalendarAccessible::Calendar() const
{
    // The cast relies on the factory making this interface only for calendars.
    return static_cast<TCustomSimpleCalendar*>(widget());
}

void* TSimpleCalendarAccessible::interface_cast(QAccessible::InterfaceType Type)
{
    if (Type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
}

QString TSimpleCalendarAccessible::text(QAccessible::Text Text) const
{
    // Unless the owner named it, the calendar is called by the month it shows.
    if (Text == QAccessible::Name && widget()->accessibleName().isEmpty())
        return Calendar()->CaptionText();
    return QAccessibleWidget::text(Text);
}

int TSimpleCalendarAccessible::childCount() const
{
    // The count is fixed by the array size: the three header parts plus every cell, shown or not.
    return int(FChildIds.size());
}

QAccessibleInterface* TSimpleCalendarAccessible::child(int Index) const
{
    if (Index < 0 || Index >= childCount())
        return nullptr;
    // An id of zero means the part was never created. The array is mutable so that a const lookup
    // can create the part and store its id.
    QAccessible::Id& id = FChildIds.at(std::size_t(Index));
    if (!id)
        id = QAccessible::registerAccessibleInterface(
            new TCalendarPartAccessible(Calendar(), Index));
    return QAccessible::accessibleInterface(id);
}

// Every id but the caption's is reset to zero, so the next child() call builds new objects with
// new ids.
void TSimpleCalendarAccessible::RenewParts()
{
    // After the exchange FChildIds is all zeros and old holds every id.
    TChildIds old = std::exchange(FChildIds, {});
    // The caption never has the focus and tells its change itself: it stays.
    std::swap(FChildIds.at(CaptionChild), old.at(CaptionChild));
    // The old objects go once the call under way, perhaps a press of one of
    // them, has returned.
    QTimer::singleShot(0, Calendar(), [old] { DeleteParts(old); });
}

void TSimpleCalendarAccessible::DeleteParts(const TChildIds& Ids)
{
    for (const QAccessible::Id id : Ids) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

int TSimpleCalendarAccessible::indexOfChild(const QAccessibleInterface* Child) const
{
    // Only parts already created can match, because a caller cannot hold an interface that was
    // never built.
    for (int index = 0; index < childCount(); ++index) {
        const QAccessible::Id id = FChildIds.at(std::size_t(index));
        if (id && QAccessible::accessibleInterface(id) == Child)
            return index;
    }
    return -1;
}

QAccessibleInterface* TSimpleCalendarAccessible::childAt(int X, int Y) const
{
    // X and Y are screen coordinates, as rect() returns. Asking each child creates every part, and
    // the first visible match in child order wins.
    for (int index = 0; index < childCount(); ++index) {
        QAccessibleInterface* part = child(index);
        if (!part->state().invisible && part->rect().contains(X, Y))
            return part;
    }
    return nullptr;
}

QAccessibleInterface* TSimpleCalendarAccessible::focusChild() const
{
    // There is no focus child while the widget lacks the keyboard focus.
    return Calendar()->hasFocus() ? child(FocusChildIndex(*Calendar())) : nullptr;
}

QAccessibleInterface* TSimpleCalendarAccessible::caption() const
{
    return child(CaptionChild);
}

QAccessibleInterface* TSimpleCalendarAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface* TSimpleCalendarAccessible::cellAt(int Row, int Column) const
{
    // Rows and columns outside the grid give null; inside it the cell's child is FirstCellChild +
    // Row * CalendarColumns + Column.
    if (Row < 0 || Row >= CalendarRows || Column < 0 || Column >= CalendarColumns)
        return nullptr;
    return child(FirstCellChild + Row * CalendarColumns + Column);
}

int TSimpleCalendarAccessible::selectedCellCount() const
{
    return 1;
}

QList<QAccessibleInterface*> TSimpleCalendarAccessible::selectedCells() const
{
    // Only the focus day is selected; with no focus cell the list is empty.
    const int focus = Calendar()->FocusCellIndex();
    if (focus < 0)
        return {};
    return {child(FirstCellChild + focus)};
}

QString TSimpleCalendarAccessible::columnDescription(int Column) const
{
    // Column is shifted to be 1-based and FirstDayOfWeek to be 0-based for ColumnToWeekday.
    // QLocale::dayName takes 1 for Monday through 7 for Sunday.
    return QLocale::system().dayName(ColumnToWeekday(Column + 1, Calendar()->FirstDayOfWeek() - 1),
                                     QLocale::LongFormat);
}

QString TSimpleCalendarAccessible::rowDescription(int) const
{
    return QString();
}

int TSimpleCalendarAccessible::selectedColumnCount() const
{
    // Whole rows and columns can't be selected, so these queries report nothing and these requests
    // fail.
    return 0;
}

int TSimpleCalendarAccessible::selectedRowCount() const
{
    return 0;
}

int TSimpleCalendarAccessible::columnCount() const
{
    return CalendarColumns;
}

int TSimpleCalendarAccessible::rowCount() const
{
    return CalendarRows;
}

QList<int> TSimpleCalendarAccessible::selectedColumns() const
{
    return {};
}

QList<int> TSimpleCalendarAccessible::selectedRows() const
{
    return {};
}

bool TSimpleCalendarAccessible::isColumnSelected(int) const
{
    return false;
}

bool TSimpleCalendarAccessible::isRowSelected(int) const
{
    return false;
}

bool TSimpleCalendarAccessible::selectRow(int)
{
    return false;
}

bool TSimpleCalendarAccessible::selectColumn(int)
{
    return false;
}

bool TSimpleCalendarAccessible::unselectRow(int)
{
    return false;
}

bool TSimpleCalendarAccessible::unselectColumn(int)
{
    return false;
}

// The table's shape never changes, so a model change needs no work here.
void TSimpleCalendarAccessible::modelChange(QAccessibleTableModelChangeEvent*) {}

int TSimpleCalendarAccessible::FocusChildIndex(const TCustomSimpleCalendar& Calendar)
{
    // While the days hold the focus, the focus cell is the focus child, or the caption when there
    // is none. For example, FocusCellIndex 0 maps to FirstCellChild.
    switch (Calendar.FocusPart()) {
    case TCustomSimpleCalendar::fpPrevButton:
        return PrevButtonChild;
    case TCustomSimpleCalendar::fpNextButton:
        return NextButtonChild;
    case TCustomSimpleCalendar::fpDays:
        break;
    }
    const int focus = Calendar.FocusCellIndex();
    return focus < 0 ? CaptionChild : FirstCellChild + focus;
}

QString TSimpleCalendarAccessible::NoteDescription(TCustomSimpleCalendar& Calendar,
                                                   const TSimpleCalendarCell& Cell)
{
    // A note is read only for a day that has an event. A blank note counts as none, and the note
    // that remains is trimmed.
    const QString note = Calendar.DayHasEvent(Cell.Year, Cell.Month, Cell.Day)
                             ? Calendar.ReadableNote(Cell.Year, Cell.Month, Cell.Day)
                             : QString();
    return TrimmedLength(note) > 0 ? note.trimmed() : tr("no note");
}

QString TSimpleCalendarAccessible::DayName(const TSimpleCalendarCell& Cell)
{
    // The date is formatted in the system locale's long format.
    return QLocale::system().toString(QDate(Cell.Year, Cell.Month, Cell.Day), QLocale::LongFormat);
}

QString TSimpleCalendarAccessible::DayReading(TCustomSimpleCalendar& Calendar,
                                              const TSimpleCalendarCell& Cell)
{
    //: A day's long date, then its note.
    return tr("%1: %2").arg(DayName(Cell), NoteDescription(Calendar, Cell));
}

QString TSimpleCalendarAccessible::MonthReading(TCustomSimpleCalendar& Calendar)
{
    const int focus = Calendar.FocusCellIndex();
    // With no focus cell, the button's description is just the month caption.
    if (focus < 0)
        return Calendar.CaptionText();
    //: The month shown, then its focus day with the day's note.
    return tr("%1, %2").arg(Calendar.CaptionText(), DayReading(Calendar, CellAt(Calendar, focus)));
}

const TSimpleCalendarCell& TSimpleCalendarAccessible::CellAt(const TCustomSimpleCalendar& Calendar,
                                                             int Index)
{
    return Calendar.CellAt(Index);
}

bool TSimpleCalendarAccessible::ShowsMonthButtons(const TCustomSimpleCalendar& Calendar)
{
    // The month buttons count as shown exactly while the calendar's ShowOtherMonths is set.
    return Calendar.ShowOtherMonths();
}

bool TSimpleCalendarAccessible::InShownMonth(const TCustomSimpleCalendar& Calendar,
                                             const TSimpleCalendarCell& Cell)
{
    // Only the month is compared, not the year.
    return Cell.Month == Calendar.DateMonth();
}

void InstallSimpleCalendarAccessible()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(CalendarAccessibleFactory);
}

namespace {

void SendChildEvent(TCustomSimpleCalendar* Calendar, QAccessible::Event Type, int Child)
{
    // The child index is passed as it stands, and Qt resolves it through child().
    QAccessibleEvent event(Calendar, Type);
    event.setChild(Child);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void NotifySimpleCalendarAccessible(TCustomSimpleCalendar* Calendar)
{
    // Nothing is sent while no assistive technology listens or while the calendar lacks the focus.
    if (!QAccessible::isActive() || !Calendar->hasFocus())
        return;
    // The caption's name goes first and the Focus event last, so that a screen reader reads the
    // new words when the focus lands.
    SendChildEvent(Calendar, QAccessible::NameChanged, TSimpleCalendarAccessible::CaptionChild);
    const int focus = TSimpleCalendarAccessible::FocusChildIndex(*Calendar);
    // Screen readers keep a cell's description once read; the note may have been
    // written since, and a cell stands for another day after a month change.
    if (focus >= TSimpleCalendarAccessible::FirstCellChild)
        SendChildEvent(Calendar, QAccessible::DescriptionChanged, focus);
    SendChildEvent(Calendar, QAccessible::Focus, focus);
}

void AnnounceSimpleCalendarMonth(TCustomSimpleCalendar* Calendar)
{
    // Each cell stands for another day now, and the focus can stay on the same
    // part (the month button pressed, or a cell at the same place), which a screen
    // reader does not read again; a change of a name or a description comes to
    // Orca (43, through Qt 6.4) as the object instead of its words. So the buttons
    // and cells come back as new objects, and the focused one is read afresh: a
    // month button with its description, the month and its focus day.
    if (QAccessible::isActive() && Calendar->hasFocus())
        static_cast<TSimpleCalendarAccessible*>(QAccessible::queryAccessibleInterface(Calendar))
            ->RenewParts();
    // Notify runs whether or not the parts were renewed, and checks the same conditions itself.
    NotifySimpleCalendarAccessible(Calendar);
}
