#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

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
