#include "core/SharedFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

TFileIdentity TFileIdentity::Of(const QString& FileName)
{
    struct stat Status
    {
    };
    if (stat(QFile::encodeName(FileName).constData(), &Status) != 0 || !S_ISREG(Status.st_mode))
        return {};
    return {true,
            std::uint64_t(Status.st_dev),
            std::uint64_t(Status.st_ino),
            std::int64_t(Status.st_size),
            std::int64_t(Status.st_mtim.tv_sec),
            std::int64_t(Status.st_mtim.tv_nsec)};
}

bool TFileIdentity::ModifiedJustNow() const
{
    // File times come from a clock that advances in ticks of some milliseconds.
    constexpr std::int64_t Margin = 100'000'000;
    timespec Now{};
    clock_gettime(CLOCK_REALTIME, &Now);
    const std::int64_t Age = (std::int64_t(Now.tv_sec) - ModifiedSeconds) * 1'000'000'000 +
                             (std::int64_t(Now.tv_nsec) - ModifiedNanoseconds);
    return RegularFile && Age < Margin;
}

// A folder that cannot be locked, or a lock some other process keeps too long, leaves the
// folder unlocked: the identity check still sees the other writer, only later.
TFolderLock::TFolderLock(const QString& FileName)
    : FDescriptor(open(QFile::encodeName(QFileInfo(FileName).absolutePath()).constData(),
                       O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    constexpr int Attempts = 200;
    constexpr timespec Pause{0, 10'000'000};
    for (int Attempt = 0; FDescriptor >= 0 && Attempt < Attempts; ++Attempt) {
        if (flock(FDescriptor, LOCK_EX | LOCK_NB) == 0)
            return;
        if (errno != EWOULDBLOCK && errno != EINTR)
            break;
        nanosleep(&Pause, nullptr);
    }
    if (FDescriptor >= 0)
        close(FDescriptor);
    FDescriptor = -1;
}

TFolderLock::~TFolderLock()
{
    if (FDescriptor >= 0)
        close(FDescriptor);
}
