#pragma once

#include <QPoint>
#include <QString>

// What the whole application shares about its environment: the -Debug switch,
// the folder of its two files, the settings file and the start at login.

// Reads the command line and settles AppPath. main() calls it first, before
// QApplication takes its own switches out of argv.
void InitZorvellGlobal(int argc, char* argv[]);

// True when some argument after the program's name is "-Debug", letters in any case.
bool DebugMode();
// The folder of "Zorvell.xml" and "ZorvellEvents.xml", ending in '/'.
const QString& AppPath();
// Lets tests put the two files in a folder of their own.
void SetAppPath(const QString& Folder);

bool HasDebugSwitch(int argc, const char* const argv[]);
// The executable's folder in portable use (Zorvell.xml or ZorvellEvents.xml
// already stands there and the folder can be written), else $XDG_CONFIG_HOME/Zorvell/
// (created), so that an installed copy, a copy in ~/.local/bin or a build folder
// never holds the notes. Ends in '/'.
QString ChooseAppPath(const QString& ExecutableFolder);
// The running program's full path, from /proc/self/exe; empty when unknown.
QString ExecutablePath();

QString SettingsFileName();
// The notes file, beside the settings.
QString EventsFileName();
// What the calendar measured in the last run, in the user's cache folder: nothing
// anyone would miss, so never beside the settings.
QString CalendarMetricsFileName();

// Whether Zorvell starts when the user logs in (the XDG autostart entry).
bool IsAutoRunEnabled();
void SetAutoRun(bool Enable);
