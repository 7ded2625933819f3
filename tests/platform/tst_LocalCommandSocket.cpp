#include "platform/LocalCommandSocket.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class TestLocalCommandSocket : public QObject
{
    Q_OBJECT

private slots:
    void bytesReachTheOwnerInOrder();
    void socketLeftByACrashedCopyIsTakenOver();
    void pathIsFreedWhenTheOwnerEnds();

private:
    QByteArray SocketPath() const { return QFile::encodeName(FFolder.filePath("commands")); }
    QTemporaryDir FFolder;
};

void TestLocalCommandSocket::bytesReachTheOwnerInOrder()
{
    TLocalCommandSocket Owner(SocketPath());
    QVERIFY(Owner.Claim());
    QByteArray Received;
    Owner.OnByte = [&Received](char Byte) { Received.append(Byte); };
    Owner.Listen();

    TLocalCommandSocket Later(SocketPath());
    QVERIFY(!Later.Claim());
    QVERIFY(Later.Send('\x02'));
    QTRY_COMPARE(Received, QByteArray("\x02"));
    QVERIFY(Later.Send('\x04'));
    QTRY_COMPARE(Received, QByteArray("\x02\x04"));
}

void TestLocalCommandSocket::socketLeftByACrashedCopyIsTakenOver()
{
    // Bound and never removed, as a copy that was killed leaves it.
    const int Stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    qstrncpy(Address.sun_path, SocketPath().constData(), sizeof Address.sun_path);
    QCOMPARE(::bind(Stale, reinterpret_cast<const sockaddr*>(&Address), sizeof Address), 0);
    ::close(Stale);
    QVERIFY(QFile::exists(FFolder.filePath("commands")));

    TLocalCommandSocket Owner(SocketPath());
    QVERIFY(Owner.Claim());
    Owner.Listen();
    TLocalCommandSocket Later(SocketPath());
    QVERIFY(!Later.Claim());
}

void TestLocalCommandSocket::pathIsFreedWhenTheOwnerEnds()
{
    {
        TLocalCommandSocket Owner(SocketPath());
        QVERIFY(Owner.Claim());
    }
    QVERIFY(!QFile::exists(FFolder.filePath("commands")));
    TLocalCommandSocket Later(SocketPath());
    QVERIFY(!Later.Send('\x02'));
    QVERIFY(Later.Claim());
}

QTEST_GUILESS_MAIN(TestLocalCommandSocket)
#include "tst_LocalCommandSocket.moc"
