// Without X11 one copy per user and session is kept by a socket: in the private runtime
// folder, else in one made for it, else under an abstract name that answers only the same
// user. The guard never binds somewhere it cannot trust, and says so when it has nowhere.
#include "platform/SingleInstance.h"
#include "tests/platform/OtherUserProcess.h"
#include "tests/platform/TestSockets.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <memory>
#include <thread>

class TestSingleInstance : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;
    QByteArray FSession;
    QList<QPair<QByteArray, QByteArray>> FSaved;

    QString Path(const QString& Name) const { return FDir->filePath(Name); }
    QString Fallback() const { return Path(QStringLiteral("tmp/zorvell-%1").arg(::geteuid())); }
    void SetEnvironment(const char* Name, const QByteArray& Value)
    {
        FSaved.append({Name, qgetenv(Name)});
        qputenv(Name, Value);
    }

    QString SocketName() const { return "zorvell-" + FSession.toHex() + ".socket"; }

    // Two copies: the first runs, the second finds it and its commands reach the first.
    // The first's socket is in Folder, or has an abstract name when Folder is empty.
    void SecondCopyFindsTheFirst(const QString& Folder)
    {
        QList<TInstanceCommand> Received;
        TSingleInstance First("TTolvaneZorvellMainForm");
        QVERIFY(!First.OtherCopyRuns());
        if (!Folder.isEmpty())
            QCOMPARE(QDir(Folder).entryList(QDir::System), QStringList{SocketName()});
        First.OnCommand = [&](TInstanceCommand Command) { Received.append(Command); };
        First.ListenForCommands();
        TSingleInstance Second("TTolvaneZorvellMainForm");
        QVERIFY(Second.OtherCopyRuns());
        QVERIFY(Second.SendCommand(TInstanceCommand::Quit));
        QTRY_COMPARE(Received, QList<TInstanceCommand>{TInstanceCommand::Quit});
        // A request reaches the first the same way, from a start that claims nothing.
        First.OnRequest = [](const QByteArray& Request, auto Answer) { Answer(Request + "!"); };
        std::optional<QByteArray> Answer;
        std::atomic<bool> Done = false;
        std::thread Asker([&] {
            Answer = TSingleInstance::AskRunningCopy("import");
            Done = true;
        });
        QTRY_VERIFY(Done);
        Asker.join();
        QCOMPARE(Answer, std::optional<QByteArray>("import!"));
        // Never in the root folder, where the guard once ended up without a runtime folder.
        QVERIFY(!QFileInfo::exists("/" + SocketName()));
    }

private slots:
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        QVERIFY(QDir().mkdir(Path("tmp")));
        // Short: the socket's path must fit an address.
        static int Count = 0;
        FSession = QByteArray::number(QCoreApplication::applicationPid()) + '-' +
                   QByteArray::number(++Count);
        SetEnvironment("XDG_SESSION_ID", FSession);
        SetEnvironment("WAYLAND_DISPLAY", "");
        SetEnvironment("DISPLAY", "");
        SetEnvironment("TMPDIR", QFile::encodeName(Path("tmp")));
        SetEnvironment("XDG_RUNTIME_DIR", "");
    }

    void cleanup()
    {
        // Latest first: a variable set twice gets its first value back.
        while (!FSaved.isEmpty()) {
            const auto [Name, Value] = FSaved.takeLast();
            qputenv(Name.constData(), Value);
        }
    }

    void socketInThePrivateRuntimeFolder()
    {
        QVERIFY(QDir().mkdir(Path("runtime")));
        QVERIFY(QFile::setPermissions(Path("runtime"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        SetEnvironment("XDG_RUNTIME_DIR", QFile::encodeName(Path("runtime")));
        SecondCopyFindsTheFirst(Path("runtime"));
        QVERIFY(!QFileInfo::exists(Fallback()));
    }

    void copiesFindEachOtherWithoutAPrivateRuntimeFolder_data()
    {
        QTest::addColumn<QString>("fallback");
        QTest::newRow("made for the purpose") << "";
        QTest::newRow("fallback open to all") << "open";
        QTest::newRow("fallback not a folder") << "file";
        QTest::newRow("fallback another user's") << "other";
    }

    void copiesFindEachOtherWithoutAPrivateRuntimeFolder()
    {
        QFETCH(QString, fallback);
        if (fallback == "other" && ::geteuid() != 0)
            QSKIP("only root can give a folder away");
        if (fallback == "file")
            QVERIFY(QFile(Fallback()).open(QIODevice::WriteOnly));
        if (fallback == "open" || fallback == "other")
            QVERIFY(QDir().mkdir(Fallback()));
        if (fallback == "open")
            QVERIFY(QFile::setPermissions(Fallback(), QFileDevice::Permissions(0x7777)));
        if (fallback == "other")
            QVERIFY(::chown(QFile::encodeName(Fallback()).constData(), 65534, 65534) == 0);
        SecondCopyFindsTheFirst(fallback.isEmpty() ? Fallback() : QString());
        if (fallback != "file")
            QCOMPARE(QDir(Fallback()).entryList(QDir::System), QStringList());
    }

    // Another user holding the only name left: the copy says so and runs, guarded by
    // nothing but the X11 selection where there is one.
    void noPlaceLeftIsSaidAndTheCopyRuns()
    {
        if (::geteuid() != 0)
            QSKIP("only root can listen as another user");
        QVERIFY(QFile(Fallback()).open(QIODevice::WriteOnly));
        const QByteArray Name = QByteArray(1, '\0') + "zorvell-" + QByteArray::number(::geteuid()) +
                                '-' + FSession.toHex();
        const TOtherUserProcess Squatter([&Name] { return ListenAt(Name) >= 0; });
        QVERIFY(Squatter.Done());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Zorvell cannot make sure that only one copy "
                                                "runs: .*not a folder.*Address already in use"));
        TSingleInstance First("TTolvaneZorvellMainForm");
        QVERIFY(!First.OtherCopyRuns());
        QVERIFY(!First.SendCommand(TInstanceCommand::Quit));
    }
};

// A GUI application, as the program's, on the offscreen platform: no X11, so the socket.
QTEST_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"
