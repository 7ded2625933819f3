/*
 * Lets one copy of the program own a local stream socket, named by a path or an abstract name, and
 * lets later copies reach it. Claim binds the name, or finds that a copy running as the same user
 * already answers there. The owner then calls Listen, and each accepted connection is served: a
 * plain byte goes to OnByte, while a request (the mark, a 32-bit length, the body) goes to
 * OnRequest and its answer is written back after its own length. Other copies use Send or Ask,
 * each on a fresh connection whose peer must be the same user. Lengths travel in host byte order.
 */
#include "platform/LocalCommandSocket.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QSocketNotifier>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int Backlog = 8;

// The first byte of a request, which no command has; a copy that knows no requests
// ignores it and hangs up. The request's length follows, then the request itself; the
// answer is a length and the answer.
constexpr char RequestMark = '\xff';
using TLength = std::uint32_t;
// The mark byte plus the 4-byte length: 5 bytes.
constexpr qsizetype RequestHeaderSize = 1 + qsizetype(sizeof(TLength));

// For example, "ab" becomes four length bytes holding 2, then "ab": 6 bytes in all.
QByteArray WithLength(const QByteArray& Message)
{
    const auto Length = TLength(Message.size());
    return QByteArray(reinterpret_cast<const char*>(&Length), sizeof Length) + Message;
}

// The caller must make sure that four bytes exist at Offset.
TLength LengthAt(const QByteArray& Bytes, qsizetype Offset)
{
    TLength Length = 0;
    std::memcpy(&Length, Bytes.constData() + Offset, sizeof Length);
    return Length;
}

bool SendAll(int Socket, const QByteArray& Bytes)
{
    for (qsizetype Sent = 0; Sent < Bytes.size();) {
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE. A send of zero
        // bytes also counts as failure.
        const ssize_t Count = ::send(Socket, Bytes.constData() + Sent,
                                     std::size_t(Bytes.size() - Sent), MSG_NOSIGNAL);
        if (Count < 0 && errno == EINTR)
            continue;
        if (Count <= 0)
            return false;
        Sent += Count;
    }
    return true;
}

// Count bytes from Socket, or nothing when it ends or the deadline passes first.
std::optional<QByteArray> ReceiveExactly(int Socket, qsizetype Count,
                                         const QDeadlineTimer& Deadline)
{
    QByteArray Bytes(Count, Qt::Uninitialized);
    for (qsizetype Received = 0; Received < Count;) {
        pollfd Wait{Socket, POLLIN, 0};
        // Poll is given what remains of a single deadline, so both reads made by Ask share
        // TimeoutMs. Once the deadline has passed, poll returns 0 and the read gives nothing.
        const int Ready = ::poll(&Wait, 1, int(Deadline.remainingTime()));
        if (Ready < 0 && errno == EINTR)
            continue;
        if (Ready <= 0)
            return std::nullopt;
        const ssize_t Got =
            ::recv(Socket, Bytes.data() + Received, std::size_t(Count - Received), 0);
        if (Got < 0 && errno == EINTR)
            continue;
        if (Got <= 0)
            return std::nullopt;
        Received += Got;
    }
    return Bytes;
}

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
    // A path needs room for its terminating zero byte. With a 108-byte sun_path, as on Linux, a
    // path can have 107 bytes and an abstract name 108.
    if (std::size_t(Name.size()) + (Abstract ? 0 : 1) > sizeof Result.Address.sun_path)
        return std::nullopt;
    std::memcpy(Result.Address.sun_path, Name.constData(), std::size_t(Name.size()));
    // The terminator is counted only for a path. An abstract name is matched byte for byte, so an
    // extra zero would become part of the name.
    Result.Length =
        socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(Name.size()) + (Abstract ? 0 : 1));
    return Result;
}

// Whether the process at the other end of Socket runs as this user.
bool PeerIsThisUser(int Socket)
{
    ucred Peer{};
    socklen_t Length = sizeof Peer;
    // A failing getsockopt counts as another user.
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
    // Removing the path lets the next start bind at once, instead of finding the name in use.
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
    // Any failure other than a name in use is final, including the ENAMETOOLONG that Bind sets.
    if (errno != EADDRINUSE)
        return Unusable(errno);
    if (const auto Owner = ConnectToOwner()) {
        const bool Ours = PeerIsThisUser(*Owner);
        ::close(*Owner);
        // An owner that answers but runs as another user makes the name unusable; it is not
        // treated as a copy of this program.
        return Ours ? TClaim::OtherCopy : Unusable(EADDRINUSE);
    }
    // A name nobody answers at is held by someone all the same; a path is only
    // left behind by a copy that crashed.
    if (IsAbstract())
        return Unusable(EADDRINUSE);
    ::unlink(FAddress.constData());
    // A single retry after removing the leftover path; a second failure is reported with its
    // errno.
    FSocket = Bind();
    return FSocket >= 0 ? TClaim::Ours : Unusable(errno);
}

int TLocalCommandSocket::Bind()
{
    const auto Address = AddressOf(FAddress);
    if (!Address) {
        // Set so that Claim's errno check reports the name as too long.
        errno = ENAMETOOLONG;
        return -1;
    }
    const int Socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Socket < 0)
        return -1;
    if (::bind(Socket, Address->Get(), Address->Length) == 0 && ::listen(Socket, Backlog) == 0)
        return Socket;
    // Saved across close, which may change errno, so the caller sees the error from bind or
    // listen.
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
    // The byte is the whole message: the owner passes it to OnByte and then hangs up.
    const bool Written = PeerIsThisUser(*Owner) && ::send(*Owner, &Byte, 1, MSG_NOSIGNAL) == 1;
    ::close(*Owner);
    return Written;
}

std::optional<QByteArray> TLocalCommandSocket::Ask(const QByteArray& Request, int TimeoutMs) const
{
    // A request is refused before connecting if it is too long. An answer longer than
    // MaxRequestSize is refused before its bytes are read.
    if (Request.size() > MaxRequestSize)
        return std::nullopt;
    const auto Owner = ConnectToOwner();
    if (!Owner)
        return std::nullopt;
    const QDeadlineTimer Deadline(TimeoutMs);
    std::optional<QByteArray> Answer;
    if (PeerIsThisUser(*Owner) && SendAll(*Owner, RequestMark + WithLength(Request))) {
        if (const auto Header = ReceiveExactly(*Owner, sizeof(TLength), Deadline)) {
            if (const TLength Length = LengthAt(*Header, 0); Length <= TLength(MaxRequestSize))
                Answer = ReceiveExactly(*Owner, qsizetype(Length), Deadline);
        }
    }
    ::close(*Owner);
    return Answer;
}

void TLocalCommandSocket::Listen()
{
    // Listen does nothing without a bound socket, and calling it twice adds no second notifier.
    if (FSocket < 0 || FNotifier)
        return;
    FNotifier = new QSocketNotifier(FSocket, QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TLocalCommandSocket::Accept);
}

void TLocalCommandSocket::Accept()
{
    // The connection is non-blocking, so a client that connects and sends nothing makes recv
    // return EAGAIN instead of stalling the event loop.
    const int Connection = ::accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (Connection < 0)
        return;
    if (!PeerIsThisUser(Connection)) {
        ::close(Connection);
        return;
    }
    Serve(Connection);
}

void TLocalCommandSocket::Serve(int Connection)
{
    // The bytes may come a moment after the connection, so they are read when they are
    // there; a plain second start only looks and hangs up.
    // The connection lives as long as its notifier, which this object may outlive or not.
    auto* Readable = new QSocketNotifier(Connection, QSocketNotifier::Read, this);
    connect(Readable, &QObject::destroyed, [Connection] { ::close(Connection); });
    // The buffer is shared by every activation of this connection until the request is complete.
    auto Received = std::make_shared<QByteArray>();
    connect(Readable, &QSocketNotifier::activated, this, [this, Readable, Connection, Received] {
        char Chunk[4096];
        const ssize_t Count = ::recv(Connection, Chunk, sizeof Chunk, 0);
        // EAGAIN means nothing has arrived yet. A count of 0 is a hang-up, and any other error
        // ends the reading below.
        if (Count < 0 && errno == EAGAIN)
            return;
        if (Count > 0)
            Received->append(Chunk, Count);
        const bool IsRequest = Received->startsWith(RequestMark);
        // Until the 5 header bytes are in, only the header is expected. After that it is the
        // header plus the declared length: the mark, length 3 and "abc" make 8.
        const qsizetype Expected = Received->size() >= RequestHeaderSize
                                       ? RequestHeaderSize + qsizetype(LengthAt(*Received, 1))
                                       : RequestHeaderSize;
        const bool Refused = IsRequest && Expected > RequestHeaderSize + MaxRequestSize;
        // Reading goes on only while bytes keep coming for an acceptable request that is still
        // short. A plain byte is acted on as soon as it arrives.
        if (Count > 0 && IsRequest && !Refused && Received->size() < Expected)
            return;
        Readable->setEnabled(false);
        // A request is served only when its size is exact, so bytes beyond the declared length
        // cause it to be dropped like a refused one.
        if (IsRequest && !Refused && Received->size() == Expected && OnRequest) {
            // The answer may come later. If the notifier, and with it the connection, is gone by
            // then (for instance because this object was destroyed), the callback writes nothing.
            QPointer<QSocketNotifier> Open(Readable);
            OnRequest(Received->mid(RequestHeaderSize), [Open, Connection](
                                                            const QByteArray& Answer) mutable {
                if (!Open)
                    return;
                // Written whole; a peer that stopped reading is given up on.
                ::fcntl(Connection, F_SETFL, ::fcntl(Connection, F_GETFL) & ~O_NONBLOCK);
                // The socket is blocking again here, and each send waits at most one second.
                const timeval Patience{1, 0};
                ::setsockopt(Connection, SOL_SOCKET, SO_SNDTIMEO, &Patience, sizeof Patience);
                SendAll(Connection, WithLength(Answer));
                // Deleting the notifier closes the connection through its destroyed handler.
                // Clearing Open makes a second call of the callback do nothing.
                Open->deleteLater();
                Open = nullptr;
            });
            return;
        }
        // Refused, incomplete or plain connections are closed the same way. Only the first byte of
        // a plain message is handed on, and a connection that sent nothing gives no call.
        Readable->deleteLater();
        if (!IsRequest && !Received->isEmpty() && OnByte)
            OnByte(Received->at(0));
    });
}
