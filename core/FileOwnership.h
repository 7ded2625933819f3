#pragma once

#include <QString>

// Root run with another user's home (what "sudo -E" keeps) writes into that user's
// folders, and whatever it leaves there owned by root, the user's next start cannot
// open. So what root writes keeps the owner of its place: a file that replaces another
// takes that file's owner and group, and a new file or folder takes the owner and group
// of the folder it is made in. Handing a file to the owner of its folder gives away
// nothing: that owner could replace it anyway. Only root can hand files over, so for
// everyone else these change nothing.

// Gives File, an open file about to be put in place as FileName, the owner of that
// place. False, with errno set, when root could not hand it over.
bool GiveOwnerOfPlace(int File, const QString& FileName);

// Makes Folder and every missing folder above it, as QDir::mkpath does, each new folder
// owned as above. False when Folder is not there afterwards.
bool MakeFolders(const QString& Folder);
