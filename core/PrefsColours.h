#pragma once

#include "core/Colours.h"

#include <array>

// The WCAG 2 contrast ratio of two RGB colours, from 1 (the same) to 21 (black
// on white). System colours are not resolved; only the low three bytes count.
double ContrastRatio(TColor First, TColor Second);

// The text colour for a day drawn on Background: black or white, whichever has
// the higher contrast ratio with it (black when both are equal).
TColor ContrastFontColour(TColor Background);

// One entry of the note colour list of the Preferences dialog.
struct TNamedColour
{
    const char* Name;
    TColor Colour;
};

// The fourteen note colours, in the order the list shows them.
extern const std::array<TNamedColour, 14> NoteColours;
