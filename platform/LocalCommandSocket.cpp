#include "platform/LocalCommandSocket.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int Backlog = 8;

// False when the path does not fit an address.
bool AddressOf(const QByteArray& Path, sockaddr_un& Address)
{
    Address = {};
    Address.sun_family = AF_UNIX;
    if (std::size_t(Path.size()) >= sizeof Address.sun_path)
        return false;
    std::memcpy(Address.sun_path, Path.constData(), std::size_t(Path.size()));
    return true;
}

} // namespace

TLocalCommandSocket::TLocalCommandSocket(QByteArray Path) : FPath(std::move(Path)) {}

TLocalCommandSocket::~TLocalCommandSocket()
{
    if (FSocket < 0)
        return;
    delete FNotifier;
    ::close(FSocket);
    ::unlink(FPath.constData());
}

bool TLocalCommandSocket::Claim()
{
    FSocket = Bind();
    if (FSocket >= 0 || errno != EADDRINUSE)
        return true;
    if (const auto Owner = ConnectToOwner()) {
        ::close(*Owner);
        return false;
    }
    // A socket left behind by a copy that crashed.
    ::unlink(FPath.constData());
    FSocket = Bind();
    return true;
}

int TLocalCommandSocket::Bind()
{
    sockaddr_un Address;
    if (!AddressOf(FPath, Address)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int Socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Socket < 0)
        return -1;
    if (::bind(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0 &&
        ::listen(Socket, Backlog) == 0)
        return Socket;
    const int Error = errno;
    ::close(Socket);
    errno = Error;
    return -1;
}

std::optional<int> TLocalCommandSocket::ConnectToOwner() const
{
    sockaddr_un Address;
    if (!AddressOf(FPath, Address))
        return std::nullopt;
    const int Socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Socket < 0)
        return std::nullopt;
    if (::connect(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0)
        return Socket;
    ::close(Socket);
    return std::nullopt;
}

bool TLocalCommandSocket::Send(char Byte) const
{
    const auto Owner = ConnectToOwner();
    if (!Owner)
        return false;
    const bool Written = ::send(*Owner, &Byte, 1, MSG_NOSIGNAL) == 1;
    ::close(*Owner);
    return Written;
}

void TLocalCommandSocket::Listen()
{
    if (FSocket < 0 || FNotifier)
        return;
    FNotifier = new QSocketNotifier(FSocket, QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TLocalCommandSocket::Accept);
}

void TLocalCommandSocket::Accept()
{
    const int Connection = ::accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (Connection < 0)
        return;
    // The byte may come a moment after the connection, so it is read when it is there;
    // a plain second start only looks and hangs up.
    // The connection lives as long as its notifier, which this object may outlive or not.
    auto* Readable = new QSocketNotifier(Connection, QSocketNotifier::Read, this);
    connect(Readable, &QObject::destroyed, [Connection] { ::close(Connection); });
    connect(Readable, &QSocketNotifier::activated, this, [this, Readable, Connection] {
        char Byte = 0;
        const ssize_t Count = ::recv(Connection, &Byte, 1, 0);
        if (Count < 0 && errno == EAGAIN)
            return;
        Readable->setEnabled(false);
        Readable->deleteLater();
        if (Count == 1 && OnByte)
            OnByte(Byte);
    });
}
