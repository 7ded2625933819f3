#pragma once

#include <QLocale>
#include <QString>

// Characters left after removing every leading and trailing character of code 32 or below.
qsizetype TrimmedLength(const QString& Text);

// Low when Value is below Low, else High when Value is above High, else Value.
// The lower bound is tested first, so with Low above High every Value at or
// above Low gives High.
int KeepInRange(int Value, int Low, int High);

// The version record as the Windows version call fills it in.
struct TOSVersionInfo
{
    quint32 PlatformId = 0;
    quint32 MajorVersion = 0;
    quint32 MinorVersion = 0;
    quint32 BuildNumber = 0;
    QString CSDVersion; // service pack text
};

// The system name and build line of a Windows version, by the naming table of
// the About box: Win32s, the Windows 95 family (platform 1) and the NT family
// (platform 2). OSBuild is "major.minor.build " followed by the service pack.
void DescribeWindowsVersion(const TOSVersionInfo& Info, QString& OSName, QString& OSBuild);

// The total physical memory as the About box shows it: whole KB with the
// locale's thousands separator, followed by " KB".
QString FormatTotalMemory(quint64 TotalBytes, const QLocale& Locale);

// Fills the three system lines of the About box from what the running system
// reports. False, with all three texts empty, when its version cannot be read.
bool GetSystemDescription(QString& OSName, QString& OSBuild, QString& Memory);
