#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// What the running Linux system reports about itself, for the About box.
struct TSystemInfo
{
    QString Name;          // PRETTY_NAME of os-release, "Linux" without one
    QString KernelRelease; // uname release, e.g. "6.1.0-18-amd64"
    QString KernelVersion; // uname version, e.g. "#1 SMP PREEMPT_DYNAMIC ..."
    quint64 TotalMemoryBytes = 0;
};

// Reads uname, the os-release file and MemTotal of the meminfo file. Empty when
// uname fails; a missing os-release or meminfo leaves the defaults in place.
// The os-release files are tried in order (the freedesktop rule: /etc first,
// then /usr/lib).
std::optional<TSystemInfo>
ReadSystemInfo(const QStringList& OsReleasePaths = {QStringLiteral("/etc/os-release"),
                                                    QStringLiteral("/usr/lib/os-release")},
               const QString& MeminfoPath = QStringLiteral("/proc/meminfo"));

// PRETTY_NAME of an os-release text with its shell quoting removed; empty when absent.
QString PrettyNameFromOsRelease(const QByteArray& Text);

// MemTotal of a meminfo text in bytes; 0 when absent.
quint64 MemTotalBytesFromMeminfo(const QByteArray& Text);
