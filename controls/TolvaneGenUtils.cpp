/*
 * Small helpers for measuring strings and clamping integers.
 */
#include "controls/TolvaneGenUtils.h"

qsizetype TrimmedLength(const QString& Text)
{
    qsizetype first = 0;
    qsizetype last = Text.size();
    // Both scans stop where first meets last, so an empty or all-blank text gives 0. For example,
    // "  ab " gives 2.
    while (first < last && Text.at(first).unicode() <= 32)
        ++first;
    while (last > first && Text.at(last - 1).unicode() <= 32)
        --last;
    return last - first;
}

int KeepInRange(int Value, int Low, int High)
{
    if (Value < Low)
        return Low;
    if (Value > High)
        return High;
    return Value;
}
