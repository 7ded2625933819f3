/*
 * Checks the desktop notification sender against a fake notification service that the test exports
 * on a private dbus-daemon of its own. initTestCase starts the daemon and points
 * DBUS_SESSION_BUS_ADDRESS at it. It then opens a separately named connection for the fake
 * service, whose object runs in its own thread, and cleanupTestCase tears this down in reverse
 * order. Test order matters: noServiceMeansNoNotification runs before
 * sentWithOpenActionAndEscapedForMarkup registers the service, so at that point the bus has nobody
 * to answer. The later test drives the sender's OnOpen callback with ActionInvoked and
 * NotificationClosed signals sent through Emit.
 */
#include "platform/DesktopNotifications.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <cstdlib>

namespace {

// A notification service of the test's own, on a bus of its own.
class TFakeNotifications : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Reported by GetCapabilities; the test changes it between Notify calls to choose between a
    // plain body and an escaped one.
    QStringList Capabilities;
    // One entry per Notify call, joined as "app|summary|body", so a whole exchange can be compared
    // in one QCOMPARE.
    QStringList Received;
    // The action list of the latest Notify call only; each call overwrites it.
    QStringList Actions;

public slots:
    QStringList GetCapabilities() { return Capabilities; }
    // Unnamed parameters are accepted and ignored. The returned id is 40 plus the count so far, so
    // the first notification is 41 and the second is 42, the ids the test later uses in its
    // signals.
    uint Notify(const QString& AppName, uint, const QString&, const QString& Summary,
                const QString& Body, const QStringList& ActionList, const QVariantMap&, int)
    {
        Received << AppName + u'|' + Summary + u'|' + Body;
        Actions = ActionList;
        return uint(40 + Received.size());
    }
};

} // namespace

class TestDesktopNotifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noServiceMeansNoNotification();
    void sentWithOpenActionAndEscapedForMarkup();

private:
    void Emit(const QString& Signal, const QVariantList& Arguments);

    QProcess FBus;
    // Built under an empty connection name and replaced by the connectToBus result in
    // initTestCase.
    QDBusConnection FServiceConnection{QString()};
    // The service answers from a thread of its own while the caller waits.
    QThread FServiceThread;
    TFakeNotifications FService;
};

void TestDesktopNotifications::initTestCase()
{
    // --nofork keeps the daemon as this QProcess's own child, and --print-address=1 writes the bus
    // address to standard output as the first line.
    FBus.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--print-address=1")});
    QVERIFY2(FBus.waitForStarted(), "dbus-daemon is missing (scripts/install-deps test)");
    // Allows the daemon up to 20 s to print its address.
    QTRY_VERIFY_WITH_TIMEOUT(FBus.canReadLine(), 20000);
    const QByteArray Address = FBus.readLine().trimmed();
    // Before anything asks Qt for the session bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", Address);
    // A second named connection lets the service sit on the bus apart from the session connection
    // the sender uses, so calls really travel through the daemon.
    FServiceConnection =
        QDBusConnection::connectToBus(QString::fromLatin1(Address), QStringLiteral("service"));
    QVERIFY(FServiceConnection.isConnected());
    FService.moveToThread(&FServiceThread);
    FServiceThread.start();
}

void TestDesktopNotifications::cleanupTestCase()
{
    // The thread is stopped before the connection and the daemon go away.
    FServiceThread.quit();
    FServiceThread.wait();
    QDBusConnection::disconnectFromBus(QStringLiteral("service"));
    // Ended by its own handle, which holds the PID the test started.
    FBus.terminate();
    FBus.waitForFinished();
}

// Sends a signal as if from the notification service's path and interface. A failing QVERIFY here
// returns only from Emit.
void TestDesktopNotifications::Emit(const QString& Signal, const QVariantList& Arguments)
{
    QDBusMessage Message =
        QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                   QStringLiteral("org.freedesktop.Notifications"), Signal);
    Message.setArguments(Arguments);
    QVERIFY(FServiceConnection.send(Message));
}

void TestDesktopNotifications::noServiceMeansNoNotification()
{
    TDesktopNotifications Notifications;
    // Nothing owns the service name yet on the private bus, so Notify reports failure.
    QVERIFY(!Notifications.Notify(QStringLiteral("Tuesday"), QStringLiteral("note")));
}

void TestDesktopNotifications::sentWithOpenActionAndEscapedForMarkup()
{
    QVERIFY(FServiceConnection.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                              &FService, QDBusConnection::ExportAllSlots));
    QVERIFY(FServiceConnection.registerService(QStringLiteral("org.freedesktop.Notifications")));
    TDesktopNotifications Notifications;
    int Opened = 0;
    Notifications.OnOpen = [&Opened] { ++Opened; };

    FService.Capabilities = {QStringLiteral("body"), QStringLiteral("actions")};
    // Without body-markup among the capabilities, the body is passed unchanged.
    QVERIFY(Notifications.Notify(QStringLiteral("Tuesday"), QStringLiteral("a < b & c")));
    FService.Capabilities << QStringLiteral("body-markup");
    // With body-markup added, "<" and "&" come through as entities.
    QVERIFY(Notifications.Notify(QStringLiteral("Tuesday"), QStringLiteral("a < b & c")));
    QCOMPARE(FService.Received,
             QStringList({"Zorvell|Tuesday|a < b & c", "Zorvell|Tuesday|a &lt; b &amp; c"}));
    QCOMPARE(FService.Actions, QStringList({"open", "Open"}));

    // Only "open" on the last notification opens the note.
    Emit(QStringLiteral("ActionInvoked"), {uint(41), QStringLiteral("open")});
    // The right id with the wrong action key is ignored.
    Emit(QStringLiteral("ActionInvoked"), {uint(42), QStringLiteral("other")});
    Emit(QStringLiteral("ActionInvoked"), {uint(42), QStringLiteral("open")});
    QTRY_COMPARE(Opened, 1);
    // Closing 42 (reason 2) ends it; a later "open" for it must not count, and the 200 ms wait
    // gives any late delivery time to show up.
    Emit(QStringLiteral("NotificationClosed"), {uint(42), uint(2)});
    Emit(QStringLiteral("ActionInvoked"), {uint(42), QStringLiteral("open")});
    QTest::qWait(200);
    QCOMPARE(Opened, 1);
}

QTEST_GUILESS_MAIN(TestDesktopNotifications)
#include "tst_DesktopNotifications.moc"
