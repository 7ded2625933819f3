#pragma once

#include <QByteArray>
#include <QString>

// The start-up picks its display before the application object exists: Qt
// aborts when it cannot open the one it tries.

// What can be found out about the displays around the program.
struct TDisplaySituation
{
    // -platform, else $QT_QPA_PLATFORM; empty when the user chose none.
    QString ChosenPlatform;
    // -display, else $DISPLAY.
    QString XDisplay;
    bool XReachable = false;
    // $WAYLAND_DISPLAY.
    QString WaylandDisplay;
    bool WaylandReachable = false;
};

struct TDisplayChoice
{
    // The platform to ask Qt for; empty leaves the choice to Qt.
    QByteArray Platform;
    // One line for standard error, or empty. Both texts are in the language of the
    // catalogues installed when ChooseDisplay ran.
    QString Notice;
    // Why no window can be shown; empty when one can.
    QString Failure;
};

// The desktop layer, the wallpaper and the tray need X11, so an X display wins,
// in a Wayland session too (XWayland), unless the user chose a platform. With
// only a Wayland display the calendar runs as an ordinary window there.
TDisplayChoice ChooseDisplay(const TDisplaySituation& Situation);

// Looks at the environment and tries the displays. PlatformSwitch and
// DisplaySwitch are the values of -platform and -display (empty when not given).
TDisplaySituation ProbeDisplays(const QString& PlatformSwitch, const QString& DisplaySwitch);

// Whether a Wayland compositor listens on the socket WAYLAND_DISPLAY names
// (a path, or a name in RuntimeDir).
bool WaylandReachable(const QString& WaylandDisplay, const QString& RuntimeDir);
