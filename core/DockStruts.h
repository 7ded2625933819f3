#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>
#include <vector>

// The space a dock or panel reserves along the edges of the X screen, as the
// window manager hints give it: each width counts from that edge of the whole
// screen (the root window, all monitors together), and covers the span from
// Start to End (both included) along that edge.
struct TStrut
{
    struct TEdge
    {
        int Width = 0;
        int Start = 0;
        int End = 0;

        bool operator==(const TEdge&) const = default;
    };
    TEdge Left, Right, Top, Bottom;

    bool operator==(const TStrut&) const = default;
};

// The strut of a window from its _NET_WM_STRUT_PARTIAL (12 values) or, without
// one, its _NET_WM_STRUT (4 values, each covering its whole edge of a screen of
// RootSize). None when the window has neither.
std::optional<TStrut> ReadStrut(const std::vector<std::uint32_t>& Partial,
                                const std::vector<std::uint32_t>& Full, QSize RootSize);

// The part of Monitor (in the screen's coordinates) that the struts leave free:
// each strut that reaches into the monitor moves that edge of the monitor in.
// Used where the window manager publishes no work area of its own.
QRect WorkAreaFromStruts(const QRect& Monitor, QSize RootSize, const std::vector<TStrut>& Struts);
