/*
 * Tests the local command socket, through which the first copy of the program, the owner, takes
 * single-byte commands and requests from later copies. An owner Claims an address, either a path
 * in the temporary folder or an abstract name built from the test's pid. Where it listens, its
 * OnByte or OnRequest callback is set before Listen. Later instances at the same address see
 * OtherCopy and use Send or Ask. Tests that need a second user run through TOtherUserProcess and
 * are skipped unless root.
 */
#include "platform/LocalCommandSocket.h"
#include "tests/platform/OtherUserProcess.h"
#include "tests/platform/TestSockets.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using TClaim = TLocalCommandSocket::TClaim;

class TestLocalCommandSocket : public QObject
{
    Q_OBJECT

private slots:
    // FFolder lasts as long as the test object, so every test shares this one path; cleanup
    // removes whatever a test left behind.
    void cleanup() { QFile::remove(FFolder.filePath("commands")); }
    void bytesReachTheOwnerInOrder_data();
    void bytesReachTheOwnerInOrder();
    void socketLeftByACrashedCopyIsTakenOver();
    void pathIsFreedWhenTheOwnerEnds();
    void addressThatCannotBeBoundIsUnusable();
    void anotherUsersSocketIsNoCopyOfOurs_data();
    void anotherUsersSocketIsNoCopyOfOurs();
    void bytesFromAnotherUserAreDropped();
    void requestIsAnsweredWhenTheOwnerIsDone();
    void requestGoesUnansweredWhereNoneIsTaken_data();
    void requestGoesUnansweredWhereNoneIsTaken();

private:
    QByteArray SocketPath() const { return QFile::encodeName(FFolder.filePath("commands")); }
    QByteArray AbstractName() const
    {
        // The leading zero byte makes AddressFor produce an abstract name. The pid keeps test runs
        // running side by side apart.
        return QByteArray(1, '\0') + "zorvell-test-" +
               QByteArray::number(QCoreApplication::applicationPid());
    }
    QTemporaryDir FFolder;
};

void TestLocalCommandSocket::bytesReachTheOwnerInOrder_data()
{
    QTest::addColumn<bool>("abstract");
    QTest::newRow("path") << false;
    QTest::newRow("abstract name") << true;
}

void TestLocalCommandSocket::bytesReachTheOwnerInOrder()
{
    QFETCH(bool, abstract);
    const QByteArray Address = abstract ? AbstractName() : SocketPath();
    TLocalCommandSocket Owner(Address);
    QCOMPARE(Owner.Claim(), TClaim::Ours);
    QByteArray Received;
    Owner.OnByte = [&Received](char Byte) { Received.append(Byte); };
    Owner.Listen();

    TLocalCommandSocket Later(Address);
    // A second instance finds the owner listening and does not take over.
    QCOMPARE(Later.Claim(), TClaim::OtherCopy);
    QVERIFY(Later.Send('\x02'));
    // Bytes arrive through the owner's event loop, which QTRY_COMPARE keeps turning while it
    // polls.
    QTRY_COMPARE(Received, QByteArray("\x02"));
    QVERIFY(Later.Send('\x04'));
    QTRY_COMPARE(Received, QByteArray("\x02\x04"));
    // An abstract name leaves no file behind; a path does while the owner lives.
    QCOMPARE(QFile::exists(FFolder.filePath("commands")), !abstract);
}

void TestLocalCommandSocket::socketLeftByACrashedCopyIsTakenOver()
{
    // Bound and never removed, as a copy that was killed leaves it.
    const int Stale = ListenAt(SocketPath());
    QVERIFY(Stale >= 0);
    ::close(Stale);
    QVERIFY(QFile::exists(FFolder.filePath("commands")));

    TLocalCommandSocket Owner(SocketPath());
    QCOMPARE(Owner.Claim(), TClaim::Ours);
    Owner.Listen();
    TLocalCommandSocket Later(SocketPath());
    QCOMPARE(Later.Claim(), TClaim::OtherCopy);
}

void TestLocalCommandSocket::pathIsFreedWhenTheOwnerEnds()
{
    {
        TLocalCommandSocket Owner(SocketPath());
        QCOMPARE(Owner.Claim(), TClaim::Ours);
    }
    // Destroying the owner removes its path, so a later Send fails and the next Claim wins.
    QVERIFY(!QFile::exists(FFolder.filePath("commands")));
    TLocalCommandSocket Later(SocketPath());
    QVERIFY(!Later.Send('\x02'));
    QCOMPARE(Later.Claim(), TClaim::Ours);
}

// A copy that could not bind guards nothing, and must not take itself for the only one.
void TestLocalCommandSocket::addressThatCannotBeBoundIsUnusable()
{
    // The parent folder does not exist, so binding fails with ENOENT.
    TLocalCommandSocket Owner(QFile::encodeName(FFolder.filePath("missing/commands")));
    QCOMPARE(Owner.Claim(), TClaim::Unusable);
    QCOMPARE(Owner.Error(), ENOENT);
    // 200 bytes do not fit in sun_path, which gives ENAMETOOLONG.
    TLocalCommandSocket TooLong(QByteArray(200, 'x'));
    QCOMPARE(TooLong.Claim(), TClaim::Unusable);
    QCOMPARE(TooLong.Error(), ENAMETOOLONG);
}

void TestLocalCommandSocket::anotherUsersSocketIsNoCopyOfOurs_data()
{
    QTest::addColumn<bool>("abstract");
    QTest::newRow("abstract name") << true;
    QTest::newRow("path in a shared folder") << false;
}

// Whoever else listens at the address is neither taken for the running copy nor sent
// commands, nor pushed aside.
void TestLocalCommandSocket::anotherUsersSocketIsNoCopyOfOurs()
{
    if (::geteuid() != 0)
        QSKIP("only root can listen as another user");
    QFETCH(bool, abstract);
    // Opened to all so the other user can create its socket in the folder.
    QVERIFY(::chmod(QFile::encodeName(FFolder.path()).constData(), 0777) == 0);
    const QByteArray Address = abstract ? AbstractName() : SocketPath();
    const TOtherUserProcess Squatter([&Address] { return ListenAt(Address) >= 0; });
    QVERIFY(Squatter.Done());

    TLocalCommandSocket Owner(Address);
    QCOMPARE(Owner.Claim(), TClaim::Unusable);
    // The other user's listener causes EADDRINUSE; no bytes are sent to it, and its socket file is
    // left in place.
    QCOMPARE(Owner.Error(), EADDRINUSE);
    QVERIFY(!Owner.Send('\x02'));
    QCOMPARE(QFile::exists(FFolder.filePath("commands")), !abstract);
}

void TestLocalCommandSocket::bytesFromAnotherUserAreDropped()
{
    if (::geteuid() != 0)
        QSKIP("only root can send as another user");
    TLocalCommandSocket Owner(AbstractName());
    QCOMPARE(Owner.Claim(), TClaim::Ours);
    QByteArray Received;
    Owner.OnByte = [&Received](char Byte) { Received.append(Byte); };
    Owner.Listen();
    // The other user's side writes without asking who listens.
    const QByteArray Address = AbstractName();
    // Connects and sends 0x02 as another user; the owner must drop it.
    const TOtherUserProcess Stranger([&Address] {
        const int Socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const TTestAddress Name = AddressFor(Address);
        const char Byte = '\x02';
        return ::connect(Socket, Name.Get(), Name.Length) == 0 && ::send(Socket, &Byte, 1, 0) == 1;
    });
    QVERIFY(Stranger.Done());
    // Our own byte proves the owner is working. The 200 ms wait afterwards gives a stray 0x02 time
    // to appear if it were accepted.
    QVERIFY(TLocalCommandSocket(AbstractName()).Send('\x04'));
    QTRY_COMPARE(Received, QByteArray("\x04"));
    QTest::qWait(200);
    QCOMPARE(Received, QByteArray("\x04"));
}

// The answer may come from a later turn of the event loop, and a command byte still
// works beside requests.
void TestLocalCommandSocket::requestIsAnsweredWhenTheOwnerIsDone()
{
    TLocalCommandSocket Owner(SocketPath());
    QCOMPARE(Owner.Claim(), TClaim::Ours);
    QByteArray Received;
    Owner.OnByte = [&Received](char Byte) { Received.append(Byte); };
    QByteArray Asked;
    Owner.OnRequest = [&Asked](const QByteArray& Request, TLocalCommandSocket::TAnswer Answer) {
        Asked = Request;
        // The answer is given 50 ms later, after OnRequest has returned.
        QTimer::singleShot(50, [Answer] { Answer("done"); });
    };
    Owner.Listen();

    // A request as long as allowed, with every byte value in it.
    QByteArray Request(TLocalCommandSocket::MaxRequestSize, Qt::Uninitialized);
    for (int Index = 0; Index < Request.size(); ++Index)
        Request[Index] = char(Index * 7);
    std::optional<QByteArray> Answer;
    std::atomic<bool> Done = false;
    // Ask blocks, so it runs on its own thread while the main thread's QTRY turns the event loop
    // the owner needs. Done is atomic because it is written there and read here.
    std::thread Asker([&] {
        Answer = TLocalCommandSocket(SocketPath()).Ask(Request, 10000);
        Done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(Done, 10000);
    Asker.join();
    QVERIFY(Answer);
    QCOMPARE(Asked, Request);
    QCOMPARE(*Answer, QByteArray("done"));
    // After a request, a byte on a new connection still reaches OnByte.
    QVERIFY(TLocalCommandSocket(SocketPath()).Send('\x03'));
    QTRY_COMPARE(Received, QByteArray("\x03"));
}

void TestLocalCommandSocket::requestGoesUnansweredWhereNoneIsTaken_data()
{
    QTest::addColumn<bool>("listens");
    QTest::addColumn<int>("size");
    QTest::newRow("owner takes no requests") << false << 10;
    QTest::newRow("request too long") << true << TLocalCommandSocket::MaxRequestSize + 1;
}

// A copy that takes no requests hangs up, which the asker takes for no answer at once
// rather than waiting; a request too long never leaves.
void TestLocalCommandSocket::requestGoesUnansweredWhereNoneIsTaken()
{
    QFETCH(bool, listens);
    QFETCH(int, size);
    TLocalCommandSocket Owner(SocketPath());
    QCOMPARE(Owner.Claim(), TClaim::Ours);
    int Asked = 0;
    if (listens)
        Owner.OnRequest = [&Asked](const QByteArray&, TLocalCommandSocket::TAnswer) { ++Asked; };
    Owner.Listen();
    std::optional<QByteArray> Answer;
    std::atomic<bool> Done = false;
    std::thread Asker([&] {
        // The 60 s timeout exceeds the 10 s QTRY limit, so the row passes only if Ask returns
        // without waiting out its timeout.
        Answer = TLocalCommandSocket(SocketPath()).Ask(QByteArray(size, 'x'), 60000);
        Done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(Done, 10000);
    Asker.join();
    QVERIFY(!Answer);
    QCOMPARE(Asked, 0);
    // Nothing listens at "nobody", so Ask returns no value.
    QVERIFY(!TLocalCommandSocket(QFile::encodeName(FFolder.filePath("nobody"))).Ask("x", 1000));
}

QTEST_GUILESS_MAIN(TestLocalCommandSocket)
#include "tst_LocalCommandSocket.moc"
