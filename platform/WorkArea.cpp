#include "platform/WorkArea.h"

#include <QGuiApplication>
#include <QScreen>

std::vector<TMonitor> ReadMonitors()
{
    std::vector<TMonitor> Monitors;
    const QScreen* Primary = QGuiApplication::primaryScreen();
    if (Primary)
        Monitors.push_back({Primary->name(), Primary->geometry(), Primary->availableGeometry()});
    for (const QScreen* Screen : QGuiApplication::screens()) {
        if (Screen != Primary)
            Monitors.push_back({Screen->name(), Screen->geometry(), Screen->availableGeometry()});
    }
    return Monitors;
}
