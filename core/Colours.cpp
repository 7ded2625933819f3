/*
 * Turns a TColor into a QColor, taking system colour numbers from the application palette with a
 * fixed teal for number 1, and turns a QColor back into an RGB TColor.
 */
#include "core/Colours.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// Qt has no role for the desktop colour; this is the classic desktop teal.
constexpr QRgb DesktopColour = qRgb(0x00, 0x80, 0x80);

QColor SystemColour(unsigned Number)
{
    const QPalette palette = QGuiApplication::palette();
    // Only the numbers that have cl constants are mapped; any other number gets the Window colour.
    switch (Number) {
    case 1:
        return QColor(DesktopColour);
    case 8:
        return palette.color(QPalette::WindowText);
    case 13:
        return palette.color(QPalette::Highlight);
    case 15:
        return palette.color(QPalette::Button);
    case 16:
        return palette.color(QPalette::Dark);
    case 24:
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::Window);
    }
}

} // namespace

QColor ColorToQColor(TColor Color)
{
    if (Color == clNone)
        return {};
    if (IsSystemColor(Color))
        return SystemColour(Color & 0xFFu);
    // Red is the low byte: 0x00FF8000 gives QColor(0x00, 0x80, 0xFF).
    return QColor(int(Color & 0xFF), int(Color >> 8 & 0xFF), int(Color >> 16 & 0xFF));
}

TColor QColorToColor(const QColor& Color)
{
    return RGBToColor(Color.red(), Color.green(), Color.blue());
}
