#include "core/DockStruts.h"

#include <algorithm>

namespace {

// One edge of a strut. An edge given a width and no span covers the whole edge: so
// do plain struts, and awesome writes its bars' partial struts that way.
TStrut::TEdge Edge(std::uint32_t Width, std::uint32_t Start, std::uint32_t End, int Last)
{
    // Values beyond any screen are damaged hints; they are capped rather than trusted.
    const auto Value = [](std::uint32_t V) { return int(std::min<std::uint32_t>(V, 1U << 16)); };
    if (Width == 0)
        return {};
    if (Start == 0 && End == 0)
        return {Value(Width), 0, Last};
    return {Value(Width), Value(Start), Value(End)};
}

// Whether the span First..Last (both included) meets the span Low..High (both included).
bool Overlaps(int First, int Last, int Low, int High)
{
    return First <= High && Last >= Low;
}

} // namespace

std::optional<TStrut> ReadStrut(const std::vector<std::uint32_t>& Partial,
                                const std::vector<std::uint32_t>& Full, QSize RootSize)
{
    const int LastRow = RootSize.height() - 1;
    const int LastColumn = RootSize.width() - 1;
    if (Partial.size() >= 12)
        return TStrut{Edge(Partial[0], Partial[4], Partial[5], LastRow),
                      Edge(Partial[1], Partial[6], Partial[7], LastRow),
                      Edge(Partial[2], Partial[8], Partial[9], LastColumn),
                      Edge(Partial[3], Partial[10], Partial[11], LastColumn)};
    if (Full.size() >= 4)
        return TStrut{Edge(Full[0], 0, 0, LastRow), Edge(Full[1], 0, 0, LastRow),
                      Edge(Full[2], 0, 0, LastColumn), Edge(Full[3], 0, 0, LastColumn)};
    return std::nullopt;
}

QRect WorkAreaFromStruts(const QRect& Monitor, QSize RootSize, const std::vector<TStrut>& Struts)
{
    // Exclusive right and bottom edges.
    int Left = Monitor.left();
    int Top = Monitor.top();
    int Right = Monitor.left() + Monitor.width();
    int Bottom = Monitor.top() + Monitor.height();
    for (const TStrut& Strut : Struts) {
        if (Strut.Left.Width > Monitor.left() &&
            Overlaps(Strut.Left.Start, Strut.Left.End, Monitor.top(), Monitor.bottom()))
            Left = std::max(Left, Strut.Left.Width);
        if (RootSize.width() - Strut.Right.Width <= Monitor.right() &&
            Overlaps(Strut.Right.Start, Strut.Right.End, Monitor.top(), Monitor.bottom()))
            Right = std::min(Right, RootSize.width() - Strut.Right.Width);
        if (Strut.Top.Width > Monitor.top() &&
            Overlaps(Strut.Top.Start, Strut.Top.End, Monitor.left(), Monitor.right()))
            Top = std::max(Top, Strut.Top.Width);
        if (RootSize.height() - Strut.Bottom.Width <= Monitor.bottom() &&
            Overlaps(Strut.Bottom.Start, Strut.Bottom.End, Monitor.left(), Monitor.right()))
            Bottom = std::min(Bottom, RootSize.height() - Strut.Bottom.Width);
    }
    // A monitor covered whole by docks keeps its own area: the calendar must go somewhere.
    if (Right <= Left || Bottom <= Top)
        return Monitor;
    return QRect(Left, Top, Right - Left, Bottom - Top);
}
