/*
 * Keeps the process-wide debug flag and application folder, which InitZorvellGlobal sets once from
 * argv and from /proc/self/exe and the accessors then read. The settings and notes file names are
 * built on AppPath, so they depend on Init or SetAppPath having run first. Autorun only passes the
 * executable path on to the autostart helpers.
 */
#include "core/ZorvellGlobal.h"

#include "core/Autostart.h"
#include "core/FileOwnership.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <filesystem>
#include <system_error>

namespace {

// Stays false until InitZorvellGlobal runs.
bool GDebugMode = false;
// Empty until InitZorvellGlobal or SetAppPath runs. Until then the file names below are bare
// relative names such as "Zorvell.xml".
QString GAppPath;

// Only A–Z are folded. The loop stops at the first end of either string, so the final check is
// true only when both end together: "-DEBUG" matches "-debug", but "-debugx" does not.
bool EqualsIgnoringAsciiCase(const char* Text, const char* Expected)
{
    for (; *Text && *Expected; ++Text, ++Expected) {
        const auto Lower = [](char Char) {
            // Adding 32 turns 'A' (65) into 'a' (97); every other byte stays as it is.
            return Char >= 'A' && Char <= 'Z' ? char(Char + 32) : Char;
        };
        if (Lower(*Text) != Lower(*Expected))
            return false;
    }
    return *Text == *Expected;
}

} // namespace

bool HasDebugSwitch(int argc, const char* const argv[])
{
    // Index 0, the program's name, is skipped; the switch counts in any later position.
    for (int Index = 1; Index < argc; ++Index)
        if (EqualsIgnoringAsciiCase(argv[Index], "-debug"))
            return true;
    return false;
}

QString ExecutablePath()
{
    std::error_code Error;
    // The error_code overload reports failure instead of throwing, and any failure yields an empty
    // string.
    const auto Path = std::filesystem::read_symlink("/proc/self/exe", Error);
    return Error ? QString() : QString::fromStdString(Path.string());
}

QString ChooseAppPath(const QString& ExecutableFolder)
{
    const QFileInfo Folder(ExecutableFolder);
    const QDir Files(ExecutableFolder);
    // The checks short-circuit, so an empty folder never reaches the file tests. A writable folder
    // holding neither file still falls back to the config folder.
    const bool Portable = !ExecutableFolder.isEmpty() && Folder.isDir() && Folder.isWritable() &&
                          (QFileInfo::exists(Files.filePath(QStringLiteral("Zorvell.xml"))) ||
                           QFileInfo::exists(Files.filePath(QStringLiteral("ZorvellEvents.xml"))));
    if (Portable)
        return ExecutableFolder.endsWith('/') ? ExecutableFolder : ExecutableFolder + '/';
    const QString ConfigFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Zorvell/";
    // MakeFolders' result is not checked; the path is returned either way.
    MakeFolders(ConfigFolder);
    return ConfigFolder;
}

void InitZorvellGlobal(int argc, char* argv[])
{
    GDebugMode = HasDebugSwitch(argc, argv);
    const QString Program = ExecutablePath();
    // absolutePath drops the file name and the trailing slash, so "/opt/z/bin/zorvell" gives
    // "/opt/z/bin" and ChooseAppPath adds the '/'.
    GAppPath = ChooseAppPath(Program.isEmpty() ? QString() : QFileInfo(Program).absolutePath());
}

bool DebugMode()
{
    return GDebugMode;
}

const QString& AppPath()
{
    return GAppPath;
}

void SetAppPath(const QString& Folder)
{
    // Appends the '/' only when it is missing, so that AppPath() + name keeps working.
    GAppPath = Folder.endsWith('/') ? Folder : Folder + '/';
}

QString SettingsFileName()
{
    return AppPath() + "Zorvell.xml";
}

QString EventsFileName()
{
    return AppPath() + "ZorvellEvents.xml";
}

QString CalendarMetricsFileName()
{
    // Built from the cache location rather than AppPath, so neither portable mode nor SetAppPath
    // moves it.
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           "/Zorvell/calendar-metrics";
}

bool IsAutoRunEnabled()
{
    return AutostartEntryExists();
}

void SetAutoRun(bool Enable)
{
    // Disabling always removes the entry. Enabling does nothing when the executable's path cannot
    // be read.
    if (!Enable)
        RemoveAutostartEntry();
    else if (const QString Program = ExecutablePath(); !Program.isEmpty())
        AddAutostartEntry(Program);
}
