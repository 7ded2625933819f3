#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>
#include <optional>

class QSocketNotifier;

// A Unix domain socket at a path, through which later starts find the running copy
// and hand it one-byte commands, where there is no X server to carry them.
class TLocalCommandSocket : public QObject
{
    Q_OBJECT

public:
    explicit TLocalCommandSocket(QByteArray Path);
    ~TLocalCommandSocket() override;

    // Binds the path for this copy, taking it over from a copy that ended without
    // removing it. False when a running copy answers there.
    bool Claim();
    // Connects to the copy at the path and writes Byte; false when none answers.
    bool Send(char Byte) const;
    // Accepts the connections of later starts; each byte one sends reaches OnByte.
    void Listen();
    std::function<void(char Byte)> OnByte;

private:
    int Bind();
    std::optional<int> ConnectToOwner() const;
    void Accept();

    QByteArray FPath;
    int FSocket = -1;
    QSocketNotifier* FNotifier = nullptr;
};
