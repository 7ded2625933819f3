/*
 * Derives each change from its step number alone, so NotesAfter and SettingsAfter can replay the
 * child's saves and predict the files after any step.
 */
#include "tests/robustness/SaveScript.h"

#include "tests/SettingNames.h"

namespace SaveScript {

TNoteChange NoteChange(int Step)
{
    // Step 3: DayIndex 111 gives 2021, month 2, day 28.
    const int DayIndex = (Step * 37) % 400;
    const TDate Date{2020 + DayIndex / 100, 1 + (DayIndex / 8) % 12, 1 + DayIndex % 28};
    if (Step % 7 == 0)
        return {Date, QStringLiteral(" \r\n")};
    return {Date, QStringLiteral("Note %1 <&> \"grüße\": %2").arg(Step).arg(QString(1000, u'x'))};
}

TNotes NotesAfter(int Steps)
{
    TNotes Notes;
    for (int Step = 1; Step <= Steps; ++Step) {
        const TNoteChange Change = NoteChange(Step);
        // Whitespace-only text erases the date's note.
        if (Change.Text.trimmed().isEmpty())
            Notes.erase(Change.Date);
        else
            Notes[Change.Date] = Change.Text;
    }
    return Notes;
}

TValues SettingsAfter(int Step)
{
    TValues Values;
    if (Step == 0)
        return Values;
    int Index = 0;
    // Index is raised in the condition, so values use 1-based positions: at step 2 the first
    // setting gets 199.
    for (const char* Name : SettingNames)
        Values[QString::fromLatin1(Name)] =
            Index++ % 4 == 2 ? QString::fromLatin1((Step + Index) % 2 ? "Yes" : "No")
                             : QString::number(Step * 100 - Index);
    return Values;
}

} // namespace SaveScript
