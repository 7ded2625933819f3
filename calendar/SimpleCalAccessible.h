#pragma once

#include "core/SimpleCalGrid.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <array>

class TCustomSimpleCalendar;

// What assistive technology (a screen reader, through AT-SPI) sees of a
// calendar: a table of 6 x 7 day cells, with the caption and the two month
// buttons as its first children. A cell is named by its long date and described
// by its note; the buttons press like a click.
class TSimpleCalendarAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
    Q_DECLARE_TR_FUNCTIONS(TSimpleCalendarAccessible)

public:
    // Children in their order: the caption, the two month buttons, then the
    // cells row by row.
    enum TChild
    {
        CaptionChild,
        PrevButtonChild,
        NextButtonChild,
        FirstCellChild
    };

    explicit TSimpleCalendarAccessible(TCustomSimpleCalendar* Calendar);
    ~TSimpleCalendarAccessible() override;

    TCustomSimpleCalendar* Calendar() const;

    void* interface_cast(QAccessible::InterfaceType Type) override;
    QString text(QAccessible::Text Text) const override;
    int childCount() const override;
    QAccessibleInterface* child(int Index) const override;
    int indexOfChild(const QAccessibleInterface* Child) const override;
    QAccessibleInterface* childAt(int X, int Y) const override;
    QAccessibleInterface* focusChild() const override;
    // The month buttons and the cells are made again, as new objects, when they
    // are next asked for.
    void RenewParts();

    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int Row, int Column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int Column) const override;
    QString rowDescription(int Row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int Column) const override;
    bool isRowSelected(int Row) const override;
    bool selectRow(int Row) override;
    bool selectColumn(int Column) override;
    bool unselectRow(int Row) override;
    bool unselectColumn(int Column) override;
    void modelChange(QAccessibleTableModelChangeEvent* Event) override;

    // The child that has the keyboard focus while the calendar has it.
    static int FocusChildIndex(const TCustomSimpleCalendar& Calendar);
    // The note of a day, or the words for none.
    static QString NoteDescription(TCustomSimpleCalendar& Calendar,
                                   const TSimpleCalendarCell& Cell);
    // A day's long date, the cell's name.
    static QString DayName(const TSimpleCalendarCell& Cell);
    // A day's date with its note, as a cell reads within its row.
    static QString DayReading(TCustomSimpleCalendar& Calendar, const TSimpleCalendarCell& Cell);
    // The month shown and its focus day with the day's note: a month button's description.
    static QString MonthReading(TCustomSimpleCalendar& Calendar);
    // Cell Index (0 .. 41, row by row) of the calendar's grid.
    static const TSimpleCalendarCell& CellAt(const TCustomSimpleCalendar& Calendar, int Index);
    static bool ShowsMonthButtons(const TCustomSimpleCalendar& Calendar);
    static bool InShownMonth(const TCustomSimpleCalendar& Calendar,
                             const TSimpleCalendarCell& Cell);

private:
    using TChildIds = std::array<QAccessible::Id, FirstCellChild + CalendarColumns * CalendarRows>;
    static void DeleteParts(const TChildIds& Ids);

    mutable TChildIds FChildIds{};
};

// Lets assistive technology read every calendar through the interface above.
void InstallSimpleCalendarAccessible();
// Tells assistive technology that the focus day, the focused month button or
// the month changed.
void NotifySimpleCalendarAccessible(TCustomSimpleCalendar* Calendar);
// As above after the month shown changed, read also where the focus stays on
// the same part.
void AnnounceSimpleCalendarMonth(TCustomSimpleCalendar* Calendar);
