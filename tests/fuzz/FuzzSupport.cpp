/*
 * Gives the fuzz targets a scratch folder, whole-file writes and reads of their inputs, and a
 * check that aborts, so a broken rule shows as a crash.
 */
#include "tests/fuzz/FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

QString ScratchFile(const QString& Name)
{
    // Static, so it is made on the first call and shared by every scratch file; a later write to
    // the same name replaces the earlier file.
    static QTemporaryDir Folder(QDir::tempPath() + QStringLiteral("/zorvell-fuzz-XXXXXX"));
    Require(Folder.isValid(), "a temporary folder can be made");
    return Folder.filePath(Name);
}

void WriteFile(const QString& Path, const std::uint8_t* Data, std::size_t Size)
{
    QFile File(Path);
    Require(File.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input file can be written");
    Require(File.write(reinterpret_cast<const char*>(Data), qint64(Size)) == qint64(Size),
            "the input file is written whole");
}

QByteArray ReadFile(const QString& Path)
{
    QFile File(Path);
    // A file that cannot be opened reads as empty.
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

void Require(bool Condition, const char* What)
{
    if (Condition)
        return;
    std::fprintf(stderr, "broken rule: %s\n", What);
    std::abort();
}

} // namespace FuzzSupport
