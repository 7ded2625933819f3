#include "ical/ICalendarFile.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file read on the GUI thread at once: parsing this much takes a few milliseconds.
constexpr qint64 QuickFileSize = 256 * 1024;

// The translation context of the texts here.
struct TCalendarFile
{
    Q_DECLARE_TR_FUNCTIONS(TCalendarFile)
};

// Why a file of this type is not read; empty for a regular file.
QString RefusedType(mode_t Mode)
{
    if (S_ISDIR(Mode))
        return TCalendarFile::tr("it is a folder, not a file.");
    if (S_ISFIFO(Mode))
        return TCalendarFile::tr("it is a named pipe (FIFO), not a file.");
    if (S_ISSOCK(Mode))
        return TCalendarFile::tr("it is a socket, not a file.");
    // Character and block devices, the only kinds left.
    if (!S_ISREG(Mode))
        return TCalendarFile::tr("it is a device, not a file.");
    return {};
}

} // namespace

QString CalendarTooLarge()
{
    return TCalendarFile::tr("it is larger than %1 MB, more than any calendar holds.")
        .arg(MaxCalendarFileSize / (1024 * 1024));
}

namespace {

QString SystemError(int Error)
{
    return QString::fromLocal8Bit(std::strerror(Error));
}

class TDescriptor
{
public:
    explicit TDescriptor(int Value) : FValue(Value) {}
    ~TDescriptor()
    {
        if (FValue >= 0)
            ::close(FValue);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return FValue; }

private:
    int FValue;
};

} // namespace

TCalendarFileText ReadCalendarFile(const QString& Path)
{
    const QByteArray Name = QFile::encodeName(Path);
    // Without O_NONBLOCK opening a FIFO waits for a writer; the type is checked on the
    // open file, so a file swapped in between cannot slip through.
    const TDescriptor File(::open(Name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat Info = {};
    if (File.Get() < 0) {
        const int Error = errno;
        // A socket cannot be opened at all; name it rather than the system's word for that.
        if (Error == ENXIO && ::stat(Name.constData(), &Info) == 0 && S_ISSOCK(Info.st_mode))
            return {{}, RefusedType(Info.st_mode)};
        return {{}, SystemError(Error)};
    }
    if (::fstat(File.Get(), &Info) != 0)
        return {{}, SystemError(errno)};
    if (const QString Refused = RefusedType(Info.st_mode); !Refused.isEmpty())
        return {{}, Refused};
    if (Info.st_size > MaxCalendarFileSize)
        return {{}, CalendarTooLarge()};
    // The file may grow while it is read: read no more than the limit and one byte.
    QByteArray Text;
    Text.resize(qsizetype(Info.st_size) + 1);
    qsizetype Done = 0;
    for (;;) {
        if (Done == Text.size()) {
            if (Text.size() > MaxCalendarFileSize)
                return {{}, CalendarTooLarge()};
            Text.resize(std::min<qsizetype>(Text.size() * 2, MaxCalendarFileSize + 1));
        }
        const ssize_t Read =
            ::read(File.Get(), Text.data() + Done, std::size_t(Text.size() - Done));
        if (Read < 0 && errno == EINTR)
            continue;
        if (Read < 0)
            return {{}, SystemError(errno)};
        if (Read == 0)
            break;
        Done += Read;
    }
    Text.truncate(Done);
    return {Text, {}};
}

bool TakesLongToRead(const QString& Path)
{
    struct stat Info = {};
    return ::stat(QFile::encodeName(Path).constData(), &Info) == 0 && S_ISREG(Info.st_mode) &&
           Info.st_size > QuickFileSize;
}

TFileStamp StampOf(const QString& Path)
{
    struct stat Info = {};
    if (::stat(QFile::encodeName(Path).constData(), &Info) != 0)
        return {};
    return {true, qint64(Info.st_dev), qint64(Info.st_ino), qint64(Info.st_size),
            qint64(Info.st_mtim.tv_sec) * 1000000000 + Info.st_mtim.tv_nsec};
}
