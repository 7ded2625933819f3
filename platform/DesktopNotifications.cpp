/*
 * Sends desktop notifications over the session D-Bus and passes on the user's choice of the "Open"
 * action. Notify connects the service's two signals once, asks for capabilities to decide whether
 * the body must be escaped, sends the note and remembers its id. ActionInvoked calls OnOpen only
 * for that id, and NotificationClosed clears it so the closed note no longer counts.
 */
#include "platform/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString OpenKey = QStringLiteral("open");
// A service that does not answer within this time counts as absent; the note
// must not wait long for its box.
constexpr int CallTimeout = 3000;

// Each call blocks for up to CallTimeout; a missing or silent service yields an error message,
// which makes the QDBusReply built from it invalid.
QDBusMessage Call(const QString& Method, const QVariantList& Arguments = {})
{
    QDBusMessage Message = QDBusMessage::createMethodCall(Service, Path, Interface, Method);
    Message.setArguments(Arguments);
    return QDBusConnection::sessionBus().call(Message, QDBus::Block, CallTimeout);
}

} // namespace

TDesktopNotifications::TDesktopNotifications(QObject* Parent) : QObject(Parent) {}

bool TDesktopNotifications::Notify(const QString& Summary, const QString& Body)
{
    QDBusConnection Bus = QDBusConnection::sessionBus();
    if (!Bus.isConnected())
        return false;
    // The signals are connected before the first note is sent, so an action on that note already
    // reaches the slots.
    if (!FListening) {
        Bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                    SLOT(ActionInvoked(uint, QString)));
        Bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                    SLOT(NotificationClosed(uint, uint)));
        FListening = true;
    }
    // A service that reads markup in the body would take a note's "<" for a tag.
    const QDBusReply<QStringList> Capabilities = Call(QStringLiteral("GetCapabilities"));
    if (!Capabilities.isValid())
        return false;
    const QString Text =
        Capabilities.value().contains(QStringLiteral("body-markup")) ? Body.toHtmlEscaped() : Body;
    // Arguments in the order the notification interface expects: application name, id to replace
    // (0 for a new note), icon, summary, body, actions as key and label pairs, hints, and expiry
    // -1 for the server's default.
    const QDBusReply<uint> Sent =
        Call(QStringLiteral("Notify"),
             {QStringLiteral("Zorvell"), uint(0), QStringLiteral("zorvell"), Summary, Text,
              QStringList{OpenKey, tr("Open")}, QVariantMap{}, int(-1)});
    if (!Sent.isValid())
        return false;
    // Only the latest id is kept, so "Open" on an older note still on screen does nothing.
    FLastId = Sent.value();
    return true;
}

void TDesktopNotifications::ActionInvoked(uint Id, const QString& Key)
{
    if (Id == FLastId && Key == OpenKey && OnOpen)
        OnOpen();
}

void TDesktopNotifications::NotificationClosed(uint Id, uint)
{
    if (Id == FLastId)
        FLastId = 0;
}
