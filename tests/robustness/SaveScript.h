#pragma once

#include <QString>
#include <map>
#include <tuple>

// The changes the crash-test child makes, step by step, so that the test can work out
// what the files must hold after any number of steps.
namespace SaveScript {

using TDate = std::tuple<int, int, int>;
using TNotes = std::map<TDate, QString>;
using TValues = std::map<QString, QString>;

struct TNoteChange
{
    TDate Date;
    QString Text; // blank removes the note
};

// Step 1, 2, ...: a note set, changed or removed on one of a few hundred days, with texts
// long enough that a save takes a while.
TNoteChange NoteChange(int Step);
// The notes after the first Steps changes.
TNotes NotesAfter(int Steps);

// The seventeen settings as written by step Step (0: the file is not written yet).
TValues SettingsAfter(int Step);

} // namespace SaveScript
