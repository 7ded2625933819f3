#pragma once

#include "core/Colours.h"

#include <array>

// The text colour for a day drawn on Background: black when more of red and
// green are bright than blue, white otherwise. A bright blue channel counts
// against dark text. System colours are not resolved; only the low three bytes count.
TColor ContrastFontColour(TColor Background);

// One entry of the note colour list of the Preferences dialog.
struct TNamedColour
{
    const char* Name;
    TColor Colour;
};

// The fourteen note colours, in the order the list shows them.
extern const std::array<TNamedColour, 14> NoteColours;
