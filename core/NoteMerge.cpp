/*
 * Merges day notes three ways against a common base. MergeNotes gathers every day that any of the
 * three maps holds, looks up each side's text (empty where the day is absent), and hands the three
 * texts to MergeNote. It keeps the non-empty results and collects the conflicting days.
 */
#include "core/NoteMerge.h"

#include <set>

TNoteMergeResult MergeNote(const QString& Base, const QString& Ours, const QString& Theirs)
{
    // When both sides agree, or Theirs still holds Base, Ours stands. With all three empty this
    // gives an empty note.
    if (Ours == Theirs || Theirs == Base)
        return {Ours, false};
    if (Ours == Base)
        return {Theirs, false};
    // A note removed on one side and rewritten on the other keeps the rewritten text.
    if (Ours.isEmpty() || Theirs.isEmpty())
        return {Ours.isEmpty() ? Theirs : Ours, true};
    // Base "", Ours "a" and Theirs "b" give "a\nb" and are flagged as a conflict.
    return {Ours + u'\n' + Theirs, true};
}

TNotesMerge MergeNotes(const TNotes& Base, const TNotes& Ours, const TNotes& Theirs)
{
    // std::set drops duplicate days and iterates by TNoteDay's defaulted ordering (year, then
    // month, then day), which keeps Conflicts in date order.
    std::set<TNoteDay> Days;
    for (const TNotes* Side : {&Base, &Ours, &Theirs})
        for (const auto& Note : *Side)
            Days.insert(Note.first);
    const auto TextOn = [](const TNotes& Side, const TNoteDay& Day) {
        const auto Found = Side.find(Day);
        return Found == Side.end() ? QString() : Found->second;
    };
    TNotesMerge Merge;
    for (const TNoteDay& Day : Days) {
        const TNoteMergeResult Note =
            MergeNote(TextOn(Base, Day), TextOn(Ours, Day), TextOn(Theirs, Day));
        // An empty merge result means the note was removed, so the day stays out of Result.
        if (!Note.Text.isEmpty())
            Merge.Result.emplace(Day, Note.Text);
        if (Note.Conflict)
            Merge.Conflicts.push_back(Day);
    }
    return Merge;
}
