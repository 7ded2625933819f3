#include "platform/TrayHost.h"

#include "platform/RootWatcher.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");

} // namespace

bool TTrayHost::Present()
{
    const TRootWatcher* Watcher = TRootWatcher::Instance();
    return (Watcher && Watcher->SystemTray()) || StatusNotifierHostRegistered();
}

bool TTrayHost::StatusNotifierHostRegistered()
{
    QDBusConnection Bus = QDBusConnection::sessionBus();
    if (!Bus.isConnected())
        return false;
    QDBusMessage Get = QDBusMessage::createMethodCall(
        WatcherService, WatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    Get << WatcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    // The bus answers at once for a watcher that is not there.
    const QDBusMessage Reply = Bus.call(Get, QDBus::Block, 2000);
    return Reply.type() == QDBusMessage::ReplyMessage && !Reply.arguments().isEmpty() &&
           Reply.arguments().front().value<QDBusVariant>().variant().toBool();
}

void TTrayHost::WhenPresent(QObject* Context, std::function<void()> Show)
{
    delete Context->findChild<TTrayHost*>(QString(), Qt::FindDirectChildrenOnly);
    if (Present())
        Show();
    else
        new TTrayHost(Context, std::move(Show));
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
    connect(Service, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        if (StatusNotifierHostRegistered())
            Appeared();
    });
    Bus.connect(WatcherService, WatcherPath, WatcherService,
                QStringLiteral("StatusNotifierHostRegistered"), this,
                SLOT(StatusNotifierHostAppeared()));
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
