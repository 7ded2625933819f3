/*
 * Holds the fourteen named note colours and picks a black or white font to contrast with a
 * background colour.
 */
#include "dialogs/PrefsColours.h"

namespace {

bool IsBright(TColor Channel)
{
    return (Channel & 0xFF) > 136;
}

} // namespace

TColor ContrastFontColour(TColor Background)
{
    // Each of the two lowest bytes adds 1 when above the threshold, and the third byte subtracts
    // 1. For 0x0000FF this is 1 + 0 − 0 = 1, giving black; for 0xFF0000 it is −1, giving white.
    const int brightness = int(IsBright(Background)) + int(IsBright(Background >> 8)) -
                           int(IsBright(Background >> 16));
    return brightness < 1 ? clWhite : clBlack;
}

const std::array<TNamedColour, 14> NoteColours = {{
    {"Black", clBlack},
    {"Maroon", clMaroon},
    {"Red", clRed},
    {"Green", clGreen},
    {"Olive", clOlive},
    {"Lime", clLime},
    {"Yellow", clYellow},
    {"Navy", clNavy},
    {"Blue", clBlue},
    {"Teal", clTeal},
    {"Purple", clPurple},
    {"Fuchsia", clFuchsia},
    {"Silver", clSilver},
    {"White", clWhite},
}};
