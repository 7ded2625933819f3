#include "platform/LocalCommandSocket.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int Backlog = 8;

struct TSocketAddress
{
    sockaddr_un Address{};
    socklen_t Length = 0;

    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&Address); }
};

// Nothing when the name does not fit an address. A path is ended by a zero byte; an
// abstract name is exactly its bytes.
std::optional<TSocketAddress> AddressOf(const QByteArray& Name)
{
    TSocketAddress Result;
    Result.Address.sun_family = AF_UNIX;
    const bool Abstract = Name.startsWith('\0');
    if (std::size_t(Name.size()) + (Abstract ? 0 : 1) > sizeof Result.Address.sun_path)
        return std::nullopt;
    std::memcpy(Result.Address.sun_path, Name.constData(), std::size_t(Name.size()));
    Result.Length =
        socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(Name.size()) + (Abstract ? 0 : 1));
    return Result;
}

// Whether the process at the other end of Socket runs as this user.
bool PeerIsThisUser(int Socket)
{
    ucred Peer{};
    socklen_t Length = sizeof Peer;
    return ::getsockopt(Socket, SOL_SOCKET, SO_PEERCRED, &Peer, &Length) == 0 &&
           Peer.uid == ::geteuid();
}

} // namespace

TLocalCommandSocket::TLocalCommandSocket(QByteArray Address) : FAddress(std::move(Address)) {}

TLocalCommandSocket::~TLocalCommandSocket()
{
    if (FSocket < 0)
        return;
    delete FNotifier;
    ::close(FSocket);
    if (!IsAbstract())
        ::unlink(FAddress.constData());
}

bool TLocalCommandSocket::IsAbstract() const
{
    return FAddress.startsWith('\0');
}

TLocalCommandSocket::TClaim TLocalCommandSocket::Unusable(int Error)
{
    FError = Error;
    return TClaim::Unusable;
}

TLocalCommandSocket::TClaim TLocalCommandSocket::Claim()
{
    FSocket = Bind();
    if (FSocket >= 0)
        return TClaim::Ours;
    if (errno != EADDRINUSE)
        return Unusable(errno);
    if (const auto Owner = ConnectToOwner()) {
        const bool Ours = PeerIsThisUser(*Owner);
        ::close(*Owner);
        return Ours ? TClaim::OtherCopy : Unusable(EADDRINUSE);
    }
    // A name nobody answers at is held by someone all the same; a path is only
    // left behind by a copy that crashed.
    if (IsAbstract())
        return Unusable(EADDRINUSE);
    ::unlink(FAddress.constData());
    FSocket = Bind();
    return FSocket >= 0 ? TClaim::Ours : Unusable(errno);
}

int TLocalCommandSocket::Bind()
{
    const auto Address = AddressOf(FAddress);
    if (!Address) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const int Socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Socket < 0)
        return -1;
    if (::bind(Socket, Address->Get(), Address->Length) == 0 && ::listen(Socket, Backlog) == 0)
        return Socket;
    const int Error = errno;
    ::close(Socket);
    errno = Error;
    return -1;
}

std::optional<int> TLocalCommandSocket::ConnectToOwner() const
{
    const auto Address = AddressOf(FAddress);
    if (!Address)
        return std::nullopt;
    const int Socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Socket < 0)
        return std::nullopt;
    if (::connect(Socket, Address->Get(), Address->Length) == 0)
        return Socket;
    ::close(Socket);
    return std::nullopt;
}

bool TLocalCommandSocket::Send(char Byte) const
{
    const auto Owner = ConnectToOwner();
    if (!Owner)
        return false;
    const bool Written = PeerIsThisUser(*Owner) && ::send(*Owner, &Byte, 1, MSG_NOSIGNAL) == 1;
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
    if (!PeerIsThisUser(Connection)) {
        ::close(Connection);
        return;
    }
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
