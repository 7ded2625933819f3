#include "app/StartupTrace.h"

#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

double SecondsOf(clockid_t Clock)
{
    timespec Now{};
    clock_gettime(Clock, &Now);
    return double(Now.tv_sec) + double(Now.tv_nsec) / 1e9;
}

// The process start as the kernel keeps it, in seconds since boot: field 22 of
// /proc/self/stat, counted in clock ticks.
double KernelStartSinceBoot()
{
    std::ifstream Stat("/proc/self/stat");
    std::string Text((std::istreambuf_iterator<char>(Stat)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields after it are counted from its ')'.
    std::size_t Position = Text.rfind(')');
    for (int Field = 2; Field < 22 && Position != std::string::npos; ++Field)
        Position = Text.find(' ', Position + 1);
    if (Position == std::string::npos)
        return SecondsOf(CLOCK_BOOTTIME);
    return std::strtod(Text.c_str() + Position + 1, nullptr) / double(sysconf(_SC_CLK_TCK));
}

// Milliseconds since the process start; negative when no trace was asked for.
double Elapsed()
{
    static const char* const Setting = std::getenv("ZORVELL_STARTUP_TRACE");
    if (!Setting)
        return -1;
    static const double EpochStart = std::strtod(Setting, nullptr);
    if (EpochStart > 1e9)
        return (SecondsOf(CLOCK_REALTIME) - EpochStart) * 1000;
    static const double BootStart = KernelStartSinceBoot();
    return (SecondsOf(CLOCK_BOOTTIME) - BootStart) * 1000;
}

class TFirstPaintMark : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint) {
            TraceStartup("first paint");
            Watched->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(Watched, Event);
    }
};

} // namespace

void TraceStartup(const char* Step)
{
    const double Milliseconds = Elapsed();
    if (Milliseconds >= 0)
        std::fprintf(stderr, "zorvell-startup %8.1f %s\n", Milliseconds, Step);
}

void TraceFirstPaint(QWidget* Window)
{
    if (Elapsed() >= 0)
        Window->installEventFilter(new TFirstPaintMark(Window));
}
