#pragma once

#include <QString>

// The XDG autostart entry "TolvaneZorvell.desktop" in $XDG_CONFIG_HOME/autostart
// (~/.config/autostart by default) that starts Zorvell when the user logs in.
// A folder that cannot be written counts as holding no entry, and changes to it
// are skipped without a message.

// The entry's folder, without a trailing '/'.
QString AutostartFolder();

bool AutostartEntryExists();

// Writes an entry that starts Program, creating the folder, unless an entry
// exists already (it is then left as it is, whatever it starts). A failed write
// in a writable folder throws.
void AddAutostartEntry(const QString& Program);

// Deletes the entry if there is one. A failed delete in a writable folder throws.
void RemoveAutostartEntry();

// The Exec= value that starts exactly Program: quoted as one argument, with the
// escapes of the Desktop Entry format applied.
QString DesktopEntryExecValue(const QString& Program);
