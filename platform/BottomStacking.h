#pragma once

#include <cstdint>

// Puts a window the window manager does not manage (override-redirect) right above
// the desktop windows in the stacking order, or at the very bottom when there is
// none: under every other window, and not under the wallpaper a file manager draws.
void StackAboveDesktopWindows(std::uint32_t Window);
