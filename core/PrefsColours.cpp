#include "core/PrefsColours.h"

#include <QtGlobal>

namespace {

bool IsBright(TColor Channel)
{
    return (Channel & 0xFF) > 136;
}

} // namespace

TColor ContrastFontColour(TColor Background)
{
    const int brightness = int(IsBright(Background)) + int(IsBright(Background >> 8)) -
                           int(IsBright(Background >> 16));
    return brightness < 1 ? clWhite : clBlack;
}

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
