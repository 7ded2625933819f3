#pragma once

#include <cstdint>
#include <span>

// Pixel rows from the mouse cursor's hot spot down to the lowest visible row of
// the cursor's current image, so that a pop-up can be placed just below what the
// user sees. Read from the X server's cursor image; elsewhere (or when the server
// cannot tell) the cursor size stands in.
int CursorHeightMargin();

// The same rule on a cursor image given as ARGB pixels, row by row from the top.
// A wholly transparent image yields FallbackMargin.
int CursorImageMargin(std::span<const std::uint32_t> Pixels, int Width, int Height, int HotSpotY,
                      int FallbackMargin);
