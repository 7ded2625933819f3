#pragma once

#include "app/ZorvellBaseFrm.h"
#include "calendar/SimpleCalDates.h"
#include "platform/WorkArea.h"
#include "settings/ZorvellGlobal.h"

#include <QPoint>

class QAction;
class QMenu;
class QScreen;
class QSystemTrayIcon;
class QTimer;
class TDesktopNotifications;
class TCustomSimpleCalendar;
class TSimpleCalendar;
class TWallpaper;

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

    // The desktop work area last seen; the Preferences dialog reads it too.
    const TRect& WorkArea() const { return FWorkArea; }
    // The configured position; a negative coordinate stands for the default place.
    QPoint Position() const { return FPosition; }
    bool ShowEventAlerts() const { return FShowEventAlerts; }
    bool DeletePastEvents() const { return FDeletePastEvents; }
    TAlertStyle AlertStyle() const { return FAlertStyle; }
    TDesktopNotifications* Notifications() const { return FNotifications; }
    QSystemTrayIcon* TrayIcon() const { return FTrayIcon; }

    void PlaceWindow(QPoint Position);
    void WorkAreaChanged(const TRect& Area);
    void TrimWorkingSet();
    void PurgePastEvents();
    void ShowTodayAlert();
    void OpenEventEditor(Word Year, Word Month, Word Day);
    bool EventEditorSave(QObject* Sender, Word Year, Word Month, Word Day, const QString& Text);
    void DialogDestroy(QObject* Sender);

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

private:
    void CreateCalendar();
    void CreateMenu();
    void CreateTrayIcon();
    void FollowScreen(QScreen* Screen);
    void ScreenAreaChanged();
    void ShowDateOfToday();

    QSystemTrayIcon* FTrayIcon;
    TWallpaper* FWallpaper;
    TRect FWorkArea;
    QPoint FPosition{-1, -1};
    bool FShowEventAlerts = false;
    bool FDeletePastEvents = false;
    TAlertStyle FAlertStyle = TAlertStyle::Box;
    TDesktopNotifications* FNotifications;
};
