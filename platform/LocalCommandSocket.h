#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>
#include <optional>

class QSocketNotifier;

// A Unix domain socket through which later starts find the running copy and hand it
// one-byte commands, where there is no X server to carry them, or requests that it
// answers (such as an import, which reports what it did). Its address is a path,
// or, when it starts with a zero byte, a name in the abstract namespace, which every
// user can see: so each side talks only to a peer that runs as the same user.
class TLocalCommandSocket : public QObject
{
    Q_OBJECT

public:
    enum class TClaim
    {
        // This copy holds the address now.
        Ours,
        // A running copy of this user answers there.
        OtherCopy,
        // The address cannot be had (Error() tells why): a guard there would guard nothing.
        Unusable
    };
    Q_ENUM(TClaim)

    explicit TLocalCommandSocket(QByteArray Address);
    ~TLocalCommandSocket() override;

    // Binds the address for this copy, taking a path over from a copy that ended
    // without removing it.
    TClaim Claim();
    // The errno value that made Claim answer Unusable.
    int Error() const { return FError; }
    // Connects to the copy at the address and writes Byte; false when none answers.
    bool Send(char Byte) const;
    // Accepts the connections of later starts; each byte one sends reaches OnByte.
    void Listen();
    std::function<void(char Byte)> OnByte;
    // Connects to the copy at the address, hands it Request (at most MaxRequestSize
    // bytes) and waits up to TimeoutMs for its answer: nothing when no copy of this user
    // answers in time, or the one there takes no requests.
    std::optional<QByteArray> Ask(const QByteArray& Request, int TimeoutMs) const;
    static constexpr int MaxRequestSize = 64 * 1024;
    // Each request of a later start reaches OnRequest with the way to answer it, which
    // may be called later; a request left unanswered ends unanswered with this object.
    using TAnswer = std::function<void(const QByteArray& Answer)>;
    std::function<void(const QByteArray& Request, TAnswer Answer)> OnRequest;

private:
    bool IsAbstract() const;
    int Bind();
    std::optional<int> ConnectToOwner() const;
    TClaim Unusable(int Error);
    void Accept();
    void Serve(int Connection);

    QByteArray FAddress;
    int FSocket = -1;
    int FError = 0;
    QSocketNotifier* FNotifier = nullptr;
};
