#pragma once

#include <cstdint>

// What a second start can ask the running copy to do. The values travel between
// processes, so they never change.
enum class TInstanceCommand : std::uint32_t
{
    None = 0,
    Preferences = 1,
    About = 2,
    Quit = 3
};
