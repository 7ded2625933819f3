#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Calendar files are read only when they are regular files of bounded size: a path
// may name a device such as /dev/zero, a FIFO, a socket or a folder, and reading one
// of those would freeze the calendar or fill the memory.

// 64 MiB. A busy calendar keeps ten events a day, every day; at about 600 bytes an
// event (start and end with their zone, summary, place, a short description, the
// fields programs add) ten years of it come to 22 MB, so this leaves room three
// times over. Recurring events take one entry for all their days.
inline constexpr qint64 MaxCalendarFileSize = 64 * 1024 * 1024;

// Why a calendar of more than MaxCalendarFileSize bytes is refused.
QString CalendarTooLarge();

// The bytes of a calendar file, or why it was not read.
struct TCalendarFileText
{
    QByteArray Text;
    // Empty when the file was read; else a sentence such as "it is a folder, not a file."
    QString Error;
};

// Reads Path whole, or refuses it without blocking and without reading more than
// MaxCalendarFileSize bytes.
TCalendarFileText ReadCalendarFile(const QString& Path);

// Whether reading and parsing Path takes long enough to be noticed on the GUI thread:
// a regular file of more than a few hundred kilobytes. Anything else is read or
// refused at once.
bool TakesLongToRead(const QString& Path);

// What identifies a file's content on disk: a rename over it or a rewrite changes it.
struct TFileStamp
{
    bool Exists = false;
    qint64 Device = 0;
    qint64 Inode = 0;
    qint64 Size = 0;
    qint64 ModifiedNs = 0;

    bool operator==(const TFileStamp&) const = default;
};
TFileStamp StampOf(const QString& Path);
