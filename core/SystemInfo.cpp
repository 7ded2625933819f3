/*
 * Gathers the kernel release and version through uname, a display name from the first non-empty
 * os-release file, and the total memory from a meminfo file. The parsers take the text rather than
 * a path, so they work on any bytes given.
 */
#include "core/SystemInfo.h"

#include <QFile>
#include <QList>
#include <sys/utsname.h>

namespace {

QByteArray ReadWholeFile(const QString& Path)
{
    QFile file(Path);
    // A file that cannot be opened yields empty bytes, just as an empty file does.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// os-release values follow shell quoting: double or single quotes, with
// backslash escapes inside double quotes and in unquoted text.
QString UnquoteShellValue(const QByteArray& Value)
{
    QByteArray result;
    char quote = 0;
    for (qsizetype i = 0; i < Value.size(); ++i) {
        const char c = Value.at(i);
        // Inside single quotes every character, backslash included, is kept literally until the
        // closing quote.
        if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                result += c;
        } else if (c == '\\' && i + 1 < Value.size()) {
            // The escaped character is kept and skipped, so a"b written with a backslash-escaped
            // quote inside double quotes gives a"b. A backslash at the very end has no next
            // character and falls through to be kept as is.
            result += Value.at(++i);
        } else if (c == '"') {
            // Double quotes only toggle the quoting. A single quote inside them is kept as a plain
            // character, because quote is not 0 there.
            quote = quote == '"' ? 0 : '"';
        } else if (c == '\'' && quote == 0) {
            quote = '\'';
        } else {
            result += c;
        }
    }
    return QString::fromUtf8(result);
}

} // namespace

QString PrettyNameFromOsRelease(const QByteArray& Text)
{
    static const QByteArray key = "PRETTY_NAME=";
    for (const QByteArray& line : Text.split('\n')) {
        // Trimming drops surrounding blanks and a trailing CR. The first PRETTY_NAME line wins.
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith(key))
            return UnquoteShellValue(trimmed.mid(key.size()));
    }
    return {};
}

quint64 MemTotalBytesFromMeminfo(const QByteArray& Text)
{
    static const QByteArray key = "MemTotal:";
    for (const QByteArray& line : Text.split('\n')) {
        if (!line.startsWith(key))
            continue;
        // For "MemTotal:   16316412 kB", simplified and split, the fields are "16316412" and "kB".
        // The result is 16316412 * 1024 = 16708005888 bytes.
        const QList<QByteArray> fields = line.mid(key.size()).simplified().split(' ');
        bool ok = false;
        const quint64 amount = fields.value(0).toULongLong(&ok);
        // A value that is not a number gives 0, the same as a missing line.
        if (!ok)
            return 0;
        // The kernel writes "kB" and means 1024 bytes.
        return fields.value(1) == "kB" ? amount * 1024 : amount;
    }
    return 0;
}

std::optional<TSystemInfo> ReadSystemInfo(const QStringList& OsReleasePaths,
                                          const QString& MeminfoPath)
{
    utsname names{};
    // If uname fails, no information is returned at all, even when the files could be read.
    if (uname(&names) != 0)
        return std::nullopt;

    TSystemInfo info;
    info.KernelRelease = QString::fromUtf8(names.release);
    info.KernelVersion = QString::fromUtf8(names.version);

    QByteArray osRelease;
    for (const QString& path : OsReleasePaths) {
        osRelease = ReadWholeFile(path);
        // An empty file counts as unreadable, and the next path is tried.
        if (!osRelease.isEmpty())
            break;
    }
    info.Name = PrettyNameFromOsRelease(osRelease);
    // Without a PRETTY_NAME line in any file, the name falls back to "Linux".
    if (info.Name.isEmpty())
        info.Name = QStringLiteral("Linux");
    // A missing or unreadable meminfo file leaves the total memory at 0.
    info.TotalMemoryBytes = MemTotalBytesFromMeminfo(ReadWholeFile(MeminfoPath));
    return info;
}
