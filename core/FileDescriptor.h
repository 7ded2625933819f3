#pragma once

#include <cerrno>
#include <unistd.h>
#include <utility>

// An open file descriptor, closed with its owner; -1 holds none.
class TFileDescriptor
{
public:
    explicit TFileDescriptor(int Value = -1) : FValue(Value) {}
    ~TFileDescriptor()
    {
        // Closing must not hide why the work with it failed.
        const int Error = errno;
        if (FValue >= 0)
            ::close(FValue);
        errno = Error;
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    TFileDescriptor(TFileDescriptor&& Other) noexcept : FValue(std::exchange(Other.FValue, -1)) {}
    TFileDescriptor& operator=(TFileDescriptor&& Other) noexcept
    {
        std::swap(FValue, Other.FValue);
        return *this;
    }

    int Get() const { return FValue; }
    bool IsOpen() const { return FValue >= 0; }

private:
    int FValue;
};
