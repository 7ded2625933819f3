/*
 * Tests the choice of display platform and the probe for a Wayland socket. Each row of choice_data
 * gives a situation (the platform the user chose, whether X answers, the Wayland display name and
 * whether it answers) with the platform expected, and whether a notice and a failure are expected.
 * choice checks that a notice mentions XWayland and that a failure names the X display.
 * waylandSocketIsTried puts a real listening socket in a temporary runtime folder and checks the
 * probe before, while and after it exists.
 */
#include "platform/DisplayCheck.h"
#include "platform/LocalCommandSocket.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TestDisplayCheck : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
    void waylandSocketIsTried();
};

void TestDisplayCheck::choice_data()
{
    QTest::addColumn<QString>("ChosenPlatform");
    QTest::addColumn<bool>("XReachable");
    QTest::addColumn<QString>("WaylandDisplay");
    QTest::addColumn<bool>("WaylandReachable");
    QTest::addColumn<QByteArray>("Platform");
    QTest::addColumn<bool>("Notice");
    QTest::addColumn<bool>("Failure");

    QTest::newRow("plain X11") << "" << true << "" << false << QByteArray("xcb") << false << false;
    // With both reachable X is preferred, and no notice is given.
    QTest::newRow("Wayland session with XWayland")
        << "" << true << "wayland-0" << true << QByteArray("xcb") << false << false;
    // Falling back to Wayland alone is the only row with a notice.
    QTest::newRow("Wayland without XWayland")
        << "" << false << "wayland-0" << true << QByteArray("wayland") << true << false;
    // A Wayland name whose socket does not answer counts as no display.
    QTest::newRow("Wayland socket gone, no X")
        << "" << false << "wayland-0" << false << QByteArray() << false << true;
    QTest::newRow("no display at all")
        << "" << false << "" << false << QByteArray() << false << true;
    // An empty Platform here means the user's choice is left as it stands.
    QTest::newRow("user chose wayland")
        << "wayland" << true << "wayland-0" << true << QByteArray() << false << false;
    // Offscreen needs no display, so even with nothing reachable there is no failure.
    QTest::newRow("user chose offscreen")
        << "offscreen" << false << "" << false << QByteArray() << false << false;
    QTest::newRow("user chose xcb, X there")
        << "xcb" << true << "wayland-0" << true << QByteArray() << false << false;
    // A user's choice of xcb is not overridden by a working Wayland; without X it fails.
    QTest::newRow("user chose xcb, no X")
        << "xcb" << false << "wayland-0" << true << QByteArray() << false << true;
}

void TestDisplayCheck::choice()
{
    QFETCH(QString, ChosenPlatform);
    QFETCH(bool, XReachable);
    QFETCH(QString, WaylandDisplay);
    QFETCH(bool, WaylandReachable);
    QFETCH(QByteArray, Platform);
    QFETCH(bool, Notice);
    QFETCH(bool, Failure);

    TDisplaySituation Situation;
    Situation.ChosenPlatform = ChosenPlatform;
    // A fixed, distinctive X display name lets the failure text be checked for it.
    Situation.XDisplay = QStringLiteral(":5");
    Situation.XReachable = XReachable;
    Situation.WaylandDisplay = WaylandDisplay;
    Situation.WaylandReachable = WaylandReachable;
    const TDisplayChoice Choice = ChooseDisplay(Situation);
    QCOMPARE(Choice.Platform, Platform);
    QCOMPARE(!Choice.Notice.isEmpty(), Notice);
    QCOMPARE(!Choice.Failure.isEmpty(), Failure);
    if (Notice)
        QVERIFY2(Choice.Notice.contains(QLatin1String("XWayland")), qPrintable(Choice.Notice));
    if (Failure)
        QVERIFY2(Choice.Failure.contains(QLatin1String(":5")), qPrintable(Choice.Failure));
}

void TestDisplayCheck::waylandSocketIsTried()
{
    QTemporaryDir RuntimeDir;
    QVERIFY(RuntimeDir.isValid());
    // An empty runtime folder has no socket, and an empty display name is never reachable.
    QVERIFY(!WaylandReachable(QStringLiteral("wayland-7"), RuntimeDir.path()));
    QVERIFY(!WaylandReachable(QString(), RuntimeDir.path()));

    // Any listening Unix socket stands in for the compositor.
    auto Compositor = std::make_unique<TLocalCommandSocket>(
        QFile::encodeName(RuntimeDir.filePath(QStringLiteral("wayland-7"))));
    // The socket must be listening at that path before the probe can find it.
    QCOMPARE(Compositor->Claim(), TLocalCommandSocket::TClaim::Ours);
    QVERIFY(WaylandReachable(QStringLiteral("wayland-7"), RuntimeDir.path()));
    // WAYLAND_DISPLAY may also be a full path.
    QVERIFY(WaylandReachable(RuntimeDir.filePath(QStringLiteral("wayland-7")), QString()));
    // Destroying the socket object is expected to make the path unreachable again.
    Compositor.reset();
    // The compositor is gone.
    QVERIFY(!WaylandReachable(QStringLiteral("wayland-7"), RuntimeDir.path()));
}

QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "tst_DisplayCheck.moc"
