/*
 * Builds and runs a three-page preferences dialog (general look, notes and read-only calendar
 * files, synchronisation) over a preview calendar that holds the calendar part of the edited
 * settings. The constructor builds the widgets, then wires their handlers, then loads the saved
 * settings into them, so loading must block the signals whose handlers would misread a half-filled
 * form. Clicks or the context menu on the preview change theme colours through a table of getter
 * and setter pairs. Preview emits the edited settings without saving them. OK checks the sync
 * address, then saves the file, password and autorun. The first show sizes the dialog to the
 * preview and the screen.
 */
#include "dialogs/ZorvellPrefsFrm.h"

#include "calendar/CalendarSettings.h"
#include "calendar/SimpleCal.h"
#include "controls/AdvancedCombos.h"
#include "controls/ColourComboSel.h"
#include "controls/ColourDialog.h"
#include "controls/MessageBoxes.h"
#include "controls/RightBoxCheckBox.h"
#include "controls/XPanels.h"
#include "controls/XSpinEdits.h"
#include "core/PrefsColours.h"
#include "core/TolvaneGenUtils.h"
#include "core/ZorvellGlobal.h"
#include "dialogs/DialogLook.h"
#include "dialogs/ZorvellPrefsFrmSync.h"
#include "platform/GlobalShortcut.h"
#include "platform/Wallpaper.h"
#include "platform/WorkArea.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace {

// Floor for the dialog's size in FitAroundPreview; the screen's room can still cut it down.
const QSize MinimumSize(327, 480);
// Added to the preview's preferred width and height to give the dialog's first size, before the
// unscrolled minimum and the screen's room adjust it.
const int ExtraWidth = 170;
const int ExtraHeight = 320;
// The x at which the fields of the pages begin; layouts subtract their own left margins and
// spacing so labels of different widths still line their fields up here.
const int FieldLeft = 120;
// Minimum width of the day lists and the note colour combo, so the longest weekday or colour name
// fits.
const int ListWidth = 168;

// The theme colour that a click on an area of the preview edits.
struct TAreaColour
{
    // Pointer to the theme's getter, called on the live theme as (theme.*Get)().
    TColor (TSimpleCalendarTheme::*Get)() const;
    void (TSimpleCalendarTheme::*Set)(TColor);
};

// Any area without its own case, AreaDay among them, edits the ordinary day colour;
// ChangeAreaColour returns before this for AreaNone.
TAreaColour AreaColourOf(Byte Area)
{
    using Theme = TSimpleCalendarTheme;
    switch (Area) {
    case AreaHeader:
        return {&Theme::HeaderFontColour, &Theme::SetHeaderFontColour};
    case AreaDayNames:
        return {&Theme::DayNameColour, &Theme::SetDayNameColour};
    case AreaToday:
        return {&Theme::TodayColour, &Theme::SetTodayColour};
    case AreaInactiveDay:
        return {&Theme::InactiveDayColour, &Theme::SetInactiveDayColour};
    case AreaWeekend:
        return {&Theme::WeekendColour, &Theme::SetWeekendColour};
    default:
        return {&Theme::DayColour, &Theme::SetDayColour};
    }
}

// ParentBackground is passed as false only for panels that then fill themselves with SetColor: the
// preview frame, the position strip and the button strip.
TXPanel* NewPanel(QWidget* Parent, bool ParentBackground = true)
{
    auto* panel = new TXPanel(Parent);
    panel->SetBevelOuter(bvNone);
    panel->SetParentBackground(ParentBackground);
    return panel;
}

// A 7-pixel band carrying one etched line along its top or its bottom edge.
QWidget* NewBevel(QWidget* Parent, bool BottomLine)
{
    // The fixed 7-pixel height leaves the stretch 5 pixels, which push the 2-pixel line to one
    // edge.
    auto* band = new QWidget(Parent);
    band->setFixedHeight(7);
    auto* line = new QFrame(band);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(2);
    auto* layout = new QVBoxLayout(band);
    layout->setContentsMargins(0, 0, 0, 0);
    if (BottomLine)
        layout->addStretch(1);
    layout->addWidget(line);
    if (!BottomLine)
        layout->addStretch(1);
    return band;
}

// A band of centred text, at least Height high. With Lines above 1 the text
// may wrap, and the band keeps room for that many lines, since the dialog's
// minimum size does not follow the wrapping.
QLabel* NewCentredLabel(const QString& Text, QWidget* Parent, int Height, int Lines = 1)
{
    auto* label = new QLabel(Text, Parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(Lines > 1);
    // With the default one line, a Height of 31 and a 16-pixel line spacing this gives max(31, 16
    // + 4) = 31; Height only loses when the font is large.
    label->setMinimumHeight(std::max(Height, Lines * label->fontMetrics().lineSpacing() + 4));
    return label;
}

// A check box whose box stands to the right of its text, at the right end of
// its width, so that the boxes of a page line up.
QCheckBox* NewRightBoxCheck(const QString& Text, QWidget* Parent)
{
    auto* check = new TRightBoxCheckBox(Text, Parent);
    // Both pages' boxes are later widened together by SetCommonWidth.
    SetDesignMinimum(*check, 283, 21);
    return check;
}

// One width for check boxes on different pages, so that their texts and boxes
// stand at the same places.
void SetCommonWidth(std::initializer_list<QWidget*> Controls)
{
    // Takes the widest of the controls' minimums, each the larger of its size hint and its set
    // minimum, and gives that to all of them; a control added later is not included.
    int width = 0;
    for (QWidget* control : Controls)
        width =
            std::max(width, control->minimumSizeHint().expandedTo(control->minimumSize()).width());
    for (QWidget* control : Controls)
        control->setMinimumWidth(width);
}

// Left in every layout direction (a right-to-left check box would otherwise
// flip a plain AlignLeft).
constexpr Qt::Alignment AlignLeftEdge = Qt::AlignLeft | Qt::AlignAbsolute;

TAdvancedComboBox* NewDayList(QWidget* Parent)
{
    auto* list = new TAdvancedComboBox(Parent);
    list->SetStyle(csDropDownList);
    // Seven rows show the whole week without a scroll bar.
    list->setMaxVisibleItems(7);
    list->SetItemHeight(13);
    list->setMinimumWidth(ListWidth);
    return list;
}

QScrollArea* NewScrollingPage(QWidget* Content)
{
    auto* page = new QScrollArea;
    page->setFrameShape(QFrame::NoFrame);
    // Not a stop of its own: Tab reaches the controls inside, which scroll into view.
    page->setFocusPolicy(Qt::NoFocus);
    // The content stretches to the page, and the scroll bars appear only when the page is smaller
    // than the content's own minimum.
    page->setWidgetResizable(true);
    page->setWidget(Content);
    return page;
}

QVBoxLayout* NewPageLayout(QWidget* Page)
{
    auto* layout = new QVBoxLayout(Page);
    // No spacing between panels: each panel draws its own bevel band as the separator.
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(0);
    return layout;
}

} // namespace

TZorvellPrefsForm::TZorvellPrefsForm(QWidget* Owner, const TRect& WorkArea,
                                     const TSimpleCalendar* MainCalendar)
    : QDialog(Owner, CloseBoxDialogFlags), FWorkArea(WorkArea), FMainCalendar(MainCalendar)
{
    // The widgets must exist before ConnectHandlers captures their pointers, and the handlers are
    // in place before LoadPreferences fills the controls. FMainCalendar is dereferenced here and
    // in BuildColourPanel, so it must not be null.
    BuildForm();
    ConnectHandlers();
    // The preview shows the main calendar's month and today; its look comes from the saved
    // settings later.
    PreviewCalendar->BeginUpdate();
    PreviewCalendar->SetDate(FMainCalendar->Date());
    PreviewCalendar->SetToday(FMainCalendar->Today());
    PreviewCalendar->EndUpdate();
    LoadPreferences();
}

// Lets the owner forget this dialog while its members still exist.
TZorvellPrefsForm::~TZorvellPrefsForm()
{
    if (OnDestroy)
        OnDestroy(this);
}

// AreaNone and any unknown number give an empty caption, which clears the hover label.
QString TZorvellPrefsForm::AreaCaption(Byte Area)
{
    switch (Area) {
    case AreaHeader:
        return tr("Header");
    case AreaDayNames:
        return tr("Day Names");
    case AreaToday:
        return tr("Today");
    case AreaDay:
        return tr("Days");
    case AreaInactiveDay:
        return tr("Inactive Days");
    case AreaWeekend:
        return tr("Weekend Days");
    default:
        return QString();
    }
}

void TZorvellPrefsForm::BuildForm()
{
    setWindowTitle(tr("Preferences"));
    setSizeGripEnabled(false);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(4, 4, 4, 4);
    formLayout->setSpacing(0);

    // The buttons sit outside the tab widget, so switching pages never hides them.
    MainPageControl = new QTabWidget(this);
    GenTabSheet = BuildGeneralPage();
    EventsTabSheet = BuildEventsPage();
    SyncTabSheet = BuildSyncPage();
    MainPageControl->addTab(GenTabSheet, tr("&General"));
    MainPageControl->addTab(EventsTabSheet, tr("&Events"));
    // Each letter of "Sync" is a mnemonic of the other pages already.
    MainPageControl->addTab(SyncTabSheet, tr("Synchroni&ze"));
    // Called only after all three pages exist, since these check boxes live on both the General
    // and the Events page.
    SetCommonWidth({AutoRunCBox, WeekNumbersCBox, ShowAlertCBox, DeletePastEventsCBox});
    formLayout->addWidget(MainPageControl, 1);

    BuildButtonPanel();
    formLayout->addWidget(ButtonPanel);
}

QScrollArea* TZorvellPrefsForm::BuildGeneralPage()
{
    auto* page = new QWidget;
    QVBoxLayout* pageLayout = NewPageLayout(page);
    // The colour panel alone takes the page's spare height, so the preview grows with the dialog.
    pageLayout->addWidget(BuildColourPanel(page), 1);
    pageLayout->addWidget(BuildDaysPanel(page));
    pageLayout->addWidget(BuildAutoRunPanel(page));
    pageLayout->addWidget(BuildFocusKeyPanel(page));
    return NewScrollingPage(page);
}

QScrollArea* TZorvellPrefsForm::BuildEventsPage()
{
    auto* page = new QWidget;
    QVBoxLayout* pageLayout = NewPageLayout(page);
    pageLayout->addWidget(BuildEnableEventsPanel(page));
    pageLayout->addWidget(BuildEventGeneralPanel(page));
    pageLayout->addWidget(BuildEventNotificationPanel(page));
    // The file list takes the Events page's spare height.
    pageLayout->addWidget(BuildCalendarFilesPanel(page), 1);
    return NewScrollingPage(page);
}

QScrollArea* TZorvellPrefsForm::BuildSyncPage()
{
    auto* page = new QWidget;
    QVBoxLayout* pageLayout = NewPageLayout(page);
    SyncPanel = new TSyncAccountPanel(page, FieldLeft);
    pageLayout->addWidget(SyncPanel);
    // Keeps the sync fields at the top of a tall page.
    pageLayout->addStretch(1);
    return NewScrollingPage(page);
}

TXPanel* TZorvellPrefsForm::BuildColourPanel(QWidget* Page)
{
    ColourPanel = NewPanel(Page);
    auto* colourLayout = new QVBoxLayout(ColourPanel);
    colourLayout->setContentsMargins(0, 0, 0, 0);
    colourLayout->setSpacing(0);
    CalColrLabel = NewCentredLabel(
        tr("Click on the Calendar &below to change the colour of an area."), ColourPanel, 31);
    colourLayout->addWidget(CalColrLabel);

    // Not painted from the parent, so the colour set here shows around the preview.
    CalPanel = NewPanel(ColourPanel, false);
    // The colour the calendar itself shows where the desktop has no wallpaper picture.
    CalPanel->SetColor(QColorToColor(TWallpaper::DesktopColour()));
    PreviewCalendar = new TSimpleCalendar(CalPanel);
    PreviewCalendar->setAccessibleName(tr("Calendar preview: click an area to change its colour"));
    CalColrLabel->setBuddy(PreviewCalendar);
    PreviewCalendar->BeginUpdate();
    // Not sized by itself: the layout sizes it and KeepPreviewWhole gives it its minimum.
    PreviewCalendar->SetAutoSize(false);
    PreviewCalendar->SetBorder(0);
    PreviewCalendar->SetShowToday(true);
    PreviewCalendar->SetShowOtherMonths(false);
    PreviewCalendar->SetDoubleBuffered(false);
    PreviewCalendar->SetDayCursor(Qt::ArrowCursor);
    PreviewCalendar->setCursor(Qt::PointingHandCursor);
    // The main calendar's font family and style at a fixed 11-pixel size, independent of the saved
    // calendar font size.
    QFont previewFont = FMainCalendar->font();
    previewFont.setPixelSize(11);
    PreviewCalendar->setFont(previewFont);
    PreviewCalendar->EndUpdate();
    KeepPreviewWhole();
    auto* calLayout = new QVBoxLayout(CalPanel);
    calLayout->setContentsMargins(0, 0, 0, 0);
    calLayout->addWidget(PreviewCalendar);
    auto* calRow = new QHBoxLayout;
    // 58-pixel side margins keep the preview clear of the page edges at the minimum width.
    calRow->setContentsMargins(58, 0, 58, 0);
    calRow->addWidget(CalPanel);
    colourLayout->addLayout(calRow, 1);

    CalAreaLabel = NewCentredLabel(QString(), ColourPanel, 27);
    // Plain text, so an area caption is shown exactly as written.
    CalAreaLabel->setTextFormat(Qt::PlainText);
    colourLayout->addWidget(CalAreaLabel);

    colourLayout->addWidget(BuildPositionPanel(ColourPanel));
    return ColourPanel;
}

TXPanel* TZorvellPrefsForm::BuildPositionPanel(QWidget* Parent)
{
    PositionPanel = NewPanel(Parent, false);
    PositionPanel->SetColor(clBtnFace);
    auto* positionLayout = new QVBoxLayout(PositionPanel);
    positionLayout->setContentsMargins(0, 0, 0, 6);
    positionLayout->setSpacing(1);
    positionLayout->addWidget(NewBevel(PositionPanel, false));
    auto* fieldsRow = new QHBoxLayout;
    XPosSpinEdit = new TXSpinEdit(PositionPanel);
    YPosSpinEdit = new TXSpinEdit(PositionPanel);
    // Each label's mnemonic reaches its own spin edit through setBuddy below.
    const std::pair<QString, TXSpinEdit*> fields[] = {{tr("&Left"), XPosSpinEdit},
                                                      {tr("&Top"), YPosSpinEdit}};
    fieldsRow->addStretch(37);
    for (const auto& [text, edit] : fields) {
        edit->setMinimumWidth(75);
        // A first range only; LoadPreferences and MonitorCBoxChange narrow the maximum to the work
        // area.
        edit->SetMinValue(-1);
        edit->SetMaxValue(10000);
        auto* label = new QLabel(text, PositionPanel);
        label->setBuddy(edit);
        fieldsRow->addWidget(label);
        fieldsRow->addWidget(edit);
        // Weights 37, 72 and 46 share the row's spare width before the Left pair, between the two
        // pairs, and after the Top pair.
        fieldsRow->addStretch(edit == XPosSpinEdit ? 72 : 46);
    }
    positionLayout->addLayout(fieldsRow);
    auto* monitorRow = new QHBoxLayout;
    monitorRow->setContentsMargins(37, 4, 46, 0);
    auto* monitorLabel = new QLabel(tr("&Monitor"), PositionPanel);
    MonitorCBox = new QComboBox(PositionPanel);
    monitorLabel->setBuddy(MonitorCBox);
    monitorRow->addWidget(monitorLabel);
    monitorRow->addWidget(MonitorCBox, 1);
    positionLayout->addLayout(monitorRow);
    return PositionPanel;
}

TXPanel* TZorvellPrefsForm::BuildDaysPanel(QWidget* Page)
{
    DaysPanel = NewPanel(Page);
    auto* daysLayout = new QVBoxLayout(DaysPanel);
    daysLayout->setContentsMargins(0, 0, 0, 6);
    daysLayout->setSpacing(0);
    daysLayout->addWidget(NewBevel(DaysPanel, false));
    auto* daysGrid = new QGridLayout;
    daysGrid->setContentsMargins(5, 3, 16, 0);
    daysGrid->setHorizontalSpacing(8);
    daysGrid->setVerticalSpacing(9);
    // 120 − 5 margin − 8 spacing = 107, so each list starts exactly at FieldLeft from the panel's
    // edge.
    daysGrid->setColumnMinimumWidth(0, FieldLeft - 5 - 8);
    daysGrid->setColumnStretch(1, 1);
    FirstDayOfWeekCBox = NewDayList(DaysPanel);
    FirstWeekendDayCBox = NewDayList(DaysPanel);
    SecondWeekendDayCBox = NewDayList(DaysPanel);
    const std::pair<QString, TAdvancedComboBox*> dayRows[] = {
        {tr("&First day of week"), FirstDayOfWeekCBox},
        {tr("First &weekend day"), FirstWeekendDayCBox},
        {tr("&Second weekend day"), SecondWeekendDayCBox}};
    int row = 0;
    for (const auto& [text, list] : dayRows) {
        auto* label = new QLabel(text, DaysPanel);
        // The label names the list for a screen reader, and its mnemonic reaches it.
        label->setBuddy(list);
        daysGrid->addWidget(label, row, 0);
        daysGrid->addWidget(list, row++, 1);
    }
    daysLayout->addLayout(daysGrid);
    return DaysPanel;
}

TXPanel* TZorvellPrefsForm::BuildAutoRunPanel(QWidget* Page)
{
    AutoRunPanel = NewPanel(Page);
    auto* autoRunLayout = new QVBoxLayout(AutoRunPanel);
    autoRunLayout->setContentsMargins(4, 0, 0, 0);
    autoRunLayout->setSpacing(0);
    autoRunLayout->addWidget(NewBevel(AutoRunPanel, false));
    AutoRunCBox = NewRightBoxCheck(tr("&Automatically start Zorvell on Startup."), AutoRunPanel);
    autoRunLayout->addWidget(AutoRunCBox, 0, AlignLeftEdge);
    WeekNumbersCBox = NewRightBoxCheck(tr("Show wee&k numbers"), AutoRunPanel);
    autoRunLayout->addWidget(WeekNumbersCBox, 0, AlignLeftEdge);
    return AutoRunPanel;
}

TXPanel* TZorvellPrefsForm::BuildFocusKeyPanel(QWidget* Page)
{
    FocusKeyPanel = NewPanel(Page);
    auto* keyLayout = new QVBoxLayout(FocusKeyPanel);
    keyLayout->setContentsMargins(5, 0, 16, 6);
    keyLayout->setSpacing(4);
    keyLayout->addWidget(NewBevel(FocusKeyPanel, false));
    auto* keyRow = new QHBoxLayout;
    auto* keyLabel = new QLabel(tr("Calendar s&hortcut"), FocusKeyPanel);
    // The 5-pixel layout margin plus this 115-pixel minimum bring the key field to FieldLeft.
    keyLabel->setMinimumWidth(FieldLeft - 5);
    FocusKeyEdit = new QKeySequenceEdit(FocusKeyPanel);
    keyLabel->setBuddy(FocusKeyEdit);
    // The chooser's focus goes to its field, which a screen reader reads and which the
    // label does not name.
    if (auto* field = FocusKeyEdit->findChild<QLineEdit*>())
        field->setAccessibleName(tr("Calendar shortcut"));
    ClearFocusKeyButton = new QPushButton(tr("Clea&r"), FocusKeyPanel);
    keyRow->addWidget(keyLabel);
    keyRow->addWidget(FocusKeyEdit, 1);
    keyRow->addWidget(ClearFocusKeyButton);
    keyLayout->addLayout(keyRow);
    FocusKeyStateLabel = new QLabel(FocusKeyPanel);
    FocusKeyStateLabel->setTextFormat(Qt::PlainText);
    FocusKeyStateLabel->setWordWrap(true);
    // Two lines reserved, so a wrapped status message does not change the panel's height as keys
    // are tried.
    FocusKeyStateLabel->setMinimumHeight(2 * FocusKeyStateLabel->fontMetrics().lineSpacing());
    keyLayout->addWidget(FocusKeyStateLabel);
    // Where the desktop lets no program take a key, the label says what to do instead.
    const bool grabbing = TGlobalShortcut::Instance() != nullptr;
    // Without a global shortcut service the chooser and its Clear button stay disabled, and
    // ShowFocusKeyState explains the alternative.
    FocusKeyEdit->setEnabled(grabbing);
    ClearFocusKeyButton->setEnabled(grabbing);
    return FocusKeyPanel;
}

TXPanel* TZorvellPrefsForm::BuildEnableEventsPanel(QWidget* Page)
{
    EnableEventsPanel = NewPanel(Page);
    auto* enableLayout = new QVBoxLayout(EnableEventsPanel);
    enableLayout->setContentsMargins(5, 9, 0, 2);
    // A plain check box with its box on the left, unlike the right-box ones; it is not part of
    // SetCommonWidth.
    EnableEventsCBox = new QCheckBox(tr("E&nabled"), EnableEventsPanel);
    enableLayout->addWidget(EnableEventsCBox, 0, Qt::AlignLeft);
    return EnableEventsPanel;
}

TXPanel* TZorvellPrefsForm::BuildEventGeneralPanel(QWidget* Page)
{
    EventGeneralPanel = NewPanel(Page);
    auto* generalLayout = new QVBoxLayout(EventGeneralPanel);
    generalLayout->setContentsMargins(0, 0, 0, 6);
    generalLayout->setSpacing(4);
    // Line at the bottom of the band: it separates the Enabled box above from the options below.
    generalLayout->addWidget(NewBevel(EventGeneralPanel, true));
    auto* colourRow = new QHBoxLayout;
    colourRow->setContentsMargins(6, 0, 16, 0);
    colourRow->setSpacing(0);
    EventColourLabel = new QLabel(tr("Colo&ur"), EventGeneralPanel);
    EventColourLabel->setMinimumWidth(FieldLeft - 6);
    EventColourCombo = new TColourComboSel(EventGeneralPanel);
    EventColourLabel->setBuddy(EventColourCombo);
    EventColourCombo->setMinimumWidth(ListWidth);
    EventColourCombo->SetItemHeight(16);
    // The combo's selected item is drawn in the highlight colour with white text.
    EventColourCombo->SetSelectedColour(clHighlight);
    EventColourCombo->SetSelectedTextColour(clWhite);
    colourRow->addWidget(EventColourLabel);
    colourRow->addWidget(EventColourCombo, 1);
    generalLayout->addLayout(colourRow);
    return EventGeneralPanel;
}

TXPanel* TZorvellPrefsForm::BuildEventNotificationPanel(QWidget* Page)
{
    EventNotificationPanel = NewPanel(Page);
    auto* notificationLayout = new QVBoxLayout(EventNotificationPanel);
    notificationLayout->setContentsMargins(4, 0, 0, 0);
    notificationLayout->setSpacing(4);
    notificationLayout->addWidget(NewBevel(EventNotificationPanel, true));
    ShowAlertCBox = NewRightBoxCheck(tr("S&how alert when event is today"), EventNotificationPanel);
    DeletePastEventsCBox =
        NewRightBoxCheck(tr("&Delete events that are in the past"), EventNotificationPanel);
    notificationLayout->addWidget(ShowAlertCBox, 0, AlignLeftEdge);
    // In the order of TAlertStyle.
    AlertStyleCBox = new QComboBox(EventNotificationPanel);
    // LoadPreferences sets the index from int(settings.AlertStyle) and EditedSettings casts the
    // index back, so the item order must match the enum's order.
    AlertStyleCBox->addItems({tr("As a box"), tr("As a desktop notification")});
    auto* styleRow = new QHBoxLayout;
    styleRow->setContentsMargins(2, 0, 16, 0);
    auto* styleLabel = new QLabel(tr("Alert st&yle"), EventNotificationPanel);
    styleLabel->setMinimumWidth(FieldLeft - 6);
    styleLabel->setBuddy(AlertStyleCBox);
    styleRow->addWidget(styleLabel);
    styleRow->addWidget(AlertStyleCBox, 1);
    notificationLayout->addLayout(styleRow);
    notificationLayout->addWidget(DeletePastEventsCBox, 0, AlignLeftEdge);
    return EventNotificationPanel;
}

TXPanel* TZorvellPrefsForm::BuildCalendarFilesPanel(QWidget* Page)
{
    // Read-only calendars such as public holidays; they work with notes switched off too.
    CalendarFilesPanel = NewPanel(Page);
    // Row 0 is the bevel across both columns, row 1 the label, rows 2 to 6 the list in column 0,
    // rows 2 to 5 the four buttons in column 1.
    auto* filesLayout = new QGridLayout(CalendarFilesPanel);
    filesLayout->setContentsMargins(4, 0, 4, 4);
    filesLayout->setSpacing(4);
    filesLayout->addWidget(NewBevel(CalendarFilesPanel, true), 0, 0, 1, 2);
    auto* filesLabel = new QLabel(tr("Calenda&r files"), CalendarFilesPanel);
    filesLayout->addWidget(filesLabel, 1, 0, 1, 2);
    CalendarFilesList = new QListWidget(CalendarFilesPanel);
    filesLabel->setBuddy(CalendarFilesList);
    CalendarFilesList->setAccessibleName(tr("Calendar files"));
    // Several files can be selected at once, e.g. for one Remove.
    CalendarFilesList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    filesLayout->addWidget(CalendarFilesList, 2, 0, 5, 1);
    AddCalendarFileButton = new QPushButton(tr("Add f&ile..."), CalendarFilesPanel);
    AddCalendarFolderButton = new QPushButton(tr("Add fo&lder..."), CalendarFilesPanel);
    AddCalendarAddressButton = new QPushButton(tr("Add addre&ss..."), CalendarFilesPanel);
    RemoveCalendarFileButton = new QPushButton(tr("Remo&ve"), CalendarFilesPanel);
    int row = 2;
    for (QPushButton* button : {AddCalendarFileButton, AddCalendarFolderButton,
                                AddCalendarAddressButton, RemoveCalendarFileButton})
        filesLayout->addWidget(button, row++, 1);
    // After the loop row is 6: the last list row stretches, so the buttons stay packed at the top.
    filesLayout->setRowStretch(row, 1);
    // The look of the calendar selected in the list.
    auto* lookRow = new QHBoxLayout;
    CalendarColourButton = new QPushButton(tr("Se&t colour..."), CalendarFilesPanel);
    lookRow->addWidget(CalendarColourButton);
    auto* nameLabel = new QLabel(tr("Display na&me"), CalendarFilesPanel);
    CalendarNameEdit = new QLineEdit(CalendarFilesPanel);
    nameLabel->setBuddy(CalendarNameEdit);
    CalendarNameEdit->setAccessibleName(tr("Display name"));
    lookRow->addWidget(nameLabel);
    lookRow->addWidget(CalendarNameEdit, 1);
    // Row 7, below the list, across both columns.
    filesLayout->addLayout(lookRow, row + 1, 0, 1, 2);
    return CalendarFilesPanel;
}

void TZorvellPrefsForm::BuildButtonPanel()
{
    ButtonPanel = NewPanel(this, false);
    ButtonPanel->SetColor(clBtnFace);
    auto* layout = new QHBoxLayout(ButtonPanel);
    layout->setContentsMargins(0, 5, 0, 1);
    layout->setSpacing(7);
    // The stretch pushes the three buttons to the right edge.
    layout->addStretch(1);
    PreviewButton = new QPushButton(tr("&Preview"), ButtonPanel);
    OKButton = new QPushButton(tr("&OK"), ButtonPanel);
    CancelButton = new QPushButton(tr("&Cancel"), ButtonPanel);
    for (QPushButton* button : {PreviewButton, OKButton, CancelButton}) {
        SetDesignMinimum(*button, 75, 25);
        layout->addWidget(button);
    }
    // Enter anywhere in the dialog, outside a control that takes it, triggers OK.
    OKButton->setDefault(true);
}

void TZorvellPrefsForm::ConnectHandlers()
{
    // The button and shift state are dropped: any mouse button on an area opens the colour
    // chooser.
    PreviewCalendar->OnMouseDown = [this](TCustomSimpleCalendar* Sender, Qt::MouseButton Button,
                                          TShiftState, int X, int Y) {
        PreviewCalendarMouseDown(Sender, Button, X, Y);
    };
    PreviewCalendar->OnMouseMove = [this](TCustomSimpleCalendar* Sender, TShiftState, int X,
                                          int Y) { PreviewCalendarMouseMove(Sender, X, Y); };
    PreviewCalendar->OnMouseLeave = [this](TCustomSimpleCalendar* Sender) {
        PreviewCalendarMouseLeave(Sender);
    };
    PreviewCalendar->OnContextMenu = [this](TCustomSimpleCalendar* Sender, QPoint ScreenPos) {
        PreviewCalendarContextMenu(Sender, ScreenPos);
    };
    FirstDayOfWeekCBox->OnChange = [this](QObject* Sender) { FirstDayOfWeekCBoxChange(Sender); };
    FirstWeekendDayCBox->OnChange = [this](QObject* Sender) { FirstWeekendDayCBoxChange(Sender); };
    SecondWeekendDayCBox->OnChange = [this](QObject* Sender) {
        SecondWeekendDayCBoxChange(Sender);
    };
    // toggled also fires for programmatic setChecked, which is why LoadPreferences blocks the
    // Enabled box's signals while setting it.
    connect(EnableEventsCBox, &QCheckBox::toggled, this, [this] { EnableEventsCBoxClick(); });
    connect(WeekNumbersCBox, &QCheckBox::toggled, this, [this] { WeekNumbersCBoxClick(); });
    ConnectCalendarFilesHandlers();
    EventColourCombo->OnChange = [this](QObject* Sender) { EventColourComboChange(Sender); };
    EventColourCombo->OnAddCustom = [this](QObject* Sender, TColor AColor, int& AIndex) {
        EventColourComboAddCustom(Sender, AColor, AIndex);
    };
    connect(MonitorCBox, &QComboBox::currentIndexChanged, this, [this] { MonitorCBoxChange(); });
    connect(FocusKeyEdit, &QKeySequenceEdit::keySequenceChanged, this,
            [this] { FocusKeyChanged(); });
    // Wired straight to the chooser's slot, with no handler of this dialog in between.
    connect(ClearFocusKeyButton, &QPushButton::clicked, FocusKeyEdit, &QKeySequenceEdit::clear);
    connect(SyncPanel->SyncNowButton, &QPushButton::clicked, this, [this] {
        // The owner performs the sync and receives the button as sender.
        if (OnSyncNow)
            OnSyncNow(SyncPanel->SyncNowButton);
    });
    connect(PreviewButton, &QPushButton::clicked, this, [this] { PreviewActionExecute(); });
    connect(OKButton, &QPushButton::clicked, this, [this] { OKActionExecute(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelActionExecute(); });
}

void TZorvellPrefsForm::LoadPreferences()
{
    // The saved settings, not the main calendar's possibly previewed state.
    const TZorvellSettings settings = TZorvellSettings::Load(SettingsFileName());
    // The preview now carries the saved calendar settings; EditedSettings reads them back from it
    // through CalendarSettingsOf.
    ApplyCalendarSettings(*PreviewCalendar, settings.Calendar);
    AlertStyleCBox->setCurrentIndex(int(settings.AlertStyle));
    AutoRunCBox->setChecked(IsAutoRunEnabled());
    // Read back from the preview after ApplyCalendarSettings. This setChecked is not blocked, so
    // its handler runs and reapplies the same value to the preview.
    WeekNumbersCBox->setChecked(PreviewCalendar->ShowWeekNumbers());
    // The applied font and week numbers can change the preview's preferred size.
    KeepPreviewWhole();
    LoadCalendarFiles();

    // Taken from the preview's events after the settings are applied, not from the check box.
    const bool eventsEnabled = PreviewCalendar->Events()->Enabled();
    {
        const QSignalBlocker quiet(EnableEventsCBox);
        EnableEventsCBox->setChecked(eventsEnabled);
    }
    // Set directly because the blocked check box does not run EnableEventsCBoxClick.
    EventGeneralPanel->SetEnabled(eventsEnabled);
    EventNotificationPanel->SetEnabled(eventsEnabled);
    ShowAlertCBox->setChecked(settings.ShowEventAlerts);
    DeletePastEventsCBox->setChecked(settings.DeletePastEvents);

    FillNoteColours();
    // Each list is refilled and selected from the preview's loaded values, e.g. a stored 7 selects
    // the seventh item.
    FillDayList(FirstDayOfWeekCBox, PreviewCalendar->FirstDayOfWeek());
    FillDayList(FirstWeekendDayCBox, PreviewCalendar->WeekendDay1());
    FillDayList(SecondWeekendDayCBox, PreviewCalendar->WeekendDay2());

    SyncPanel->Load(settings);
    {
        const QSignalBlocker quiet(FocusKeyEdit);
        FocusKeyEdit->setKeySequence(settings.FocusShortcut);
    }
    // Called once after the blocked change, so the status label matches the loaded key.
    ShowFocusKeyState();
    FillMonitorList(settings.Monitor);
    // The ranges come from the work area passed to the constructor; MonitorCBoxChange later
    // replaces them with the chosen monitor's.
    SetupPositionEdit(XPosSpinEdit, FWorkArea.Right, settings.Position.x());
    SetupPositionEdit(YPosSpinEdit, FWorkArea.Bottom, settings.Position.y());
    // The dialog opens on the General page even after an earlier visit left another page chosen.
    MainPageControl->setCurrentWidget(GenTabSheet);
}

void TZorvellPrefsForm::FillMonitorList(const QString& Saved)
{
    // Blocked so filling and selecting do not run MonitorCBoxChange.
    const QSignalBlocker quiet(MonitorCBox);
    const std::vector<TMonitor> monitors = ReadMonitors();
    // The first item stands for whichever monitor is the primary one (an empty name).
    for (std::size_t index = 0; index < monitors.size(); ++index) {
        const QString& name = monitors[index].Name;
        if (index == 0)
            MonitorCBox->addItem(tr("%1 (primary)").arg(name), QString());
        else
            MonitorCBox->addItem(name, name);
    }
    // A saved name equal to the first monitor's selects the primary item, whose data is empty, so
    // OK then stores an empty name.
    if (Saved.isEmpty() || (!monitors.empty() && Saved == monitors.front().Name)) {
        MonitorCBox->setCurrentIndex(0);
        return;
    }
    // A monitor that is unplugged now stays chosen, so OK does not forget it.
    if (MonitorCBox->findData(Saved) < 0)
        MonitorCBox->addItem(tr("%1 (not connected)").arg(Saved), Saved);
    // E.g. monitors "A" and "B" with "C" saved: items "A (primary)" with empty data, "B" and "C
    // (not connected)", and index 2 is selected.
    MonitorCBox->setCurrentIndex(MonitorCBox->findData(Saved));
}

QString TZorvellPrefsForm::SelectedMonitor() const
{
    // An empty string for the primary item, otherwise the monitor's name.
    return MonitorCBox->currentData().toString();
}

void TZorvellPrefsForm::MonitorCBoxChange()
{
    // The position fields count from the chosen monitor's corner, within its work area.
    const std::vector<TMonitor> monitors = ReadMonitors();
    // With no monitor read there is no work area to measure, so the ranges stay as they were.
    if (monitors.empty())
        return;
    const TRect workArea = RelativeWorkArea(monitors[ChooseMonitor(monitors, SelectedMonitor())]);
    // Keeps the current values, clamped to the new maximum by SetupPositionEdit.
    SetupPositionEdit(XPosSpinEdit, workArea.Right, XPosSpinEdit->Value());
    SetupPositionEdit(YPosSpinEdit, workArea.Bottom, YPosSpinEdit->Value());
}

void TZorvellPrefsForm::FillNoteColours()
{
    // Updates are off while the colours are added, so the combo redraws once.
    EventColourCombo->setUpdatesEnabled(false);
    for (const TNamedColour& colour : NoteColours)
        EventColourCombo->AddColour(tr(colour.Name), colour.Colour);
    EventColourCombo->setUpdatesEnabled(true);

    // A saved colour outside the list becomes the "Custom" item. Neither
    // selection fires OnChange, so the saved note text colour stays as loaded.
    const TColor saved = PreviewCalendar->Theme()->EventColour();
    if (EventColourCombo->IndexOfColour(saved) < 0)
        EventColourCombo->SetItemIndex(EventColourCombo->AddCustomColour(saved));
    else
        EventColourCombo->SetCurrentColour(saved);
}

void TZorvellPrefsForm::FillDayList(TAdvancedComboBox* List, Byte Day)
{
    List->setUpdatesEnabled(false);
    // Cleared first, so a reload does not add the week a second time.
    List->clear();
    const QLocale locale = QLocale::system();
    // Monday first, whatever the locale's own first day of the week.
    for (int weekday = 1; weekday <= 7; ++weekday)
        List->addItem(locale.dayName(weekday, QLocale::LongFormat));
    List->setUpdatesEnabled(true);
    // Day 1 is Monday at index 0 and 7 is Sunday at index 6; a stored 0 or 8 leaves no item
    // selected.
    List->SetItemIndex(Day >= 1 && Day <= 7 ? Day - 1 : -1);
}

void TZorvellPrefsForm::SetupPositionEdit(TXSpinEdit* Edit, int Max, int Value)
{
    Edit->SetMinValue(-1);
    // The range is set before the value, so the clamped value always fits it.
    Edit->SetMaxValue(Max);
    // E.g. a stored x of 2000 with a Max of 1919 shows as 1919; anything below -1 shows as -1.
    Edit->SetValue(KeepInRange(Value, -1, Max));
}

void TZorvellPrefsForm::PreviewCalendarMouseDown(TCustomSimpleCalendar*, Qt::MouseButton, int X,
                                                 int Y)
{
    // The area under the pointer; a click on no area does nothing in ChangeAreaColour.
    ChangeAreaColour(PreviewCalendar->GetAreaAt(X, Y));
}

void TZorvellPrefsForm::PreviewCalendarContextMenu(TCustomSimpleCalendar*, QPoint ScreenPos)
{
    // The keyboard's way to the areas a click picks: the menu key lists them.
    QMenu areas(this);
    for (const Byte area :
         {AreaHeader, AreaDayNames, AreaToday, AreaDay, AreaInactiveDay, AreaWeekend})
        areas.addAction(AreaCaption(area))->setData(area);
    // Opened by a key: its first item is chosen, so a screen reader has one to read.
    areas.setActiveAction(areas.actions().constFirst());
    // exec returns null when the menu is dismissed, and then nothing changes.
    if (const QAction* chosen = areas.exec(ScreenPos))
        ChangeAreaColour(Byte(chosen->data().toInt()));
}

void TZorvellPrefsForm::ChangeAreaColour(Byte Area)
{
    if (Area == AreaNone)
        return;
    TSimpleCalendarTheme& theme = *PreviewCalendar->Theme();
    const TAreaColour target = AreaColourOf(Area);
    // The chooser opens on the area's current colour; an empty result means it was cancelled.
    const std::optional<TColor> chosen = ChooseColour(this, (theme.*target.Get)());
    if (!chosen)
        return;
    (theme.*target.Set)(*chosen);
    // Today's text colour follows its new background so the number stays readable.
    if (Area == AreaToday)
        theme.SetTodayFontColour(ContrastFontColour(theme.TodayColour()));
}

void TZorvellPrefsForm::PreviewCalendarMouseMove(TCustomSimpleCalendar*, int X, int Y)
{
    CalAreaLabel->setText(AreaCaption(PreviewCalendar->GetAreaAt(X, Y)));
}

void TZorvellPrefsForm::PreviewCalendarMouseLeave(TCustomSimpleCalendar*)
{
    CalAreaLabel->clear();
}

void TZorvellPrefsForm::FirstDayOfWeekCBoxChange(QObject*)
{
    // The reverse of FillDayList: index 0 gives 1 (Monday), and an unselected list gives 0.
    PreviewCalendar->SetFirstDayOfWeek(Byte(FirstDayOfWeekCBox->ItemIndex() + 1));
}

void TZorvellPrefsForm::FirstWeekendDayCBoxChange(QObject*)
{
    PreviewCalendar->SetWeekendDay1(Byte(FirstWeekendDayCBox->ItemIndex() + 1));
}

void TZorvellPrefsForm::SecondWeekendDayCBoxChange(QObject*)
{
    PreviewCalendar->SetWeekendDay2(Byte(SecondWeekendDayCBox->ItemIndex() + 1));
}

void TZorvellPrefsForm::EnableEventsCBoxClick()
{
    // Only the preview changes; nothing is saved until OK.
    PreviewCalendar->Events()->SetEnabled(EnableEventsCBox->isChecked());
    // The options below stay as they are while greyed out, and OK still saves them.
    EventGeneralPanel->SetEnabled(PreviewCalendar->Events()->Enabled());
    EventNotificationPanel->SetEnabled(PreviewCalendar->Events()->Enabled());
}

void TZorvellPrefsForm::WeekNumbersCBoxClick()
{
    // Week numbers widen the preview, so its minimum is recalculated right after.
    PreviewCalendar->SetShowWeekNumbers(WeekNumbersCBox->isChecked());
    KeepPreviewWhole();
}

void TZorvellPrefsForm::FocusKeyChanged()
{
    // A second key typed soon after the first would make a sequence, which no display
    // server grabs; setting the first alone also ends the recording.
    const QKeySequence typed = FocusKeyEdit->keySequence();
    if (typed.count() > 1) {
        // E.g. Ctrl+K followed by Ctrl+L keeps only Ctrl+K.
        FocusKeyEdit->setKeySequence(QKeySequence(typed[0]));
        return;
    }
    ShowFocusKeyState();
}

void TZorvellPrefsForm::ShowFocusKeyState()
{
    const QKeySequence key = FocusKeyEdit->keySequence();
    // The key's name as the platform shows it, put into the messages below.
    const QString name = key.toString(QKeySequence::NativeText);
    QString text;
    TGlobalShortcut* shortcut = TGlobalShortcut::Instance();
    // No shortcut service: the message points to the desktop's own key settings instead.
    if (!shortcut) {
        text = tr("This desktop lets no program take a key: bind \"zorvell --focus\" to a key "
                  "in its keyboard settings instead.");
    } else {
        // The service probes the key without keeping it; each state picks its message.
        switch (shortcut->Probe(key)) {
        case TGlobalShortcut::TState::Off:
            text = tr("Press a key with Ctrl, Alt or Meta here to reach the calendar from any "
                      "program.");
            break;
        case TGlobalShortcut::TState::Ready:
            text = tr("%1 gives the calendar the keyboard from any program.").arg(name);
            break;
        case TGlobalShortcut::TState::Taken:
            text = tr("Another program already uses %1: choose another key.").arg(name);
            break;
        case TGlobalShortcut::TState::NoSuchKey:
            text = tr("No key of this keyboard types %1.").arg(name);
            break;
        case TGlobalShortcut::TState::TypingKey:
            text = tr("%1 is typed in every program: add Ctrl, Alt or Meta.").arg(name);
            break;
        }
    }
    // The same text goes to the label and to the field's accessible description.
    FocusKeyStateLabel->setText(text);
    // Read with the chooser's field as it takes the focus.
    if (auto* field = FocusKeyEdit->findChild<QLineEdit*>())
        field->setAccessibleDescription(text);
}

void TZorvellPrefsForm::KeepPreviewWhole()
{
    // The preview is never squeezed below its own size, also at a larger font
    // or with the week numbers beside it.
    PreviewCalendar->setMinimumSize(PreviewCalendar->PreferredWidth(),
                                    PreviewCalendar->PreferredHeight());
}

void TZorvellPrefsForm::EventColourComboChange(QObject*)
{
    // Runs only on a user's change: FillNoteColours' selection does not fire it.
    TSimpleCalendarTheme& theme = *PreviewCalendar->Theme();
    theme.SetEventColour(EventColourCombo->CurrentColour());
    // Note text is given a colour contrasting with the new note colour.
    theme.SetEventFontColour(ContrastFontColour(theme.EventColour()));
}

void TZorvellPrefsForm::EventColourComboAddCustom(QObject*, TColor AColor, int& AIndex)
{
    // A picked colour already in the list selects that item instead of a "Custom" one.
    const int index = EventColourCombo->IndexOfColour(AColor);
    // When the colour is not found AIndex stays as the combo passed it.
    if (index >= 0)
        AIndex = index;
}

void TZorvellPrefsForm::OKActionExecute()
{
    // An unusable sync address keeps the dialog open on it, with everything as edited.
    if (const QString problem = TSyncAccountPanel::UrlProblem(SyncPanel->UrlEdit->text());
        !problem.isEmpty()) {
        MainPageControl->setCurrentWidget(SyncTabSheet);
        SyncPanel->UrlEdit->setFocus();
        ShowErrorBox(QCoreApplication::applicationName(), problem, this);
        return;
    }
    // The dialog closes even when saving fails, as its OK result is already given.
    const auto closeDialog = qScopeGuard([this] { accept(); });
    try {
        // Saved first; if it throws, the password, autorun and SettingsChanged steps below are
        // skipped.
        EditedSettings().Save(SettingsFileName());
        SyncPanel->StorePassword();
        SetAutoRun(AutoRunCBox->isChecked());
        // Set only when every step succeeded; a Preview earlier may already have set it.
        SettingsChanged = true;
    } catch (const std::exception& Error) {
        ShowErrorBox(QCoreApplication::applicationName(), QString::fromUtf8(Error.what()), this);
    }
}

TZorvellSettings TZorvellPrefsForm::EditedSettings() const
{
    // Fields not set here, and not filled by SyncPanel, keep the values a fresh TZorvellSettings
    // starts with.
    TZorvellSettings settings;
    // Position counts from the chosen monitor's corner, as the spin edits show it.
    settings.Position = QPoint(XPosSpinEdit->Value(), YPosSpinEdit->Value());
    settings.ShowEventAlerts = ShowAlertCBox->isChecked();
    settings.DeletePastEvents = DeletePastEventsCBox->isChecked();
    settings.Calendar = CalendarSettingsOf(*PreviewCalendar);
    settings.Monitor = SelectedMonitor();
    settings.AlertStyle = TAlertStyle(AlertStyleCBox->currentIndex());
    settings.FocusShortcut = FocusKeyEdit->keySequence();
    SyncPanel->SaveInto(settings);
    return settings;
}

void TZorvellPrefsForm::SetSyncStatus(const QString& LastSync, const QString& Outcome)
{
    SyncPanel->SetStatus(LastSync, Outcome);
}

void TZorvellPrefsForm::CancelActionExecute()
{
    // Rejects without undoing a Preview: SettingsChanged stays true if one was shown.
    reject();
}

void TZorvellPrefsForm::PreviewActionExecute()
{
    // Marks that the owner shows unsaved settings, even if Cancel follows.
    SettingsChanged = true;
    emit PreviewRequested(EditedSettings());
}

void TZorvellPrefsForm::FitAroundPreview()
{
    // Everything shows when the screen has room for it; on a small screen, or at a
    // large scale, the pages scroll rather than the buttons leaving the screen.
    const QSize room = ScreenRoom();
    // Worked example: unscrolled 400×620 against a room of 1360×700 stays 400×620, and a preview
    // preferring 200×180 asks for 370×500, so the dialog is resized to 400×620.
    QSize unscrolled = UnscrolledMinimum().expandedTo(MinimumSize);
    // Room for the scroll bar of pages that will scroll down, so they need not scroll across.
    if (unscrolled.height() > room.height())
        unscrolled.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The minimum may fall below MinimumSize on a small screen, since the room bounds it last.
    setMinimumSize(minimumSizeHint().expandedTo(MinimumSize).boundedTo(room));
    // The preview's wish, at least the unscrolled minimum, at most the screen's room.
    resize(QSize(PreviewCalendar->PreferredWidth() + ExtraWidth,
                 PreviewCalendar->PreferredHeight() + ExtraHeight)
               .expandedTo(unscrolled)
               .boundedTo(room));
}

QSize TZorvellPrefsForm::UnscrolledMinimum()
{
    // With each page held at its content's minimum, the dialog's minimum hint is the size at which
    // no page scrolls.
    for (QScrollArea* page : {GenTabSheet, EventsTabSheet, SyncTabSheet})
        page->setMinimumSize(page->widget()->minimumSizeHint());
    const QSize unscrolled = minimumSizeHint();
    // Reset to zero afterwards, or the pages could never shrink and scroll.
    for (QScrollArea* page : {GenTabSheet, EventsTabSheet, SyncTabSheet})
        page->setMinimumSize(0, 0);
    return unscrolled;
}

QSize TZorvellPrefsForm::ScreenRoom() const
{
    // Centred on the primary screen, as CentreOnDesktop places it. The window manager's
    // frame is unknown before the first show: a title bar and thin borders stand in.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen the room is unbounded, so the boundedTo calls do not limit the size.
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    // E.g. an available area of 1920×1040 with a 2-pixel frame and a 24-pixel title bar leaves
    // 1916×1012.
    return screen->availableGeometry().size() - QSize(2 * border, title + 2 * border);
}

void TZorvellPrefsForm::showEvent(QShowEvent* Event)
{
    // Sized on the first show only, so a size the user chose stays on later shows.
    if (!FSized) {
        FSized = true;
        FitAroundPreview();
    }
    // Centred on every show, after any sizing, so the centre uses the final size.
    CentreOnDesktop(*this);
    QDialog::showEvent(Event);
}
