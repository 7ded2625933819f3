#pragma once

#include <cstdint>

// What a second start can ask the running copy to do. The values travel between
// processes, so they never change.
enum class TInstanceCommand : std::uint32_t
{
    None = 0,
    Preferences = 1,
    About = 2,
    Quit = 3,
    // Give the calendar the keyboard focus.
    Focus = 4
};

// The highest command; a receiver ignores any value above it.
inline constexpr TInstanceCommand LastInstanceCommand = TInstanceCommand::Focus;
