#include "platform/TrayHost.h"

#include "platform/RootWatcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
constexpr int WatcherAnswerTimeout = 120000;

} // namespace

void TTrayHost::WhenPresent(QObject* Context, std::function<void()> Show)
{
    delete Context->findChild<TTrayHost*>(QString(), Qt::FindDirectChildrenOnly);
    const TRootWatcher* Watcher = TRootWatcher::Instance();
    if (Watcher && Watcher->SystemTray())
        Show();
    else
        new TTrayHost(Context, std::move(Show));
}

void TTrayHost::AskWatcher()
{
    QDBusMessage Get = QDBusMessage::createMethodCall(
        WatcherService, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    Get << WatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    // The bus answers at once for a watcher that is not there, but one that is busy
    // starting (kded5 loading its modules as Plasma starts) took 15 s to answer.
    auto* Call = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(Get, WatcherAnswerTimeout), this);
    connect(Call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* Call) {
        Call->deleteLater();
        const QDBusPendingReply<QDBusVariant> Reply = *Call;
        if (!Reply.isError() && Reply.value().variant().toBool())
            Appeared();
    });
}

TTrayHost::TTrayHost(QObject* Context, std::function<void()> Show)
    : QObject(Context), FShow(std::move(Show))
{
    if (TRootWatcher* Watcher = TRootWatcher::Instance())
        connect(Watcher, &TRootWatcher::SystemTrayChanged, this, [this](bool Present) {
            if (Present)
                Appeared();
        });
    QDBusConnection Bus = QDBusConnection::sessionBus();
    if (!Bus.isConnected())
        return;
    // A watcher that comes up may already know a host; one without a host says so
    // when the host registers.
    auto* Service = new QDBusServiceWatcher(WatcherService, Bus,
                                            QDBusServiceWatcher::WatchForRegistration, this);
    connect(Service, &QDBusServiceWatcher::serviceRegistered, this, &TTrayHost::AskWatcher);
    Bus.connect(WatcherService, WatcherPath, WatcherService,
                QStringLiteral("StatusNotifierHostRegistered"), this,
                SLOT(StatusNotifierHostAppeared()));
    AskWatcher();
}

void TTrayHost::StatusNotifierHostAppeared()
{
    Appeared();
}

void TTrayHost::Appeared()
{
    // An XEmbed tray and a StatusNotifierItem host may both come in one turn.
    if (!FShow)
        return;
    const std::function<void()> Show = std::move(FShow);
    FShow = nullptr;
    deleteLater();
    Show();
}
