/*
 * Picks the Qt platform plugin to start with, or the reason to stop, before the application object
 * exists. ProbeDisplays reads the switches and environment, tries the X server and, only when it
 * is needed, the Wayland socket; ChooseDisplay turns that situation into a platform, a notice or a
 * failure text.
 */
#include "platform/DisplayCheck.h"

#include <QCoreApplication>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

QString EnvironmentText(const char* Name)
{
    // Environment values are decoded from the local 8-bit encoding.
    return QString::fromLocal8Bit(qgetenv(Name));
}

QString MissingXDisplay(const QString& XDisplay)
{
    if (XDisplay.isEmpty())
        return QCoreApplication::translate("DisplayCheck",
                                           "There is no display to show the calendar on: "
                                           "DISPLAY is not set.");
    return QCoreApplication::translate("DisplayCheck", "Cannot open the display “%1”.")
        .arg(XDisplay);
}

bool XReachable(const QString& XDisplay)
{
    if (XDisplay.isEmpty())
        return false;
    // xcb_connect returns a connection object even on failure, so it is checked for an error and
    // always disconnected.
    xcb_connection_t* Connection = xcb_connect(XDisplay.toLocal8Bit().constData(), nullptr);
    const bool Failed = xcb_connection_has_error(Connection) != 0;
    xcb_disconnect(Connection);
    return !Failed;
}

} // namespace

TDisplayChoice ChooseDisplay(const TDisplaySituation& Situation)
{
    TDisplayChoice Choice;
    // A platform chosen explicitly is never replaced; only xcb is checked here, against the X
    // probe.
    if (!Situation.ChosenPlatform.isEmpty()) {
        // Another platform chosen on purpose (offscreen, wayland, ...) is Qt's to check.
        if (Situation.ChosenPlatform.startsWith(QLatin1String("xcb")) && !Situation.XReachable)
            Choice.Failure = MissingXDisplay(Situation.XDisplay);
        return Choice;
    }
    // X wins when both are reachable; Wayland needs a display name and a socket that accepts a
    // connection.
    if (Situation.XReachable) {
        Choice.Platform = "xcb";
    } else if (!Situation.WaylandDisplay.isEmpty() && Situation.WaylandReachable) {
        Choice.Platform = "wayland";
        Choice.Notice = QCoreApplication::translate(
            "DisplayCheck", "There is no X display: the desktop layer, the wallpaper and the "
                            "tray icon need XWayland. The calendar runs as an ordinary window.");
    } else {
        Choice.Failure = MissingXDisplay(Situation.XDisplay);
    }
    return Choice;
}

bool WaylandReachable(const QString& WaylandDisplay, const QString& RuntimeDir)
{
    if (WaylandDisplay.isEmpty())
        return false;
    // A relative name lies in the runtime directory: "wayland-0" with RuntimeDir "/tmp/rt" gives
    // "/tmp/rt/wayland-0".
    const QByteArray Path =
        (WaylandDisplay.startsWith('/') ? WaylandDisplay : RuntimeDir + '/' + WaylandDisplay)
            .toLocal8Bit();
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    // The path must leave room for the terminating zero, which the zeroed address already
    // supplies.
    if (Path.size() >= qsizetype(sizeof(Address.sun_path)))
        return false;
    std::memcpy(Address.sun_path, Path.constData(), std::size_t(Path.size()));
    const int Socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (Socket < 0)
        return false;
    // Only whether a connection is accepted matters; the socket is closed at once.
    const bool Connected =
        ::connect(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof(Address)) == 0;
    ::close(Socket);
    return Connected;
}

TDisplaySituation ProbeDisplays(const QString& PlatformSwitch, const QString& DisplaySwitch)
{
    TDisplaySituation Situation;
    Situation.ChosenPlatform =
        PlatformSwitch.isEmpty() ? EnvironmentText("QT_QPA_PLATFORM") : PlatformSwitch;
    Situation.XDisplay = DisplaySwitch.isEmpty() ? EnvironmentText("DISPLAY") : DisplaySwitch;
    Situation.WaylandDisplay = EnvironmentText("WAYLAND_DISPLAY");
    // A platform other than xcb skips every probe, leaving both reachable flags false.
    const bool MayUseX = Situation.ChosenPlatform.isEmpty() ||
                         Situation.ChosenPlatform.startsWith(QLatin1String("xcb"));
    if (!MayUseX)
        return Situation;
    Situation.XReachable = XReachable(Situation.XDisplay);
    // Wayland is probed only when X failed and no platform was chosen, the only case in which
    // ChooseDisplay reads it.
    if (!Situation.XReachable && Situation.ChosenPlatform.isEmpty())
        Situation.WaylandReachable =
            WaylandReachable(Situation.WaylandDisplay, EnvironmentText("XDG_RUNTIME_DIR"));
    return Situation;
}
