/*
 * Checks and chooses a folder that only this user can use. PrivateFolderFault tests one path and
 * describes the first condition that fails. PrivateRuntimeFolder tries the session's runtime
 * folder, then a per-user folder in the temporary folder, and collects each refusal.
 */
#include "platform/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Refusal(const QString& Folder, const QString& Reason)
{
    return QStringLiteral("\"%1\": %2").arg(Folder, Reason);
}

} // namespace

QString PrivateFolderFault(const QString& Folder, bool FollowLink)
{
    const QByteArray Path = QFile::encodeName(Folder);
    struct stat State;
    // With lstat, a symbolic link fails the directory test, since the link itself is not a folder.
    if ((FollowLink ? ::stat(Path.constData(), &State) : ::lstat(Path.constData(), &State)) != 0)
        return Refusal(Folder, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(State.st_mode))
        return Refusal(Folder, QStringLiteral("not a folder"));
    if (State.st_uid != ::geteuid())
        return Refusal(Folder, QStringLiteral("owned by user %1").arg(State.st_uid));
    // All twelve mode bits are compared, setuid, setgid and sticky included. For example, 0750 is
    // refused as "mode 0750, not 0700".
    if ((State.st_mode & 07777) != 0700)
        return Refusal(
            Folder,
            QStringLiteral("mode %1, not 0700").arg(State.st_mode & 07777, 4, 8, QLatin1Char('0')));
    return QString();
}

QString PrivateRuntimeFolder(QStringList& Faults)
{
    const QString Runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!Runtime.isEmpty()) {
        // The session set it up; a link there is the session's own.
        const QString Fault = PrivateFolderFault(Runtime, true);
        if (Fault.isEmpty())
            return Runtime;
        Faults << Fault;
    }
    const QString Fallback =
        QDir(QDir::tempPath()).filePath(QStringLiteral("zorvell-%1").arg(::geteuid()));
    // Made by whoever came first: checked after, whether this call made it or not.
    ::mkdir(QFile::encodeName(Fallback).constData(), 0700);
    const QString Fault = PrivateFolderFault(Fallback, false);
    if (Fault.isEmpty())
        return Fallback;
    Faults << Fault;
    return QString();
}
