#include "platform/WorkArea.h"

#include <QGuiApplication>
#include <QScreen>

TRect RectFromQRect(const QRect& Rect)
{
    return {Rect.x(), Rect.y(), Rect.x() + Rect.width(), Rect.y() + Rect.height()};
}

TRect ReadWorkArea()
{
    const QScreen* Screen = QGuiApplication::primaryScreen();
    return Screen ? RectFromQRect(Screen->availableGeometry()) : TRect{};
}
