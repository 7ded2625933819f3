#pragma once

#include "controls/NotifyEvent.h"
#include "core/Colours.h"
#include "core/MonitorPlacement.h"
#include "core/SimpleCalDates.h"
#include "core/ZorvellSettings.h"

#include <QDialog>
#include <QPoint>

class QCheckBox;
class QComboBox;
class QKeySequenceEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QWidget;
class TAdvancedComboBox;
class TColourComboSel;
class TCustomSimpleCalendar;
class TSimpleCalendar;
class TSyncAccountPanel;
class TXPanel;
class TXSpinEdit;

// The Preferences dialog. Everything is edited on a preview calendar of its
// own: a click on an area of the preview picks that area's colour. Preview
// asks for the edited settings to be shown on the desktop calendar without saving;
// OK saves the settings and the start at login; Cancel, Escape and the close box
// save nothing. SettingsChanged tells the main window to reload the saved settings
// afterwards.
class TZorvellPrefsForm : public QDialog
{
    Q_OBJECT
public:
    // Loads the saved settings into the preview; a settings file that cannot be
    // read throws, and the dialog does not open.
    // WorkArea bounds the position fields; the calendar's own monitor's usable area.
    // MainCalendar gives the preview its date and font.
    TZorvellPrefsForm(QWidget* Owner, const TRect& WorkArea, const TSimpleCalendar* MainCalendar);
    ~TZorvellPrefsForm() override;

    // Set by OK and by Preview; never reset.
    bool SettingsChanged = false;

    // Told when the dialog is destroyed.
    TNotifyEvent OnDestroy;
    // "Sync now" was pressed: the saved account is to be synced at once.
    TNotifyEvent OnSyncNow;

    // When the last sync ran and how it ended, as the sync tells them; an empty LastSync
    // means there has been none.
    void SetSyncStatus(const QString& LastSync, const QString& Outcome);

    // The settings as the dialog's controls and preview show them now.
    TZorvellSettings EditedSettings() const;

signals:
    // Preview asks for Settings to be shown on the desktop calendar without saving them;
    // the reload after the dialog closes puts the saved ones back.
    void PreviewRequested(const TZorvellSettings& Settings);

public:
    // The caption shown under the preview while the pointer is over Area.
    static QString AreaCaption(Byte Area);

    QTabWidget* MainPageControl;
    // The pages scroll when the dialog is held smaller than they need by a small screen.
    QScrollArea* GenTabSheet;
    QScrollArea* EventsTabSheet;
    QScrollArea* SyncTabSheet;
    TXPanel* ColourPanel;
    QLabel* CalColrLabel;
    TXPanel* CalPanel;
    TSimpleCalendar* PreviewCalendar;
    QLabel* CalAreaLabel;
    TXPanel* PositionPanel;
    TXSpinEdit* XPosSpinEdit;
    TXSpinEdit* YPosSpinEdit;
    // The calendar's monitor, the primary one first; its positions count from that
    // monitor's corner.
    QComboBox* MonitorCBox;
    TXPanel* DaysPanel;
    TAdvancedComboBox* FirstDayOfWeekCBox;
    TAdvancedComboBox* FirstWeekendDayCBox;
    TAdvancedComboBox* SecondWeekendDayCBox;
    TXPanel* AutoRunPanel;
    QCheckBox* AutoRunCBox;
    QCheckBox* WeekNumbersCBox;
    // The key that gives the calendar the focus from any program, and what the display
    // server says of it.
    TXPanel* FocusKeyPanel;
    QKeySequenceEdit* FocusKeyEdit;
    QPushButton* ClearFocusKeyButton;
    QLabel* FocusKeyStateLabel;
    TXPanel* EnableEventsPanel;
    QCheckBox* EnableEventsCBox;
    TXPanel* EventGeneralPanel;
    QLabel* EventColourLabel;
    TColourComboSel* EventColourCombo;
    TXPanel* EventNotificationPanel;
    QCheckBox* ShowAlertCBox;
    QCheckBox* DeletePastEventsCBox;
    QComboBox* AlertStyleCBox;
    TXPanel* CalendarFilesPanel;
    QListWidget* CalendarFilesList;
    QPushButton* AddCalendarFileButton;
    QPushButton* AddCalendarFolderButton;
    QPushButton* AddCalendarAddressButton;
    QPushButton* RemoveCalendarFileButton;
    // The colour and display name of the one calendar selected in the list.
    QPushButton* CalendarColourButton;
    QLineEdit* CalendarNameEdit;
    TSyncAccountPanel* SyncPanel;
    TXPanel* ButtonPanel;
    QPushButton* PreviewButton;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    void PreviewCalendarMouseDown(TCustomSimpleCalendar* Sender, Qt::MouseButton Button, int X,
                                  int Y);
    void PreviewCalendarMouseMove(TCustomSimpleCalendar* Sender, int X, int Y);
    void PreviewCalendarMouseLeave(TCustomSimpleCalendar* Sender);
    void PreviewCalendarContextMenu(TCustomSimpleCalendar* Sender, QPoint ScreenPos);
    void FirstDayOfWeekCBoxChange(QObject* Sender);
    void FirstWeekendDayCBoxChange(QObject* Sender);
    void SecondWeekendDayCBoxChange(QObject* Sender);
    void EnableEventsCBoxClick();
    void WeekNumbersCBoxClick();
    void AddCalendarFileClick();
    void AddCalendarFolderClick();
    void AddCalendarAddressClick();
    // Adds the files, folders or addresses not in the list yet; the preview shows their
    // days at once.
    void AddCalendarFiles(const QStringList& Files);
    // Adds Address when a feed may be fetched from it, else says why not in a box.
    bool AddCalendarAddress(const QString& Address);
    void RemoveCalendarFileClick();
    void CalendarColourClick();
    void EventColourComboChange(QObject* Sender);
    void EventColourComboAddCustom(QObject* Sender, TColor AColor, int& AIndex);
    void OKActionExecute();
    void CancelActionExecute();
    void PreviewActionExecute();

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void BuildForm();
    QScrollArea* BuildGeneralPage();
    QScrollArea* BuildEventsPage();
    QScrollArea* BuildSyncPage();
    // One function per panel of the General and Events pages; each returns the panel it
    // made.
    TXPanel* BuildColourPanel(QWidget* Page);
    TXPanel* BuildPositionPanel(QWidget* Parent);
    TXPanel* BuildDaysPanel(QWidget* Page);
    TXPanel* BuildAutoRunPanel(QWidget* Page);
    TXPanel* BuildFocusKeyPanel(QWidget* Page);
    TXPanel* BuildEnableEventsPanel(QWidget* Page);
    TXPanel* BuildEventGeneralPanel(QWidget* Page);
    TXPanel* BuildEventNotificationPanel(QWidget* Page);
    TXPanel* BuildCalendarFilesPanel(QWidget* Page);
    void BuildButtonPanel();
    void ConnectHandlers();
    void LoadPreferences();
    void FillNoteColours();
    void FillDayList(TAdvancedComboBox* List, Byte Day);
    void SetupPositionEdit(TXSpinEdit* Edit, int Max, int Value);
    void FillMonitorList(const QString& Saved);
    void MonitorCBoxChange();
    QString SelectedMonitor() const;
    void FitAroundPreview();
    // The dialog's smallest size with neither page scrolling.
    QSize UnscrolledMinimum();
    // The largest size the dialog may take on its screen, room for the window frame kept.
    QSize ScreenRoom() const;
    // Asks for a new colour of the preview's area (as a click on it does).
    void ChangeAreaColour(Byte Area);
    void KeepPreviewWhole();
    void CalendarFilesChanged();
    // Keeps the first key of what was typed, and tells whether it can be had.
    void FocusKeyChanged();
    void ShowFocusKeyState();
    // The calendar parts of ConnectHandlers and LoadPreferences (ZorvellPrefsFrmCalendars.cpp).
    void ConnectCalendarFilesHandlers();
    void LoadCalendarFiles();
    // The entry selected alone in the list; empty when none or several are.
    QString SelectedCalendar() const;
    void ShowSelectedLook();
    void SetSelectedLook(const TCalendarLook& Look);

    TRect FWorkArea;
    const TSimpleCalendar* FMainCalendar;
    bool FSized = false;
};
