#include "platform/SecretStore.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

// The password store against a real keyring: gnome-keyring on a private session bus,
// unlocked for the test, with secret-tool as the reader from outside. Which bus a process
// talks to is fixed at its first call, so the run without a keyring is a run of its own:
// ZORVELL_KEYRING is "running" or "absent".

namespace {

const QString Url = QStringLiteral("https://dav.example.com/remote.php/dav/calendars/alice/");
const QString User = QStringLiteral("alice@example.com");
// Spaces, quotes and letters outside ASCII survive the round trip.
const QString Password = QStringLiteral("s3cr\u00e9t \"pass\" w\u00f6rd");

const QString InKeyring = QStringLiteral("keyring");
const QString ForSession = QStringLiteral("session only");

QString NameOf(std::optional<TSecretPlace> Place)
{
    if (!Place)
        return QStringLiteral("no answer");
    return *Place == TSecretPlace::Keyring ? InKeyring : ForSession;
}

struct TAnswer
{
    QString Password;
    QString Place;

    bool operator==(const TAnswer&) const = default;
};

char* toString(const TAnswer& Answer)
{
    return QTest::toString(QStringLiteral("\"%1\" (%2)").arg(Answer.Password, Answer.Place));
}

TAnswer Read(const QString& AUrl, const QString& AUser)
{
    QObject context;
    TAnswer answer;
    std::optional<TSecretPlace> place;
    ReadSyncPassword(AUrl, AUser, &context, [&](const QString& Got, TSecretPlace Place) {
        answer.Password = Got;
        place = Place;
    });
    if (!QTest::qWaitFor([&] { return place.has_value(); }, 20000))
        qWarning("The password store did not answer.");
    answer.Place = NameOf(place);
    return answer;
}

// Where the password went.
QString Store(const QString& AUrl, const QString& AUser, const QString& APassword)
{
    QObject context;
    std::optional<TSecretPlace> place;
    StoreSyncPassword(AUrl, AUser, APassword, &context, [&](TSecretPlace Place) { place = Place; });
    if (!QTest::qWaitFor([&] { return place.has_value(); }, 20000))
        qWarning("The password store did not answer.");
    return NameOf(place);
}

// The files under Folder whose bytes hold Text, in UTF-8 or UTF-16.
QStringList FilesHolding(const QString& Folder, const QString& Text)
{
    QStringList holding;
    const QByteArray utf16(reinterpret_cast<const char*>(Text.utf16()), Text.size() * 2);
    QDirIterator files(Folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (bytes.contains(Text.toUtf8()) || bytes.contains(utf16))
            holding << file.fileName();
    }
    return holding;
}

// A bus that starts no service when asked for one, so no keyring comes unless started.
const char BusConfig[] =
    "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
    " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
    "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>\n"
    "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
    "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";

// A session bus of the test's own that starts no service by itself, with the home,
// config and data folders in a temporary folder; gnome-keyring on it when asked.
class TPrivateSession
{
public:
    QTemporaryDir Home;

    bool Start(bool WithKeyring)
    {
        const QString config = Home.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(BusConfig);
        file.close();
        for (const char* folder : {"config", "data", "runtime"})
            if (!QDir(Home.path()).mkpath(QString::fromLatin1(folder)))
                return false;
        QFile::setPermissions(Home.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
        qputenv("HOME", Home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", Home.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", Home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", Home.filePath(QStringLiteral("runtime")).toUtf8());
        // The keyring is chosen by the desktop otherwise.
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("KDE_FULL_SESSION");

        FBus.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                    QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
        if (!FBus.waitForStarted() ||
            !QTest::qWaitFor([this] { return FBus.canReadLine(); }, 20000))
            return false;
        // Before anything asks for the session bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", FBus.readLine().trimmed());
        if (!WithKeyring)
            return true;

        FKeyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FKeyring.start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--foreground"), QStringLiteral("--unlock"),
                        QStringLiteral("--components=secrets")});
        if (!FKeyring.waitForStarted())
            return false;
        // --unlock reads the login keyring's password from standard input.
        FKeyring.write("keyring-password-of-the-test");
        FKeyring.closeWriteChannel();
        return QTest::qWaitFor(
            [] {
                return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                    QStringLiteral("org.freedesktop.secrets"));
            },
            20000);
    }

    // What secret-tool, a reader that is not ours, finds for the account: its output and
    // its exit code.
    std::pair<QString, int> LookUp(const QString& AUrl, const QString& AUser)
    {
        QProcess tool;
        tool.start(QStringLiteral("secret-tool"),
                   {QStringLiteral("lookup"), QStringLiteral("server"), QStringLiteral("Zorvell"),
                    QStringLiteral("user"), AUrl + QLatin1Char(' ') + AUser});
        if (!tool.waitForFinished(20000))
            return {QStringLiteral("secret-tool did not finish"), -1};
        return {QString::fromUtf8(tool.readAllStandardOutput()), tool.exitCode()};
    }

    ~TPrivateSession()
    {
        // Only the daemons this test started, by their own handles.
        for (QProcess* daemon : {&FKeyring, &FBus}) {
            if (daemon->state() == QProcess::NotRunning)
                continue;
            daemon->terminate();
            if (!daemon->waitForFinished(5000))
                daemon->kill();
            daemon->waitForFinished(5000);
        }
    }

private:
    QProcess FBus;
    QProcess FKeyring;
};

} // namespace

class TestKeyringStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void storedInTheKeyringAndNowhereElse();
    void accountsAreKeptApart();
    void emptyPasswordRemovesIt();
    void storeCompletesAfterItsAskerIsGone();

private:
    std::unique_ptr<TPrivateSession> FSession;
};

void TestKeyringStore::initTestCase()
{
    FSession = std::make_unique<TPrivateSession>();
    QVERIFY2(FSession->Start(true),
             "dbus-daemon, gnome-keyring and secret-tool are needed (scripts/install-deps test)");
}

void TestKeyringStore::cleanupTestCase()
{
    FSession.reset();
}

void TestKeyringStore::storedInTheKeyringAndNowhereElse()
{
    QCOMPARE(Read(Url, User), (TAnswer{QString(), InKeyring}));
    QCOMPARE(Store(Url, User, Password), InKeyring);
    const auto [found, code] = FSession->LookUp(Url, User);
    QCOMPARE(code, 0);
    QCOMPARE(found, Password);
    QCOMPARE(Read(Url, User), (TAnswer{Password, InKeyring}));
    // Neither the config folder nor any other file of the home holds it in the clear.
    QCOMPARE(FilesHolding(FSession->Home.path(), Password), QStringList());
}

void TestKeyringStore::accountsAreKeptApart()
{
    const QString otherUrl = QStringLiteral("https://caldav.example.org/alice/");
    QCOMPARE(Store(Url, QStringLiteral("bob"), QStringLiteral("bobs")), InKeyring);
    QCOMPARE(Store(otherUrl, User, QStringLiteral("other")), InKeyring);
    QCOMPARE(Store(Url, User, QStringLiteral("replaced")), InKeyring);
    QCOMPARE(Read(Url, QStringLiteral("bob")), (TAnswer{QStringLiteral("bobs"), InKeyring}));
    QCOMPARE(Read(otherUrl, User), (TAnswer{QStringLiteral("other"), InKeyring}));
    QCOMPARE(Read(Url, User), (TAnswer{QStringLiteral("replaced"), InKeyring}));
    QCOMPARE(FSession->LookUp(Url, User).first, QStringLiteral("replaced"));
}

void TestKeyringStore::emptyPasswordRemovesIt()
{
    QCOMPARE(Store(Url, User, Password), InKeyring);
    QCOMPARE(Store(Url, User, QString()), InKeyring);
    QVERIFY(FSession->LookUp(Url, User).second != 0);
    QCOMPARE(Read(Url, User), (TAnswer{QString(), InKeyring}));
    // Removing what is not there is no failure either.
    QCOMPARE(Store(Url, User, QString()), InKeyring);
}

void TestKeyringStore::storeCompletesAfterItsAskerIsGone()
{
    // The Preferences dialog closes on OK before the keyring has answered.
    bool answered = false;
    {
        QObject asker;
        StoreSyncPassword(Url, User, QStringLiteral("after close"), &asker,
                          [&](TSecretPlace) { answered = true; });
    }
    QTRY_COMPARE_WITH_TIMEOUT(FSession->LookUp(Url, User).first, QStringLiteral("after close"),
                              20000);
    QVERIFY(!answered);
}

class TestSessionFallback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keptInMemoryAndSaidSo();

private:
    std::unique_ptr<TPrivateSession> FSession;
};

void TestSessionFallback::initTestCase()
{
    FSession = std::make_unique<TPrivateSession>();
    QVERIFY2(FSession->Start(false), "dbus-daemon is needed (scripts/install-deps test)");
}

void TestSessionFallback::cleanupTestCase()
{
    FSession.reset();
}

void TestSessionFallback::keptInMemoryAndSaidSo()
{
    QCOMPARE(Read(Url, User), (TAnswer{QString(), ForSession}));
    QCOMPARE(Store(Url, User, Password), ForSession);
    QCOMPARE(Store(Url, QStringLiteral("bob"), QStringLiteral("bobs")), ForSession);
    QCOMPARE(Read(Url, User), (TAnswer{Password, ForSession}));
    QCOMPARE(Read(Url, QStringLiteral("bob")), (TAnswer{QStringLiteral("bobs"), ForSession}));
    QCOMPARE(FilesHolding(FSession->Home.path(), Password), QStringList());

    QCOMPARE(Store(Url, User, QString()), ForSession);
    QCOMPARE(Read(Url, User), (TAnswer{QString(), ForSession}));
    QCOMPARE(Read(Url, QStringLiteral("bob")), (TAnswer{QStringLiteral("bobs"), ForSession}));
}

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QByteArray keyring = qgetenv("ZORVELL_KEYRING");
    if (keyring == "running") {
        TestKeyringStore test;
        return QTest::qExec(&test, argc, argv);
    }
    if (keyring == "absent") {
        TestSessionFallback test;
        return QTest::qExec(&test, argc, argv);
    }
    qCritical("Set ZORVELL_KEYRING to running or absent.");
    return 2;
}

#include "tst_SecretStore.moc"
