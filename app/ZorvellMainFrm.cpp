#include "app/ZorvellMainFrm.h"

#include "app/ApplicationIcon.h"
#include "app/ICalendarCommands.h"
#include "app/InstanceCommands.h"
#include "app/NoteDraftKeeper.h"
#include "app/NoteSyncKeeper.h"
#include "app/StartupTrace.h"
#include "app/SyncModule.h"
#include "calendar/CalendarSettings.h"
#include "calendar/SimpleCal.h"
#include "controls/FocusReturn.h"
#include "controls/MessageBoxes.h"
#include "core/CalendarMetricsCache.h"
#include "core/FileWatch.h"
#include "core/NoteDraft.h"
#include "core/TolvaneGenUtils.h"
#include "core/ZorvellGlobal.h"
#include "dialogs/DialogLook.h"
#include "dialogs/ZorvellAboutFrm.h"
#include "dialogs/ZorvellEventAlertFrm.h"
#include "dialogs/ZorvellEventFrm.h"
#include "dialogs/ZorvellPrefsFrm.h"
#include "dialogs/ZorvellPrefsFrmSync.h"
#include "platform/DesktopNotifications.h"
#include "platform/DesktopWindow.h"
#include "platform/GlobalShortcut.h"
#include "platform/RootWatcher.h"
#include "platform/TrayHost.h"
#include "platform/Wallpaper.h"
#include "platform/WindowActivation.h"
#include "platform/WorkingSet.h"
#include "platform/XcbSupport.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QUrl>
#include <exception>
#include <memory>
#include <optional>

namespace {

constexpr int RefreshInterval = 30000;
// Where the window stands when nothing places it (debug mode).
constexpr QPoint DesignPosition(649, 244);

} // namespace

TTolvaneZorvellMainForm::TTolvaneZorvellMainForm(QWidget* Owner) : TZorvellBaseForm(Owner)
{
    SetAfterShowWhenExposed(true);
    DesktopWindow().SetWindowClass("zorvell", "TTolvaneZorvellMainForm");
    setWindowTitle(QStringLiteral("Zorvell"));
    QFont FormFont = font();
    FormFont.setPixelSize(10);
    setFont(FormFont);
    move(DesignPosition);

    CreateCalendar();
    TraceStartup("calendar built");
    RefreshTimer = new QTimer(this);
    RefreshTimer->setInterval(RefreshInterval);
    connect(RefreshTimer, &QTimer::timeout, this, &TTolvaneZorvellMainForm::RefreshTimerTimer);
    RefreshTimer->start();
    CreateMenu();
    TraceStartup("menu");
    FWallpaper = new TWallpaper(this);
    // The calendar stands at the window's origin, so its coordinates are the window's.
    MainCalendar->OnPaintBeneath = [this](TCustomSimpleCalendar*, QPainter& Canvas,
                                          const QRect& Area) {
        FWallpaper->PaintOpaqueBeneath(Canvas, Area);
    };
    // The calendar, not the note editor, gives way to other desktop windows and takes
    // the desktop type back; a window manager may put it anywhere when it maps it again.
    DesktopWindow().FollowOtherDesktopWindows();
    connect(&DesktopWindow(), &TDesktopWindow::LayerChanged, this,
            [this] { PlaceWindow(FSettings.Position); });

    FNotifications = new TDesktopNotifications(this);
    FNotifications->OnOpen = [this] {
        OpenEventEditor(MainCalendar->TodayYear(), MainCalendar->TodayMonth(),
                        MainCalendar->TodayDay());
    };

    // A calendar file that cannot be read is told once, then left out.
    MainCalendar->ReadOnlyCalendars()->OnBrokenFile = [this](const QString& Message) {
        // Told after the paint that read the file, not inside it.
        QTimer::singleShot(0, this,
                           [this, Message] { ShowErrorBox(tr("Calendar files"), Message, this); });
    };
    UseSettings(TZorvellSettings::Load(SettingsFileName()));
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &TTolvaneZorvellMainForm::FollowScreen);
    // Queued: a screen leaves the list of screens only after these signals.
    for (auto Signal : {&QGuiApplication::screenRemoved, &QGuiApplication::primaryScreenChanged})
        connect(qGuiApp, Signal, this, &TTolvaneZorvellMainForm::ScreenAreaChanged,
                Qt::QueuedConnection);
    for (QScreen* Screen : QGuiApplication::screens())
        FollowScreen(Screen);
    // Without _NET_WORKAREA (awesome), docks come and go through the client list alone.
    if (TRootWatcher* Watcher = TRootWatcher::Instance())
        connect(Watcher, &TRootWatcher::ClientListChanged, this,
                &TTolvaneZorvellMainForm::ScreenAreaChanged);
    ShowDateOfToday();
    MainCalendar->Events()->SetFileName(EventsFileName());
    MainCalendar->Events()->OnNotice = [this](TSimpleCalendarEvents*, const QString& Message) {
        ShowNotesNotice(Message);
    };
    // Every change of the notes, whoever made it, is for the sync to send.
    MainCalendar->Events()->OnChange =
        [this, Repaint = MainCalendar->Events()->OnChange](TSimpleCalendarEvents* Sender) {
            if (Repaint)
                Repaint(Sender);
            if (FNoteSync)
                FNoteSync->NotesChanged();
        };
    auto* NotesWatch = new TFileWatch(this);
    connect(NotesWatch, &TFileWatch::Changed, this, [this] { MainCalendar->Events()->Refresh(); });
    NotesWatch->SetFileName(EventsFileName());
    TraceStartup("settings and notes read");
}

TTolvaneZorvellMainForm::~TTolvaneZorvellMainForm()
{
    // An open note editor reports its destruction to this window, so it must go
    // while the window is still whole.
    FDestroying = true;
    delete FTodayAlert;
    qDeleteAll(findChildren<TZorvellEventForm*>(Qt::FindDirectChildrenOnly));
}

void TTolvaneZorvellMainForm::CreateCalendar()
{
    MainCalendar = new TSimpleCalendar(this);
    MainCalendar->move(0, 0);
    MainCalendar->BeginUpdate();
    MainCalendar->SetAutoSize(true);
    MainCalendar->SetDayCursor(Qt::PointingHandCursor);
    TSimpleCalendarTheme* Theme = MainCalendar->Theme();
    Theme->SetHeaderFontColour(clWhite);
    Theme->SetDayNameColour(clWhite);
    Theme->SetDayColour(clBlack);
    Theme->SetWeekendColour(clTeal);
    Theme->SetEventColour(clRed);
    Theme->SetEventFontColour(clBlack);
    Theme->SetTodayColour(clGreen);
    Theme->SetTodayFontColour(clWhite);
    Theme->SetInactiveDayColour(clSilver);
    MainCalendar->Events()->SetEnabled(false);
    MainCalendar->Events()->SetShowHints(false);
    MainCalendar->SetDoubleBuffered(false);
    MainCalendar->SetFirstDayOfWeek(1);
    MainCalendar->SetWeekendDay1(6);
    MainCalendar->SetWeekendDay2(7);
    MainCalendar->SetShowToday(true);
    MainCalendar->SetBorder(2);
    MainCalendar->SetShowOtherMonths(true);
    MainCalendar->EndUpdate();
    MainCalendar->OnDateClick = [this](TCustomSimpleCalendar* Sender, Word Year, Word Month,
                                       Word Day) {
        MainCalendarDateClick(Sender, Year, Month, Day);
    };
    // The keyboard's way to the menu the tray icon opens.
    MainCalendar->OnContextMenu = [this](TCustomSimpleCalendar*, QPoint ScreenPos) {
        ZorvellPopupMenu->popup(ScreenPos);
        // Opened by a key: its first item is chosen, so a screen reader has one to read.
        ZorvellPopupMenu->setActiveAction(ZorvellPopupMenu->actions().constFirst());
    };
    // The window takes exactly the calendar's size.
    MainCalendar->installEventFilter(this);
    resize(MainCalendar->size());
}

void TTolvaneZorvellMainForm::CreateMenu()
{
    PrefsAction = new QAction(tr("&Preferences"), this);
    connect(PrefsAction, &QAction::triggered, this, &TTolvaneZorvellMainForm::PrefsActionExecute);
    CloseAction = new QAction(tr("&Close Zorvell"), this);
    connect(CloseAction, &QAction::triggered, this, &TTolvaneZorvellMainForm::CloseActionExecute);
    AboutAction = new QAction(tr("&About..."), this);
    connect(AboutAction, &QAction::triggered, this, &TTolvaneZorvellMainForm::AboutActionExecute);

    ZorvellPopupMenu = new QMenu(this);
    ZorvellPopupMenu->addAction(PrefsAction);
    ZorvellPopupMenu->setDefaultAction(PrefsAction);
    ZorvellPopupMenu->addAction(AboutAction);
    ZorvellPopupMenu->addSeparator();
    ImportICalendarAction = ZorvellPopupMenu->addAction(tr("&Import iCalendar..."), this, [this] {
        ImportICalendarFromMenu(this, *MainCalendar->Events());
    });
    ExportICalendarAction = ZorvellPopupMenu->addAction(tr("&Export iCalendar..."), this, [this] {
        ExportICalendarFromMenu(this, *MainCalendar->Events());
    });
    ZorvellPopupMenu->addSeparator();
    ZorvellPopupMenu->addAction(CloseAction);
    TFocusReturn::AfterMenu(*ZorvellPopupMenu, *MainCalendar);
}

QSystemTrayIcon* TTolvaneZorvellMainForm::TrayIcon()
{
    return FTrayIcon ? FTrayIcon : CreateTrayIcon();
}

QSystemTrayIcon* TTolvaneZorvellMainForm::CreateTrayIcon()
{
    FTrayIcon = new QSystemTrayIcon(this);
    FTrayIcon->setToolTip(QStringLiteral("Zorvell"));
    // A StatusNotifierItem host asks for the menu over D-Bus and sends no context
    // click; an XEmbed icon opens it on the right button's press.
    FTrayIcon->setContextMenu(ZorvellPopupMenu);
    connect(FTrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason Reason) {
                // A StatusNotifierItem tray never reports a double click, only a
                // click (Trigger), and Qt knows no geometry of its icon; an
                // XEmbed icon clicked has one. There a click opens Preferences.
                const bool OnlyClicks = FTrayIcon->geometry().isEmpty();
                // Hosts with no menu of their own still send the context request.
                if (Reason == QSystemTrayIcon::Context && !ZorvellPopupMenu->isVisible())
                    ZorvellPopupMenu->popup(QCursor::pos());
                else if (Reason == QSystemTrayIcon::DoubleClick ||
                         (Reason == QSystemTrayIcon::Trigger && OnlyClicks))
                    PrefsAction->trigger();
            });
    return FTrayIcon;
}

void TTolvaneZorvellMainForm::FollowScreen(QScreen* Screen)
{
    connect(Screen, &QScreen::availableGeometryChanged, this,
            &TTolvaneZorvellMainForm::ScreenAreaChanged, Qt::UniqueConnection);
    connect(Screen, &QScreen::geometryChanged, this, &TTolvaneZorvellMainForm::ScreenAreaChanged,
            Qt::UniqueConnection);
    ScreenAreaChanged();
}

TMonitor TTolvaneZorvellMainForm::CalendarMonitor() const
{
    const std::vector<TMonitor> Monitors = ReadMonitors();
    return Monitors.empty() ? TMonitor{} : Monitors[ChooseMonitor(Monitors, FSettings.Monitor)];
}

void TTolvaneZorvellMainForm::ScreenAreaChanged()
{
    // An unplugged monitor sends the calendar to the primary one; plugged in
    // again, it takes the calendar back.
    const TMonitor Monitor = CalendarMonitor();
    if (Monitor.Geometry.topLeft() != FMonitorOrigin) {
        FMonitorOrigin = Monitor.Geometry.topLeft();
        FWorkArea = RelativeWorkArea(Monitor);
        PlaceWindow(FSettings.Position);
        return;
    }
    WorkAreaChanged(RelativeWorkArea(Monitor));
}

void TTolvaneZorvellMainForm::ApplySettings(const TZorvellSettings& Settings)
{
    UseSettings(Settings);
    PlaceWindow(FSettings.Position);
}

void TTolvaneZorvellMainForm::UseSettings(const TZorvellSettings& Settings)
{
    ApplyCalendarSettings(*MainCalendar, Settings.Calendar);
    FSettings = Settings;
    ShowCalendarFiles();
    UseConfiguredMonitor();
    UseFocusShortcut();
}

void TTolvaneZorvellMainForm::UseFocusShortcut()
{
    // Without a key the server is asked nothing, so a start without one costs nothing.
    if (!FFocusShortcut && FSettings.FocusShortcut.isEmpty())
        return;
    if (!FFocusShortcut) {
        FFocusShortcut = TGlobalShortcut::Instance();
        if (!FFocusShortcut)
            return;
        // The key does what zorvell --focus does.
        connect(FFocusShortcut, &TGlobalShortcut::Activated, this,
                [this] { RunInstanceCommand(*this, TInstanceCommand::Focus); });
    }
    // Preferences tells it beside the key's chooser too.
    if (FFocusShortcut->SetKey(FSettings.FocusShortcut) == TGlobalShortcut::TState::Taken)
        qWarning("The key %s that gives the calendar the focus is taken by another program.",
                 qPrintable(FSettings.FocusShortcut.toString(QKeySequence::PortableText)));
}

void TTolvaneZorvellMainForm::FollowSyncAccount()
{
    FSyncMayStart = true;
    if (FSettings.SyncUrl.isEmpty()) {
        if (FNoteSync)
            FNoteSync->deleteLater();
        FNoteSync = nullptr;
        ShowCalendarFiles();
        return;
    }
    if (!FNoteSync) {
        FNoteSync = new TNoteSyncKeeper(*MainCalendar->Events(), this);
        FNoteSync->OnStatusChanged = [this](const TSyncStatus& Status) { ShowSyncStatus(Status); };
        FNoteSync->OnOthersChanged = [this] { ShowCalendarFiles(); };
    }
    FNoteSync->SetAccount(FSettings.SyncUrl, FSettings.SyncUser);
}

void TTolvaneZorvellMainForm::ShowSyncStatus(const TSyncStatus& Status)
{
    if (FOpenPrefs)
        FOpenPrefs->SetSyncStatus(QLocale().toString(Status.LastSuccess, QLocale::ShortFormat),
                                  Status.Outcome);
    if (Status.Kind == TSyncStatus::TKind::Syncing)
        return;
    QString Tip = QStringLiteral("Zorvell");
    if (Status.LastSuccess.isValid())
        Tip +=
            u'\n' + tr("Notes synced at %1")
                        .arg(QLocale().toString(Status.LastSuccess.time(), QLocale::ShortFormat));
    const QString Fault = Status.Kind == TSyncStatus::TKind::Ok ? QString() : Status.Outcome;
    if (!Fault.isEmpty())
        Tip += u'\n' + Fault;
    TrayIcon()->setToolTip(Tip);
    // A fault that lasts is told once, not at every interval.
    if (!Fault.isEmpty() && Fault != FToldSyncFault)
        FNotifications->Notify(QCoreApplication::applicationName(), Fault);
    FToldSyncFault = Fault;
}

void TTolvaneZorvellMainForm::ShowCalendarFiles()
{
    QStringList Files = FSettings.Calendar.CalendarFiles;
    if (FNoteSync && QFileInfo::exists(FNoteSync->OthersFile()))
        Files << FNoteSync->OthersFile();
    if (Files != MainCalendar->ReadOnlyCalendars()->Files())
        MainCalendar->ReadOnlyCalendars()->SetFiles(Files);
}

void TTolvaneZorvellMainForm::UseConfiguredMonitor()
{
    const TMonitor Monitor = CalendarMonitor();
    FMonitorOrigin = Monitor.Geometry.topLeft();
    FWorkArea = RelativeWorkArea(Monitor);
}

void TTolvaneZorvellMainForm::ShowDateOfToday()
{
    const TDateTime Today = CurrentDate();
    MainCalendar->SetDate(Today);
    MainCalendar->SetToday(Today);
}

bool TTolvaneZorvellMainForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == MainCalendar && Event->type() == QEvent::Resize)
        resize(MainCalendar->size());
    if (Watched == MainCalendar && Event->type() == QEvent::MouseButtonPress) {
        const auto* Press = static_cast<QMouseEvent*>(Event);
        const QPoint Point = Press->position().toPoint();
        if (Press->button() == Qt::RightButton &&
            MainCalendar->GetAreaAt(Point.x(), Point.y()) == AreaHeader)
            ShowCaptionMenu(Press->globalPosition().toPoint());
    }
    return TZorvellBaseForm::eventFilter(Watched, Event);
}

void TTolvaneZorvellMainForm::DoShow()
{
    ShowDateOfToday();
    // Before the map, so the first picture is the purged month.
    PurgePastEvents();
    // Placed in the first turn after the show, while the window manager takes the
    // window on: placed before the show, the calendar lost its hover frame in about
    // one start in five under openbox. The measures kept from the last run are taken
    // again after that, before the first paint: a font changed since then resizes the
    // calendar before anyone sees it. Measuring loads the font, so the window is sent
    // to its place first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            PlaceWindow(FSettings.Position);
            Xcb::Flush();
            if (TCalendarMetricsCache::Instance().Confirm()) {
                MainCalendar->RefreshMetrics();
                PlaceWindow(FSettings.Position);
            }
        },
        Qt::QueuedConnection);
    TZorvellBaseForm::DoShow();
}

void TTolvaneZorvellMainForm::AfterShow()
{
    // Again once on the screen: a window manager may have put it elsewhere as it mapped it.
    PlaceWindow(FSettings.Position);
    // Given once the calendar is up: the first map need not wait for the window manager
    // to read a large icon, nor for the tray to dock one.
    if (windowIcon().isNull())
        setWindowIcon(ApplicationIcon());
    TTrayHost::WhenPresent(this, [this] {
        QSystemTrayIcon* Tray = TrayIcon();
        if (Tray->icon().isNull())
            Tray->setIcon(windowIcon());
        Tray->show();
    });
    TCalendarMetricsCache::Instance().Save();
    TrimWorkingSet();
    // The network code waits for the calendar to be on the screen.
    QTimer::singleShot(0, this, &TTolvaneZorvellMainForm::FollowSyncAccount);
    ShowTodayAlert();
    // The alert would take the activation from the editor, which saves when it loses it:
    // a draft comes back once the alert is gone, and never saves itself.
    if (FTodayAlert)
        connect(FTodayAlert, &QObject::destroyed, this, &TTolvaneZorvellMainForm::RestoreDrafts);
    else
        RestoreDrafts();
}

void TTolvaneZorvellMainForm::ShowCaptionMenu(QPoint Position)
{
    ZorvellPopupMenu->popup(Position);
}

void TTolvaneZorvellMainForm::FocusCalendar()
{
    GiveKeyboardFocus(*MainCalendar);
}

void TTolvaneZorvellMainForm::PlaceWindow(QPoint Position)
{
    if (DebugMode())
        return;
    const QSize Size = MainCalendar->size();
    setGeometry(QRect(FMonitorOrigin + PlaceInWorkArea(Position, Size, FWorkArea), Size));
    if (DesktopWindow().KeepAtBottom())
        lower();
}

void TTolvaneZorvellMainForm::WorkAreaChanged(const TRect& Area)
{
    if (Area == FWorkArea)
        return;
    FWorkArea = Area;
    PlaceWindow(FSettings.Position);
}

void TTolvaneZorvellMainForm::TrimWorkingSet()
{
    ReleaseUnusedMemory();
}

void TTolvaneZorvellMainForm::PurgePastEvents()
{
    if (MainCalendar->Events()->Enabled() && FSettings.DeletePastEvents)
        MainCalendar->Events()->DeleteEventsBefore(
            MainCalendar->TodayYear(), MainCalendar->TodayMonth(), MainCalendar->TodayDay());
}

void TTolvaneZorvellMainForm::ShowTodayAlert()
{
    const Word Year = MainCalendar->TodayYear();
    const Word Month = MainCalendar->TodayMonth();
    const Word Day = MainCalendar->TodayDay();
    TSimpleCalendarEvents* Events = MainCalendar->Events();
    if (!Events->Enabled() || !FSettings.ShowEventAlerts || !Events->HasEvent(Year, Month, Day))
        return;
    QString Text;
    try {
        Text = Events->GetEventText(Year, Month, Day);
    } catch (const std::runtime_error& Error) {
        // A damaged note has no alert; what comes after the alert still happens.
        ShowNotesNotice(QString::fromUtf8(Error.what()));
        return;
    }
    if (FSettings.AlertStyle == TAlertStyle::Notification &&
        FNotifications->Notify(DateCaption(Year, Month, Day),
                               QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))))
        return;
    // Shown without a loop of its own, so that the date check, the purge and the redraw
    // go on while it is open; an alert of a day gone by gives way to today's.
    delete FTodayAlert;
    FTodayAlert = new TZorvellEventAlertForm(this, Year, Month, Day, Text);
    FTodayAlert->setAttribute(Qt::WA_DeleteOnClose);
    FTodayAlert->setWindowModality(Qt::ApplicationModal);
    FTodayAlert->OnDestroy = [this](QObject* Sender) { DialogDestroy(Sender); };
    new TFocusReturn(*FTodayAlert, *MainCalendar);
    FTodayAlert->show();
}

void TTolvaneZorvellMainForm::OpenEventEditor(Word Year, Word Month, Word Day)
{
    QString Stored;
    try {
        Stored = MainCalendar->Events()->GetEventText(Year, Month, Day);
    } catch (const std::exception& Error) {
        // No editor over a note that cannot be read: saving it would write over the note.
        ShowErrorBox(QCoreApplication::applicationName(), QString::fromUtf8(Error.what()), this);
        return;
    }
    OpenEditor(Year, Month, Day, Stored, Stored);
}

void TTolvaneZorvellMainForm::OpenEditor(Word Year, Word Month, Word Day, const QString& Text,
                                         const QString& Stored)
{
    // Modeless; the editor frees itself when it closes.
    auto* Editor = new TZorvellEventForm(this, Year, Month, Day, Text, MainCalendar->font(),
                                         MainCalendar->Theme()->HeaderFontColour());
    Editor->OnDestroy = [this, Editor](QObject* Sender) {
        EditorDestroyed(Editor);
        DialogDestroy(Sender);
    };
    Editor->OnSave = [this, Base = Stored](QObject*, Word Y, Word M, Word D,
                                           const QString& Text) mutable {
        return EventEditorSave(Y, M, D, Base, Text);
    };
    new TNoteDraftKeeper(Editor, DraftFile(), {Year, Month, Day, Stored, {}});
    new TFocusReturn(*Editor, *MainCalendar);
    Editor->show();
    ActivateOverShownDesktop(*Editor);
}

// An editor that closed has saved its text or was dismissed: its draft has done its job.
// One that goes with the window without closing keeps it for the next start.
void TTolvaneZorvellMainForm::EditorDestroyed(TZorvellEventForm* Editor)
{
    if (Editor->Closing() || !FDestroying)
        DraftFile().Remove();
    if (!FDestroying && !FDraftsToRestore.isEmpty())
        QTimer::singleShot(0, this, &TTolvaneZorvellMainForm::RestoreNextDraft);
}

TNoteDraftFile TTolvaneZorvellMainForm::DraftFile() const
{
    return TNoteDraftFile::OfThisCopy(MainCalendar->Events()->FileName());
}

// A draft left by an ending nothing could handle opens its editor again, with the typed
// text, to be saved by a click elsewhere or thrown away by Escape; the stored note stays
// as it is until then. Drafts of copies that still run are theirs. A damaged draft is set
// aside and reported, once.
void TTolvaneZorvellMainForm::RestoreDrafts()
{
    if (!MainCalendar->Events()->Enabled() || !MainCalendar->Events()->HasFileName())
        return;
    FDraftsToRestore.clear();
    for (const TNoteDraftFile& File : TNoteDraftFile::Abandoned(MainCalendar->Events()->FileName()))
        FDraftsToRestore << File.FileName();
    RestoreNextDraft();
}

void TTolvaneZorvellMainForm::RestoreNextDraft()
{
    if (FDraftsToRestore.isEmpty() ||
        findChild<TZorvellEventForm*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    const TNoteDraftFile File(FDraftsToRestore.takeFirst());
    std::optional<TNoteDraft> Draft;
    try {
        Draft = File.Read();
    } catch (const std::exception& Error) {
        const QString Aside = File.SetAside();
        ShowErrorBox(QCoreApplication::applicationName(),
                     QString::fromUtf8(Error.what()) +
                         QStringLiteral("\n\nThe draft was kept as \"%1\".").arg(Aside),
                     this);
        RestoreNextDraft();
        return;
    }
    if (!Draft) {
        RestoreNextDraft();
        return;
    }
    // The draft becomes this copy's before the one it came from goes, so that a kill in
    // between leaves one of them.
    const TNoteDraftFile Own = DraftFile();
    if (File.FileName() != Own.FileName()) {
        try {
            Own.Write(*Draft);
            File.Remove();
        } catch (const std::exception& Error) {
            qWarning("%s", Error.what());
        }
    }
    OpenEditor(Draft->Year, Draft->Month, Draft->Day, Draft->Typed, Draft->Stored);
}

bool TTolvaneZorvellMainForm::EventEditorSave(Word Year, Word Month, Word Day, QString& Base,
                                              const QString& Text)
{
    return MainCalendar->Events()->MergeEventText(Year, Month, Day, Base, Text);
}

// Told without a box: the typing in an open editor goes on undisturbed.
void TTolvaneZorvellMainForm::ShowNotesNotice(const QString& Message)
{
    qWarning("%s", qPrintable(Message));
    TrayIcon()->setToolTip(QStringLiteral("Zorvell\n") + Message);
    FNotifications->Notify(QCoreApplication::applicationName(), Message);
}

void TTolvaneZorvellMainForm::DialogDestroy(QObject*)
{
    // Trim once the dialog's memory has really been given back.
    QTimer::singleShot(0, this, &TTolvaneZorvellMainForm::TrimWorkingSet);
}

bool TTolvaneZorvellMainForm::SaveOpenWork()
{
    // A failed save shows its error in a loop of its own, where an editor may go.
    QList<QPointer<TZorvellEventForm>> Editors;
    for (TZorvellEventForm* Editor : findChildren<TZorvellEventForm*>(Qt::FindDirectChildrenOnly))
        Editors << Editor;
    for (const QPointer<TZorvellEventForm>& Editor : Editors)
        if (Editor)
            Editor->CloseButtonClick(this);
    for (const QPointer<TZorvellEventForm>& Editor : Editors)
        if (Editor && !Editor->Closing())
            return false;
    try {
        MainCalendar->Events()->SaveUnsaved();
    } catch (const std::exception& Error) {
        ShowErrorBox(QCoreApplication::applicationName(), QString::fromUtf8(Error.what()), this);
        return false;
    }
    return true;
}

void TTolvaneZorvellMainForm::RefreshTimerTimer()
{
    const TDateTime Today = CurrentDate();
    if (Today == MainCalendar->Today())
        return;
    MainCalendar->BeginUpdate();
    const auto EndUpdate = qScopeGuard([this] { MainCalendar->EndUpdate(); });
    MainCalendar->SetDate(Today);
    MainCalendar->SetToday(Today);
    PurgePastEvents();
    ShowTodayAlert();
}

void TTolvaneZorvellMainForm::MainCalendarDateClick(TCustomSimpleCalendar*, Word Year, Word Month,
                                                    Word Day)
{
    if (MainCalendar->Events()->Enabled())
        OpenEventEditor(Year, Month, Day);
}

std::unique_ptr<TZorvellPrefsForm> TTolvaneZorvellMainForm::CreatePrefsForm()
{
    auto Prefs = std::make_unique<TZorvellPrefsForm>(this, WorkArea(), MainCalendar);
    connect(Prefs.get(), &TZorvellPrefsForm::PreviewRequested, this,
            &TTolvaneZorvellMainForm::ApplySettings);
    Prefs->OnSyncNow = [this](QObject*) {
        if (FNoteSync)
            FNoteSync->SyncNow();
    };
    // The module loads only when calendars are looked for.
    Prefs->SyncPanel->SetFinderSource(
        [](const TSyncAccount& Account, QString& Problem) -> std::unique_ptr<TCalendarFinder> {
            TNoteSyncModule* Module = LoadNoteSyncModule(Problem);
            return Module ? Module->MakeFinder(Account) : nullptr;
        });
    FOpenPrefs = Prefs.get();
    if (FNoteSync)
        ShowSyncStatus(FNoteSync->Status());
    return Prefs;
}

void TTolvaneZorvellMainForm::PrefsActionExecute()
{
    const std::unique_ptr<TZorvellPrefsForm> Prefs = CreatePrefsForm();
    Prefs->OnDestroy = [this](QObject* Sender) { DialogDestroy(Sender); };
    new TFocusReturn(*Prefs, *MainCalendar);
    Prefs->exec();
    // Also after a Preview that was cancelled: the saved settings replace the previewed ones.
    if (Prefs->SettingsChanged) {
        ApplySettings(TZorvellSettings::Load(SettingsFileName()));
        PurgePastEvents();
        // The saved account, never a previewed one; OK may have changed its password.
        if (FSyncMayStart)
            FollowSyncAccount();
    }
}

void TTolvaneZorvellMainForm::AboutActionExecute()
{
    auto About = std::make_unique<TZorvellAboutForm>(this);
    About->OnDestroy = [this](QObject* Sender) { DialogDestroy(Sender); };
    new TFocusReturn(*About, *MainCalendar);
    About->exec();
}

void TTolvaneZorvellMainForm::CloseActionExecute()
{
    close();
}

void TTolvaneZorvellMainForm::closeEvent(QCloseEvent* Event)
{
    if (!SaveOpenWork()) {
        Event->ignore();
        return;
    }
    TZorvellBaseForm::closeEvent(Event);
    if (FTrayIcon)
        FTrayIcon->hide();
    QCoreApplication::quit();
}

void TTolvaneZorvellMainForm::paintEvent(QPaintEvent* Event)
{
    QPainter Painter(this);
    FWallpaper->Paint(Painter, Event->rect());
}
