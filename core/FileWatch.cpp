#include "core/FileWatch.h"

#include <QFileInfo>

TFileWatch::TFileWatch(QObject* Parent) : QObject(Parent)
{
    FSettle.setSingleShot(true);
    FSettle.setInterval(SettleDelay);
    connect(&FSettle, &QTimer::timeout, this, &TFileWatch::Changed);
    connect(&FWatcher, &QFileSystemWatcher::fileChanged, this, &TFileWatch::Noticed);
    connect(&FWatcher, &QFileSystemWatcher::directoryChanged, this, &TFileWatch::Noticed);
}

void TFileWatch::SetFileName(const QString& FileName)
{
    if (!FWatcher.files().isEmpty())
        FWatcher.removePaths(FWatcher.files());
    if (!FWatcher.directories().isEmpty())
        FWatcher.removePaths(FWatcher.directories());
    FFileName = FileName;
    if (FileName.isEmpty())
        return;
    FWatcher.addPath(QFileInfo(FileName).absolutePath());
    Noticed();
}

void TFileWatch::Noticed()
{
    // A file put in place by a rename is another file, while a watch stays with the old
    // one: the name is followed anew.
    if (FWatcher.files().contains(FFileName))
        FWatcher.removePath(FFileName);
    if (QFileInfo::exists(FFileName))
        FWatcher.addPath(FFileName);
    FSettle.start();
}
