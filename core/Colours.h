#pragma once

#include <QColor>
#include <cstdint>

// A colour as the settings file and the calendar's theme store it: 0x00BBGGRR for
// an RGB colour (red in the low byte), 0xFF0000nn for the system colour number nn
// (resolved from the running palette when drawing), clNone for no colour.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clMaroon = 0x00000080;
inline constexpr TColor clGreen = 0x00008000;
inline constexpr TColor clOlive = 0x00008080;
inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clPurple = 0x00800080;
inline constexpr TColor clTeal = 0x00808000;
inline constexpr TColor clGray = 0x00808080;
inline constexpr TColor clSilver = 0x00C0C0C0;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clLime = 0x0000FF00;
inline constexpr TColor clYellow = 0x0000FFFF;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clFuchsia = 0x00FF00FF;
inline constexpr TColor clAqua = 0x00FFFF00;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clSkyBlue = 0x00F0CAA6;

inline constexpr TColor clBackground = 0xFF000001;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clHighlight = 0xFF00000D;
inline constexpr TColor clBtnFace = 0xFF00000F;
inline constexpr TColor clBtnShadow = 0xFF000010;
inline constexpr TColor clInfoBk = 0xFF000018;

inline constexpr TColor clNone = 0x1FFFFFFF;

inline constexpr bool IsSystemColor(TColor Color)
{
    return (Color & 0xFF000000u) == 0xFF000000u;
}

inline constexpr TColor RGBToColor(int Red, int Green, int Blue)
{
    return TColor(Red & 0xFF) | TColor(Green & 0xFF) << 8 | TColor(Blue & 0xFF) << 16;
}

// The colour to draw with. System colours come from the application's palette
// (or Qt's default palette before an application exists); clNone gives an
// invalid QColor.
QColor ColorToQColor(TColor Color);

// The RGB colour value of a drawn colour; the alpha channel is dropped.
TColor QColorToColor(const QColor& Color);
