/*
 * Picks a readable text colour for a background and lists the note colours of the preferences
 * dialog. ContrastRatio turns each colour into relative luminance: it decodes the red, green and
 * blue bytes from sRGB to linear light, weights them, and compares the two values as (lighter +
 * 0.05) / (darker + 0.05). ContrastFontColour tries black and white against the background with
 * that ratio. NoteColours pairs each colour with an untranslated name marked for the
 * "TZorvellPrefsForm" translation context.
 */
#include "core/PrefsColours.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace {

// One sRGB channel as light intensity, 0 to 1.
double LinearChannel(TColor Channel)
{
    const double value = double(Channel & 0xFF) / 255.0;
    // Below 0.03928 the decoding is linear; above it a 2.4 power undoes the gamma curve. Byte 0
    // gives 0 and byte 255 gives 1.
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(TColor Colour)
{
    // Red is the low byte, green the next and blue the third. The weights sum to 1, so white gives
    // 1.
    return 0.2126 * LinearChannel(Colour) + 0.7152 * LinearChannel(Colour >> 8) +
           0.0722 * LinearChannel(Colour >> 16);
}

} // namespace

double ContrastRatio(TColor First, TColor Second)
{
    const double first = RelativeLuminance(First);
    const double second = RelativeLuminance(Second);
    // Luminances 0 and 1 give 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TColor ContrastFontColour(TColor Background)
{
    return ContrastRatio(Background, clBlack) >= ContrastRatio(Background, clWhite) ? clBlack
                                                                                    : clWhite;
}

// QT_TRANSLATE_NOOP only marks the names for extraction, so Name holds source text that is
// translated with the same context when shown.
const std::array<TNamedColour, 14> NoteColours = {{
    {QT_TRANSLATE_NOOP("TZorvellPrefsForm", "Black"), clBlack},
    {QT_TRANSLATE_NOOP("TZorvellPrefsForm", "Maroon"), clMaroon},
    {QT_TRANSLATE_NOOP("TZorvellPrefsForm", "Red"), clRed},
    {QT_TRANSLATE_NOOP("TZorvellPrefsForm", "Green"), clGreen},
    {QT_TRANSLATE_NOOP("TZorvellPrefsForm", "Olive"), clOlive},
    {QT_TRANSLATE_NOOP("TZorvellPrefsForm", "Lime"), clLime},
    {QT_TRANSLATE_NOOP("TZorvellPrefsForm", "Yellow"), clYellow},
    {QT_TRANSLATE_NOOP("TZorvellPrefsForm", "Navy"), clNavy},
    {QT_TRANSLATE_NOOP("TZorvellPrefsForm", "Blue"), clBlue},
    {QT_TRANSLATE_NOOP("TZorvellPrefsForm", "Teal"), clTeal},
    {QT_TRANSLATE_NOOP("TZorvellPrefsForm", "Purple"), clPurple},
    {QT_TRANSLATE_NOOP("TZorvellPrefsForm", "Fuchsia"), clFuchsia},
    {QT_TRANSLATE_NOOP("TZorvellPrefsForm", "Silver"), clSilver},
    {QT_TRANSLATE_NOOP("TZorvellPrefsForm", "White"), clWhite},
}};
