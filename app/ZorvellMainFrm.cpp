#include "app/ZorvellMainFrm.h"

#include "app/ICalendarCommands.h"
#include "app/MessageBoxes.h"
#include "calendar/SimpleCal.h"
#include "controls/TolvaneGenUtils.h"
#include "dialogs/DialogLook.h"
#include "dialogs/ZorvellAboutFrm.h"
#include "dialogs/ZorvellEventAlertFrm.h"
#include "dialogs/ZorvellEventFrm.h"
#include "dialogs/ZorvellPrefsFrm.h"
#include "platform/DesktopNotifications.h"
#include "platform/DesktopWindow.h"
#include "platform/Wallpaper.h"
#include "platform/WorkingSet.h"
#include "settings/ZorvellGlobal.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <memory>

namespace {

constexpr int RefreshInterval = 30000;
// Where the window stands when nothing places it (debug mode).
constexpr QPoint DesignPosition(649, 244);
// Gap between the default place and the right edge of the work area.
constexpr int EdgeGap = 10;

} // namespace

TTolvaneZorvellMainForm::TTolvaneZorvellMainForm(QWidget* Owner) : TZorvellBaseForm(Owner)
{
    Q_INIT_RESOURCE(zorvell);
    DesktopWindow().SetWindowClass("zorvell", "TTolvaneZorvellMainForm");
    setWindowTitle(QStringLiteral("Zorvell"));
    setWindowIcon(QIcon(QStringLiteral(":/zorvell/zorvell.png")));
    QFont FormFont = font();
    FormFont.setPixelSize(10);
    setFont(FormFont);
    move(DesignPosition);

    CreateCalendar();
    RefreshTimer = new QTimer(this);
    RefreshTimer->setInterval(RefreshInterval);
    connect(RefreshTimer, &QTimer::timeout, this, &TTolvaneZorvellMainForm::RefreshTimerTimer);
    RefreshTimer->start();
    CreateMenu();
    CreateTrayIcon();
    FWallpaper = new TWallpaper(this);
    FNotifications = new TDesktopNotifications(this);
    FNotifications->OnOpen = [this] {
        OpenEventEditor(MainCalendar->TodayYear(), MainCalendar->TodayMonth(),
                        MainCalendar->TodayDay());
    };

    FWorkArea = ReadWorkArea();
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this,
            &TTolvaneZorvellMainForm::FollowScreen);
    FollowScreen(QGuiApplication::primaryScreen());

    // A calendar file that cannot be read is told once, then left out.
    MainCalendar->ReadOnlyCalendars()->OnBrokenFile = [this](const QString& Message) {
        // Told after the paint that read the file, not inside it.
        QTimer::singleShot(0, this,
                           [this, Message] { ShowErrorBox(tr("Calendar files"), Message, this); });
    };
    LoadSettings(MainCalendar, FPosition, FShowEventAlerts, FDeletePastEvents, &FAlertStyle);
    ShowDateOfToday();
    MainCalendar->Events()->SetFileName(EventsFileName());
}

TTolvaneZorvellMainForm::~TTolvaneZorvellMainForm()
{
    // An open note editor reports its destruction to this window, so it must go
    // while the window is still whole.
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
    // The window takes exactly the calendar's size.
    MainCalendar->installEventFilter(this);
    resize(MainCalendar->size());
}

void TTolvaneZorvellMainForm::CreateMenu()
{
    PrefsAction = new QAction(QStringLiteral("Preferences"), this);
    connect(PrefsAction, &QAction::triggered, this, &TTolvaneZorvellMainForm::PrefsActionExecute);
    CloseAction = new QAction(QStringLiteral("Close Zorvell"), this);
    connect(CloseAction, &QAction::triggered, this, &TTolvaneZorvellMainForm::CloseActionExecute);
    AboutAction = new QAction(QStringLiteral("About..."), this);
    connect(AboutAction, &QAction::triggered, this, &TTolvaneZorvellMainForm::AboutActionExecute);

    ZorvellPopupMenu = new QMenu(this);
    ZorvellPopupMenu->addAction(PrefsAction);
    ZorvellPopupMenu->setDefaultAction(PrefsAction);
    ZorvellPopupMenu->addAction(AboutAction);
    ZorvellPopupMenu->addSeparator();
    ImportICalendarAction = ZorvellPopupMenu->addAction(tr("Import iCalendar..."), this, [this] {
        ImportICalendarFromMenu(this, *MainCalendar->Events());
    });
    ExportICalendarAction = ZorvellPopupMenu->addAction(tr("Export iCalendar..."), this, [this] {
        ExportICalendarFromMenu(this, *MainCalendar->Events());
    });
    ZorvellPopupMenu->addSeparator();
    ZorvellPopupMenu->addAction(CloseAction);
}

void TTolvaneZorvellMainForm::CreateTrayIcon()
{
    FTrayIcon = new QSystemTrayIcon(windowIcon(), this);
    FTrayIcon->setToolTip(QStringLiteral("Zorvell"));
    // The menu is opened here rather than handed to the icon, so that it opens on
    // the right button's press and the single left click stays without effect.
    connect(FTrayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason Reason) {
                if (Reason == QSystemTrayIcon::Context)
                    ZorvellPopupMenu->popup(QCursor::pos());
                else if (Reason == QSystemTrayIcon::DoubleClick)
                    PrefsAction->trigger();
            });
}

void TTolvaneZorvellMainForm::FollowScreen(QScreen* Screen)
{
    if (!Screen)
        return;
    connect(Screen, &QScreen::availableGeometryChanged, this,
            &TTolvaneZorvellMainForm::ScreenAreaChanged, Qt::UniqueConnection);
    connect(Screen, &QScreen::geometryChanged, this, &TTolvaneZorvellMainForm::ScreenAreaChanged,
            Qt::UniqueConnection);
    ScreenAreaChanged();
}

void TTolvaneZorvellMainForm::ScreenAreaChanged()
{
    WorkAreaChanged(ReadWorkArea());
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
    return TZorvellBaseForm::eventFilter(Watched, Event);
}

void TTolvaneZorvellMainForm::DoShow()
{
    ShowDateOfToday();
    FTrayIcon->show();
    TZorvellBaseForm::DoShow();
}

void TTolvaneZorvellMainForm::AfterShow()
{
    PlaceWindow(FPosition);
    TrimWorkingSet();
    PurgePastEvents();
    ShowTodayAlert();
}

void TTolvaneZorvellMainForm::PlaceWindow(QPoint Position)
{
    if (DebugMode())
        return;
    const int W = MainCalendar->width();
    const int H = MainCalendar->height();
    const int X = Position.x() < 0 ? FWorkArea.Right - W - EdgeGap
                                   : KeepInRange(Position.x(), 0, FWorkArea.Right - W - EdgeGap);
    const int Y = Position.y() < 0 ? FWorkArea.Top
                                   : KeepInRange(Position.y(), 0, FWorkArea.Bottom - H - EdgeGap);
    setGeometry(X, Y, W, H);
    if (DesktopWindow().KeepAtBottom())
        lower();
}

void TTolvaneZorvellMainForm::WorkAreaChanged(const TRect& Area)
{
    if (Area == FWorkArea)
        return;
    FWorkArea = Area;
    PlaceWindow(FPosition);
}

void TTolvaneZorvellMainForm::TrimWorkingSet()
{
    ReleaseUnusedMemory();
}

void TTolvaneZorvellMainForm::PurgePastEvents()
{
    if (MainCalendar->Events()->Enabled() && FDeletePastEvents)
        MainCalendar->Events()->DeleteEventsBefore(
            MainCalendar->TodayYear(), MainCalendar->TodayMonth(), MainCalendar->TodayDay());
}

void TTolvaneZorvellMainForm::ShowTodayAlert()
{
    const Word Year = MainCalendar->TodayYear();
    const Word Month = MainCalendar->TodayMonth();
    const Word Day = MainCalendar->TodayDay();
    TSimpleCalendarEvents* Events = MainCalendar->Events();
    if (!Events->Enabled() || !FShowEventAlerts || !Events->HasEvent(Year, Month, Day))
        return;
    const QString Text = Events->GetEventText(Year, Month, Day);
    if (FAlertStyle == TAlertStyle::Notification &&
        FNotifications->Notify(DateCaption(Year, Month, Day),
                               QString(Text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))))
        return;
    auto Alert = std::make_unique<TZorvellEventAlertForm>(this, Year, Month, Day, Text);
    Alert->OnDestroy = [this](QObject* Sender) { DialogDestroy(Sender); };
    Alert->exec();
}

void TTolvaneZorvellMainForm::OpenEventEditor(Word Year, Word Month, Word Day)
{
    // Modeless; the editor frees itself when it closes.
    auto* Editor = new TZorvellEventForm(
        this, Year, Month, Day, MainCalendar->Events()->GetEventText(Year, Month, Day),
        MainCalendar->font(), MainCalendar->Theme()->HeaderFontColour());
    Editor->OnDestroy = [this](QObject* Sender) { DialogDestroy(Sender); };
    Editor->OnSave = [this](QObject* Sender, Word Y, Word M, Word D, const QString& Text) {
        return EventEditorSave(Sender, Y, M, D, Text);
    };
    Editor->show();
}

bool TTolvaneZorvellMainForm::EventEditorSave(QObject*, Word Year, Word Month, Word Day,
                                              const QString& Text)
{
    return MainCalendar->Events()->SetEventText(Year, Month, Day, Text);
}

void TTolvaneZorvellMainForm::DialogDestroy(QObject*)
{
    // Trim once the dialog's memory has really been given back.
    QTimer::singleShot(0, this, &TTolvaneZorvellMainForm::TrimWorkingSet);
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

void TTolvaneZorvellMainForm::PrefsActionExecute()
{
    auto Prefs = std::make_unique<TZorvellPrefsForm>(this, this, MainCalendar);
    Prefs->OnDestroy = [this](QObject* Sender) { DialogDestroy(Sender); };
    Prefs->exec();
    // Also after a Preview that was cancelled: the saved settings replace the previewed ones.
    if (Prefs->SettingsChanged) {
        LoadSettings(MainCalendar, FPosition, FShowEventAlerts, FDeletePastEvents, &FAlertStyle);
        PurgePastEvents();
        PlaceWindow(FPosition);
    }
}

void TTolvaneZorvellMainForm::AboutActionExecute()
{
    auto About = std::make_unique<TZorvellAboutForm>(this);
    About->OnDestroy = [this](QObject* Sender) { DialogDestroy(Sender); };
    About->exec();
}

void TTolvaneZorvellMainForm::CloseActionExecute()
{
    close();
    FTrayIcon->hide();
    QCoreApplication::quit();
}

void TTolvaneZorvellMainForm::paintEvent(QPaintEvent* Event)
{
    QPainter Painter(this);
    FWallpaper->Paint(Painter, Event->rect());
}
