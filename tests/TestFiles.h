#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>
#include <sys/stat.h>

// Whole-file reads and writes for tests that compare or prepare files byte for byte.

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadAll(const QString& FileName)
{
    QFile File(FileName);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Replaces the file with Content; a failure fails the calling test.
inline void WriteAll(const QString& FileName, const QByteArray& Content)
{
    QFile File(FileName);
    QVERIFY(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(File.write(Content), Content.size());
}

// The permission bits of the file; -1 when it is not there.
inline int PermissionBits(const QString& FileName)
{
    struct stat State;
    return ::stat(QFile::encodeName(FileName).constData(), &State) == 0 ? int(State.st_mode & 07777)
                                                                        : -1;
}
