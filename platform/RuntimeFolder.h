#pragma once

#include <QString>
#include <QStringList>

// Where this user's sockets may live: a folder nobody else can enter or change, so that
// no other user can listen in the running copy's place or take its name.

// Why Folder is not such a folder; empty when it is: a folder owned by this user (the
// effective one), with mode 0700. A link counts as what it leads to only when
// FollowLink; a folder in a place others can write should not be reached through one.
QString PrivateFolderFault(const QString& Folder, bool FollowLink);

// $XDG_RUNTIME_DIR when it is private, else "zorvell-<uid>" in the temporary folder,
// made with mode 0700 when missing, when that is private. Empty when neither is; each
// refused folder then adds a line to Faults.
QString PrivateRuntimeFolder(QStringList& Faults);
