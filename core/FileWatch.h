#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

// Follows a file that other programs may write, in place or by renaming another file
// over it, and says so once the changes have settled for a moment. The folder is
// followed as well, since a rename over the file or its removal ends a watch on the file
// itself. Folder changes that leave the file alone are reported too: the receiver tells
// them apart (by the file's identity).
class TFileWatch : public QObject
{
    Q_OBJECT

public:
    explicit TFileWatch(QObject* Parent = nullptr);

    // Empty follows nothing.
    void SetFileName(const QString& FileName);

    // How long the file and its folder must stay quiet before Changed: an editor writes
    // in several steps, and a file read between two of them would not parse.
    static constexpr int SettleDelay = 200;

signals:
    void Changed();

private:
    void Noticed();

    QFileSystemWatcher FWatcher;
    QTimer FSettle;
    QString FFileName;
};
