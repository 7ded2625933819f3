/*
 * Small text and range helpers, the naming of Windows versions from a version record, and the
 * About box's system lines. GetSystemDescription reads the running system through ReadSystemInfo
 * and passes its memory size to FormatTotalMemory. DescribeWindowsVersion only maps a given record
 * to text.
 */
#include "core/TolvaneGenUtils.h"

#include "core/SystemInfo.h"

#include <QCoreApplication>

qsizetype TrimmedLength(const QString& Text)
{
    qsizetype first = 0;
    qsizetype last = Text.size();
    // An all-blank text stops both loops where first meets last, giving 0.
    while (first < last && Text.at(first).unicode() <= 32)
        ++first;
    while (last > first && Text.at(last - 1).unicode() <= 32)
        --last;
    return last - first;
}

int KeepInRange(int Value, int Low, int High)
{
    if (Value < Low)
        return Low;
    if (Value > High)
        return High;
    return Value;
}

namespace {

QString VersionBuildText(quint32 Major, quint32 Minor, quint32 Build, const QString& ServicePack)
{
    // An empty service pack still leaves the trailing space, e.g. "5.1.2600 ".
    return QStringLiteral("%1.%2.%3 %4").arg(Major).arg(Minor).arg(Build).arg(ServicePack);
}

const char* Windows95FamilyName(quint32 Minor, quint32 Build)
{
    if (Minor == 0) {
        if (Build == 1111)
            return "Windows 95 OSR 2.x";
        if (Build == 1212)
            return "Windows 95 OSR 2.5";
        return "Windows 95";
    }
    if (Minor == 10)
        return Build == 2222 ? "Windows 98 SE" : "Windows 98";
    // Any minor other than 0 and 10 falls through to this name.
    return "Windows Me";
}

const char* WindowsNTFamilyName(quint32 Major, quint32 Minor)
{
    if (Major == 6)
        return "Windows Vista";
    if (Major == 5 && Minor == 0)
        return "Windows 2000";
    if (Major == 5 && Minor == 1)
        return "Windows XP";
    if (Major == 5 && Minor == 2)
        return "Windows XP 64-bit / Windows Server 2003";
    // Any NT major other than 5 or 6 gives this generic name.
    return "Windows NT";
}

} // namespace

void DescribeWindowsVersion(const TOSVersionInfo& Info, QString& OSName, QString& OSBuild)
{
    // Cleared first, so platform 0 and unknown platforms leave it empty.
    OSBuild.clear();
    switch (Info.PlatformId) {
    case 0:
        OSName = QStringLiteral("Win32s on Windows 3.1");
        break;
    case 1: {
        // The Windows 95 family packs the whole version into the build number.
        const quint32 major = (Info.BuildNumber >> 24) & 0xFF;
        const quint32 minor = (Info.BuildNumber >> 16) & 0xFF;
        const quint32 build = Info.BuildNumber & 0xFFFF;
        OSName = QString::fromLatin1(Windows95FamilyName(minor, build));
        OSBuild = VersionBuildText(major, minor, build, Info.CSDVersion);
        break;
    }
    case 2:
        OSName = QString::fromLatin1(WindowsNTFamilyName(Info.MajorVersion, Info.MinorVersion));
        OSBuild = VersionBuildText(Info.MajorVersion, Info.MinorVersion, Info.BuildNumber,
                                   Info.CSDVersion);
        break;
    default:
        OSName = QCoreApplication::translate("TolvaneGenUtils", "Unknown OS");
        break;
    }
}

QString FormatTotalMemory(quint64 TotalBytes, const QLocale& Locale)
{
    // Rounds to the nearest KB: 1535 bytes give 2047 / 1024 = 1, while 1536 bytes give 2048 / 1024
    // = 2.
    const quint64 kilobytes = (TotalBytes + 512) / 1024;
    return Locale.toString(static_cast<qulonglong>(kilobytes)) +
           QCoreApplication::translate("TolvaneGenUtils", " KB");
}

bool GetSystemDescription(QString& OSName, QString& OSBuild, QString& Memory)
{
    // Cleared before reading, so a failed read returns all three empty.
    OSName.clear();
    OSBuild.clear();
    Memory.clear();
    const std::optional<TSystemInfo> info = ReadSystemInfo();
    if (!info)
        return false;
    // The kernel release stands where the version numbers stood, its version
    // string where the service pack text stood.
    OSName = info->Name;
    OSBuild = info->KernelRelease + QLatin1Char(' ') + info->KernelVersion;
    Memory = FormatTotalMemory(info->TotalMemoryBytes, QLocale::system());
    return true;
}
