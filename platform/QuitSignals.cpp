/*
 * Sends termination signals to the event loop through a socket pair. The signal handler writes
 * each signal's number as one byte, a socket notifier on the other end wakes the GUI thread, and
 * ReadSignals passes each byte to OnQuit. The constructor installs the handler only after the pair
 * and notifier exist.
 */
#include "platform/QuitSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int HandledSignals[] = {SIGTERM, SIGINT, SIGHUP};
// [0] is written by the handler, [1] read by the notifier.
int SignalPipe[2] = {-1, -1};

void WriteSignal(int Signal)
{
    // The handler can interrupt code between a failing call and its errno check, so errno is put
    // back after the write.
    const int SavedErrno = errno;
    const unsigned char Number = static_cast<unsigned char>(Signal);
    // A full pipe already holds a request to end; dropping this one loses nothing.
    [[maybe_unused]] const ssize_t Written = ::write(SignalPipe[0], &Number, 1);
    errno = SavedErrno;
}

void SetHandler(void (*Handler)(int))
{
    struct sigaction Action = {};
    Action.sa_handler = Handler;
    sigemptyset(&Action.sa_mask);
    // SA_RESTART makes interrupted system calls resume instead of failing with EINTR.
    Action.sa_flags = SA_RESTART;
    for (const int Signal : HandledSignals)
        sigaction(Signal, &Action, nullptr);
}

} // namespace

TQuitSignals::TQuitSignals(QObject* Parent) : QObject(Parent)
{
    // Without the pipe the signals keep their default action, as before.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, SignalPipe) != 0) {
        qWarning("Termination signals cannot be handled: %s", std::strerror(errno));
        SignalPipe[0] = SignalPipe[1] = -1;
        return;
    }
    FNotifier = new QSocketNotifier(SignalPipe[1], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TQuitSignals::ReadSignals);
    SetHandler(WriteSignal);
}

TQuitSignals::~TQuitSignals()
{
    if (SignalPipe[0] < 0)
        return;
    // The default action comes back before the ends close, so no later signal writes to a closed
    // descriptor.
    SetHandler(SIG_DFL);
    ::close(SignalPipe[0]);
    ::close(SignalPipe[1]);
    SignalPipe[0] = SignalPipe[1] = -1;
}

void TQuitSignals::ReadSignals()
{
    unsigned char Numbers[16];
    ssize_t Count;
    // The socket is non-blocking, so reading stops once it is empty. Signals that arrive together
    // each reach OnQuit.
    while ((Count = ::read(SignalPipe[1], Numbers, sizeof Numbers)) > 0)
        for (ssize_t Index = 0; Index < Count; ++Index)
            if (OnQuit)
                OnQuit(Numbers[Index]);
}
