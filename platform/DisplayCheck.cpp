#include "platform/DisplayCheck.h"

#include <QByteArray>
#include <xcb/xcb.h>

QString MissingDisplayReason()
{
    const QByteArray Platform = qgetenv("QT_QPA_PLATFORM");
    // Another platform chosen on purpose (offscreen, wayland, ...) is Qt's to check.
    if (!Platform.isEmpty() && !Platform.startsWith("xcb"))
        return {};
    if (Platform.isEmpty() && qgetenv("XDG_SESSION_TYPE") == "wayland" &&
        !qgetenv("WAYLAND_DISPLAY").isEmpty())
        return {};
    const QByteArray Display = qgetenv("DISPLAY");
    if (Display.isEmpty())
        return QStringLiteral("no display: DISPLAY is not set");
    xcb_connection_t* Connection = xcb_connect(nullptr, nullptr);
    const bool Failed = xcb_connection_has_error(Connection) != 0;
    xcb_disconnect(Connection);
    if (Failed)
        return QStringLiteral("cannot open display \"%1\"").arg(QString::fromLocal8Bit(Display));
    return {};
}
