#pragma once

#include "core/SimpleCalDates.h"

#include <QString>
#include <compare>
#include <map>
#include <vector>

struct TNoteDay
{
    Word Year = 0;
    Word Month = 0;
    Word Day = 0;

    auto operator<=>(const TNoteDay&) const = default;
};

// The notes of a file by day, in their stored form; a day without a note is absent.
using TNotes = std::map<TNoteDay, QString>;

struct TNoteMergeResult
{
    QString Text;
    // Both sides changed the note to different texts, and both are kept.
    bool Conflict = false;
};

// One day's note after two sides changed it independently since Base. A side that kept
// Base gives way to the other; when both changed it differently, both texts stay, Ours
// first and Theirs on the following lines, so that nothing typed is lost. Empty text is
// no note.
TNoteMergeResult MergeNote(const QString& Base, const QString& Ours, const QString& Theirs);

struct TNotesMerge
{
    TNotes Result;
    // The days both sides changed, in date order.
    std::vector<TNoteDay> Conflicts;
};

// MergeNote for every day either side or the base holds.
TNotesMerge MergeNotes(const TNotes& Base, const TNotes& Ours, const TNotes& Theirs);
