#pragma once

#include "core/InstanceCommand.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TLocalCommandSocket;

// One running copy per X display (or, without X11, per user and session).
//
// On X11 the claim is an X selection taken while the server is grabbed, so two
// copies started at the same moment cannot both win. A copy that never claimed
// (one started in debug mode) is still found by the WM_CLASS class of its main
// window.
//
// The same channel carries commands from a second start to the running copy: a
// client message sent to the selection owner (or to the main window of a debug
// copy), or one byte written to a Unix socket in the user's private runtime folder,
// else to one with an abstract name that talks only to the same user. When neither
// can be had, that is said on stderr and the copy runs unguarded.
//
// The running copy also holds that socket on X11, for requests that want an answer;
// a later start reaches it there without a display of its own.
class TSingleInstance : public QAbstractNativeEventFilter
{
public:
    explicit TSingleInstance(QByteArray WindowClass);
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;
    // The X atoms it asks for.
    static std::vector<QByteArray> AtomNames();

    // True when another copy runs. Otherwise this object claims the display for the
    // rest of its life. Errors while looking count as "no other copy".
    bool OtherCopyRuns();

    // Hands Command to the copy OtherCopyRuns found; false when it cannot be reached.
    bool SendCommand(TInstanceCommand Command);

    // From now on commands sent by other starts reach OnCommand, one event-loop
    // pass after they arrive (never from inside the event that brought them).
    void ListenForCommands();
    std::function<void(TInstanceCommand Command)> OnCommand;
    // Requests to the copy that claimed the display, answered as OnRequest sees fit,
    // one event-loop pass after they arrive.
    std::function<void(const QByteArray& Request, std::function<void(const QByteArray&)> Answer)>
        OnRequest;

    // Hands Request to the copy that runs in this session and display, which may be
    // working on it for a while; its answer, or nothing when no copy takes it.
    static std::optional<QByteArray> AskRunningCopy(const QByteArray& Request);

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr* Result) override;

private:
    bool OtherCopyRunsOnX11();
    bool OtherCopyRunsInSession();
    // Takes the socket of this session when it is free, else finds whether a copy of
    // ours holds it; nothing when it cannot be had.
    std::optional<bool> ClaimSessionSocket(QStringList& Faults);
    void Deliver(std::uint32_t Value);

    QByteArray FWindowClass;
    unsigned FOwnerWindow = 0;
    // The running copy's selection owner or main window, found by OtherCopyRuns.
    unsigned FOtherWindow = 0;
    unsigned FCommandType = 0;
    std::unique_ptr<TLocalCommandSocket> FSocket;
    bool FListening = false;
};
