#pragma once

#include <QByteArray>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>

// Unix sockets made by hand, as another program (or another user) would make them.

struct TTestAddress
{
    sockaddr_un Name{};
    socklen_t Length = 0;

    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&Name); }
};

// Address is a path, or an abstract name after a zero byte.
inline TTestAddress AddressFor(const QByteArray& Address)
{
    TTestAddress Result;
    Result.Name.sun_family = AF_UNIX;
    std::memcpy(Result.Name.sun_path, Address.constData(), std::size_t(Address.size()));
    Result.Length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(Address.size()) +
                              (Address.startsWith('\0') ? 0 : 1));
    return Result;
}

// A socket listening at Address; the descriptor, or -1.
inline int ListenAt(const QByteArray& Address)
{
    const int Socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const TTestAddress Name = AddressFor(Address);
    if (::bind(Socket, Name.Get(), Name.Length) != 0 || ::listen(Socket, 1) != 0)
        return -1;
    return Socket;
}
