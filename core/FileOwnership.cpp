#include "core/FileOwnership.h"

#include "core/FileDescriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool HandsOverFiles()
{
    return ::geteuid() == 0;
}

// File may be opened with O_PATH.
bool GiveOwnerOf(int File, const struct stat& Place)
{
    struct stat Own;
    if (::fstat(File, &Own) != 0)
        return false;
    if (Own.st_uid == Place.st_uid && Own.st_gid == Place.st_gid)
        return true;
    return ::fchownat(File, "", Place.st_uid, Place.st_gid, AT_EMPTY_PATH) == 0;
}

// The folder Name inside the folder Parent, made when missing. Folders on the way are
// followed through links as the path names them; one made here is opened without
// following, so that nobody can swap in a link to somewhere else before it is handed over.
TFileDescriptor OpenOrMakeFolder(const TFileDescriptor& Parent, const QByteArray& Name)
{
    constexpr int FolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
    TFileDescriptor Existing(::openat(Parent.Get(), Name.constData(), FolderFlags));
    if (Existing.IsOpen() || errno != ENOENT)
        return Existing;
    if (::mkdirat(Parent.Get(), Name.constData(), 0777) != 0)
        return TFileDescriptor(
            errno == EEXIST ? ::openat(Parent.Get(), Name.constData(), FolderFlags) : -1);
    TFileDescriptor Made(::openat(Parent.Get(), Name.constData(), FolderFlags | O_NOFOLLOW));
    struct stat ParentState;
    if (Made.IsOpen() &&
        (::fstat(Parent.Get(), &ParentState) != 0 || !GiveOwnerOf(Made.Get(), ParentState)))
        return TFileDescriptor();
    return Made;
}

} // namespace

bool GiveOwnerOfPlace(int File, const QString& FileName)
{
    if (!HandsOverFiles())
        return true;
    // Links are followed as the save follows them: the place is the file they lead to.
    struct stat Place;
    if (::stat(QFile::encodeName(FileName).constData(), &Place) != 0 &&
        ::stat(QFile::encodeName(QFileInfo(FileName).absolutePath()).constData(), &Place) != 0)
        return false;
    return GiveOwnerOf(File, Place);
}

bool MakeFolders(const QString& Folder)
{
    if (!HandsOverFiles())
        return QDir().mkpath(Folder);
    const QString Path = QDir::cleanPath(QFileInfo(Folder).absoluteFilePath());
    TFileDescriptor Current(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (const QString& Name : Path.split('/', Qt::SkipEmptyParts)) {
        if (!Current.IsOpen())
            return false;
        Current = OpenOrMakeFolder(Current, QFile::encodeName(Name));
    }
    return Current.IsOpen();
}
