#pragma once

#include "controls/ZorvellBaseFrm.h"
#include "core/SimpleCalDates.h"
#include "core/ZorvellGlobal.h"
#include "core/ZorvellSettings.h"
#include "platform/WorkArea.h"

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <memory>

class QAction;
class QMenu;
class QScreen;
class QSystemTrayIcon;
class QTimer;
class TDesktopNotifications;
class TGlobalShortcut;
class TCustomSimpleCalendar;
class TSimpleCalendar;
class TNoteDraftFile;
class TNoteSyncKeeper;
struct TSyncStatus;
class TWallpaper;
class TZorvellEventAlertForm;
class TZorvellEventForm;
class TZorvellPrefsForm;

// The calendar on the desktop: a borderless window that holds nothing but
// MainCalendar, with the wallpaper behind it. It places itself in the work area,
// follows the date, carries the tray icon with its menu and opens the dialogs.
class TTolvaneZorvellMainForm : public TZorvellBaseForm
{
    Q_OBJECT

public:
    // Loads the settings and opens the notes file; a file that cannot be read throws.
    explicit TTolvaneZorvellMainForm(QWidget* Owner = nullptr);
    ~TTolvaneZorvellMainForm() override;

    TSimpleCalendar* MainCalendar;
    QTimer* RefreshTimer;
    QMenu* ZorvellPopupMenu;
    QAction* PrefsAction;
    QAction* AboutAction;
    QAction* ImportICalendarAction;
    QAction* ExportICalendarAction;
    QAction* CloseAction;

    // The work area last seen on the calendar's monitor, counted from the monitor's
    // top-left corner as positions are; the Preferences dialog reads it too.
    const TRect& WorkArea() const { return FWorkArea; }
    // The settings in force: the saved ones, or those Preferences' Preview shows.
    const TZorvellSettings& Settings() const { return FSettings; }
    // Puts Settings on the calendar and the window: its look, its monitor and its place.
    // The one place settings take effect; past notes are purged only by their caller.
    void ApplySettings(const TZorvellSettings& Settings);
    // Preferences, its Preview wired to ApplySettings; PrefsActionExecute runs it.
    std::unique_ptr<TZorvellPrefsForm> CreatePrefsForm();
    TDesktopNotifications* Notifications() const { return FNotifications; }
    // The notes' sync: none until the first map, and none while no account is set.
    TNoteSyncKeeper* NoteSync() const { return FNoteSync; }
    // Made on first use, which is after the first show: making it asks the session bus
    // whether a tray of that kind is there, which the first map need not wait for.
    QSystemTrayIcon* TrayIcon();

    // Opens the tray icon's menu at Position (screen coordinates); a right press on
    // the calendar's caption row does so, for desktops without a tray.
    void ShowCaptionMenu(QPoint Position);
    // Gives the calendar the keyboard focus (zorvell --focus).
    void FocusCalendar();

    void PlaceWindow(QPoint Position);
    void WorkAreaChanged(const TRect& Area);
    void TrimWorkingSet();
    void PurgePastEvents();
    void ShowTodayAlert();
    void OpenEventEditor(Word Year, Word Month, Word Day);
    // Saves the text an editor typed over Base, merged with a change the note had since,
    // and makes the text the base of the editor's next save.
    bool EventEditorSave(Word Year, Word Month, Word Day, QString& Base, const QString& Text);
    void DialogDestroy(QObject* Sender);
    // Saves what is open through the note editor's own save and retries a save that
    // failed before. False, with the error shown, when something could not be saved.
    bool SaveOpenWork();

    void RefreshTimerTimer();
    void MainCalendarDateClick(TCustomSimpleCalendar* Sender, Word Year, Word Month, Word Day);
    void PrefsActionExecute();
    void AboutActionExecute();
    void CloseActionExecute();

protected:
    void DoShow() override;
    void AfterShow() override;
    void paintEvent(QPaintEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    // The window manager's close, like the menu's, saves first and ends the program.
    void closeEvent(QCloseEvent* Event) override;

private:
    void CreateCalendar();
    void CreateMenu();
    QSystemTrayIcon* CreateTrayIcon();
    void FollowScreen(QScreen* Screen);
    void ScreenAreaChanged();
    TMonitor CalendarMonitor() const;
    // ApplySettings without the placing, which must wait for the first show.
    void UseSettings(const TZorvellSettings& Settings);
    // Takes the configured monitor's corner and work area.
    void UseConfiguredMonitor();
    // Grabs the settings' key that gives the calendar the focus, letting go of the last.
    void UseFocusShortcut();
    void ShowDateOfToday();
    void OpenEditor(Word Year, Word Month, Word Day, const QString& Text, const QString& Stored);
    void EditorDestroyed(TZorvellEventForm* Editor);
    TNoteDraftFile DraftFile() const;
    void RestoreDrafts();
    void RestoreNextDraft();
    void ShowNotesNotice(const QString& Message);
    // Starts, follows or ends the notes' sync as the settings' account says.
    void FollowSyncAccount();
    void ShowSyncStatus(const TSyncStatus& Status);
    // The calendar files of the settings, and the sync's file of the server's other events.
    void ShowCalendarFiles();

    QSystemTrayIcon* FTrayIcon = nullptr;
    TWallpaper* FWallpaper;
    TRect FWorkArea;
    // The top-left corner of the calendar's monitor on the virtual desktop.
    QPoint FMonitorOrigin;
    TZorvellSettings FSettings;
    QPointer<TZorvellEventAlertForm> FTodayAlert;
    // Set while the window is destroyed: an editor that goes with it keeps its draft.
    bool FDestroying = false;
    TDesktopNotifications* FNotifications;
    // Drafts left by copies that ended without a word, restored one editor at a time.
    QStringList FDraftsToRestore;
    // Made only when an account is set, and not before the first map.
    TNoteSyncKeeper* FNoteSync = nullptr;
    // Preferences while open, which shows the sync's status.
    QPointer<TZorvellPrefsForm> FOpenPrefs;
    bool FSyncMayStart = false;
    // The key that gives the calendar the focus; none asked for until the settings name one.
    QPointer<TGlobalShortcut> FFocusShortcut;
    // The sync's fault last told, so that one that lasts is told once.
    QString FToldSyncFault;
};
