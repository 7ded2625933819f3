#include "core/Autostart.h"

#include "core/FileOwnership.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>
#include <unistd.h>

namespace {

const QString EntryName = QStringLiteral("TolvaneZorvell.desktop");

QString EntryPath()
{
    return AutostartFolder() + '/' + EntryName;
}

bool IsWritableFolder(const QString& Folder)
{
    return ::access(QFile::encodeName(Folder).constData(), W_OK | X_OK) == 0;
}

// Inside double quotes a launcher treats ", `, $ and \ as special; each is
// escaped with a backslash.
QString QuotedArgument(const QString& Argument)
{
    QString Result = QStringLiteral("\"");
    for (QChar Char : Argument) {
        if (Char == '"' || Char == '`' || Char == '$' || Char == '\\')
            Result += '\\';
        Result += Char;
    }
    return Result + '"';
}

// The escapes of a string value in a desktop file, which a reader undoes before
// it splits the command line.
QString EscapedStringValue(const QString& Value)
{
    QString Result;
    for (QChar Char : Value) {
        if (Char == '\\')
            Result += QStringLiteral("\\\\");
        else if (Char == '\n')
            Result += QStringLiteral("\\n");
        else if (Char == '\t')
            Result += QStringLiteral("\\t");
        else if (Char == '\r')
            Result += QStringLiteral("\\r");
        else
            Result += Char;
    }
    return Result;
}

// Failure has the entry's path as %1 and the reason as %2.
[[noreturn]] void ThrowFileError(const QString& Failure, const QString& Reason)
{
    throw std::runtime_error(Failure.arg(EntryPath(), Reason).toStdString());
}

} // namespace

QString AutostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

bool AutostartEntryExists()
{
    return IsWritableFolder(AutostartFolder()) && QFile::exists(EntryPath());
}

QString DesktopEntryExecValue(const QString& Program)
{
    // A literal % would start a field code, in quotes too.
    QString Quoted = QuotedArgument(Program);
    Quoted.replace('%', QStringLiteral("%%"));
    return EscapedStringValue(Quoted);
}

void AddAutostartEntry(const QString& Program)
{
    const QString Folder = AutostartFolder();
    if (!MakeFolders(Folder) || !IsWritableFolder(Folder) || QFile::exists(EntryPath()))
        return;
    const QByteArray Entry = QStringLiteral("[Desktop Entry]\n"
                                            "Type=Application\n"
                                            "Name=Zorvell\n"
                                            "Comment=Month calendar on the desktop\n"
                                            "Exec=%1\n"
                                            "Terminal=false\n")
                                 .arg(DesktopEntryExecValue(Program))
                                 .toUtf8();
    QSaveFile File(EntryPath());
    // Unbuffered, and written until all is out: with a buffer, commit() does not notice
    // that the disk refused the rest, and puts a cut-off entry in place.
    bool Written = File.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 Done = 0; Written && Done < Entry.size();) {
        const qint64 Part = File.write(Entry.constData() + Done, Entry.size() - Done);
        Written = Part > 0;
        Done += Part;
    }
    if (!Written || !File.commit())
        ThrowFileError(
            QCoreApplication::translate("Autostart", "Cannot write the autostart entry “%1”: %2."),
            File.errorString());
}

void RemoveAutostartEntry()
{
    if (!AutostartEntryExists())
        return;
    QFile File(EntryPath());
    if (!File.remove())
        ThrowFileError(
            QCoreApplication::translate("Autostart", "Cannot delete the autostart entry “%1”: %2."),
            File.errorString());
}
