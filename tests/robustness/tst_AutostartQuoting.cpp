#include "core/Autostart.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <optional>

// The autostart entry must start exactly the program it names, whatever characters its
// path holds: read back with the Desktop Entry rules it gives that one path and nothing
// else, and a real launcher (GLib's "gio launch") starts that very file.
class TAutostartQuotingTest : public QObject
{
    Q_OBJECT

private slots:
    void StartsExactlyThatFile_data();
    void StartsExactlyThatFile();
};

namespace {

// Undoes the escapes of a string value: \s, \n, \t, \r and \\.
std::optional<QString> UnescapedStringValue(const QString& Value)
{
    QString Result;
    for (qsizetype I = 0; I < Value.size(); ++I) {
        if (Value[I] != u'\\') {
            Result += Value[I];
            continue;
        }
        if (++I == Value.size())
            return std::nullopt;
        switch (Value[I].unicode()) {
        case u's':
            Result += u' ';
            break;
        case u'n':
            Result += u'\n';
            break;
        case u't':
            Result += u'\t';
            break;
        case u'r':
            Result += u'\r';
            break;
        case u'\\':
            Result += u'\\';
            break;
        default:
            return std::nullopt;
        }
    }
    return Result;
}

// Splits an Exec value into arguments: reserved characters only inside double quotes,
// where ", `, $ and \ are escaped with a backslash; %% stands for %, and no other field
// code may appear. Nothing when the value breaks a rule.
std::optional<QStringList> ExecArguments(const QString& Exec)
{
    const QString Reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QStringList Arguments;
    QString Current;
    bool InArgument = false;
    for (qsizetype I = 0; I < Exec.size(); ++I) {
        const QChar Char = Exec[I];
        if (Char == u' ') {
            if (InArgument)
                Arguments += Current;
            Current.clear();
            InArgument = false;
        } else if (Char == u'"') {
            InArgument = true;
            for (++I; I < Exec.size() && Exec[I] != u'"'; ++I) {
                if (Exec[I] == u'\\') {
                    if (++I == Exec.size() || !QStringLiteral("\"`$\\").contains(Exec[I]))
                        return std::nullopt;
                }
                Current += Exec[I];
            }
            if (I == Exec.size())
                return std::nullopt;
        } else if (Reserved.contains(Char)) {
            return std::nullopt;
        } else {
            InArgument = true;
            Current += Char;
        }
    }
    if (InArgument)
        Arguments += Current;
    for (QString& Argument : Arguments) {
        QString Expanded;
        for (qsizetype I = 0; I < Argument.size(); ++I) {
            if (Argument[I] == u'%') {
                if (++I == Argument.size() || Argument[I] != u'%')
                    return std::nullopt;
            }
            Expanded += Argument[I];
        }
        Argument = Expanded;
    }
    return Arguments;
}

QString ExecLine(const QString& EntryFile)
{
    QFile File(EntryFile);
    if (!File.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& Line : File.readAll().split('\n'))
        if (Line.startsWith("Exec="))
            return QString::fromUtf8(Line.mid(5));
    return {};
}

// A program that writes the path it was started by ($0) into the marker file.
bool WriteProgram(const QString& Path, const QString& Marker)
{
    if (!QDir().mkpath(QFileInfo(Path).path()))
        return false;
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly))
        return false;
    File.write("#!/bin/sh\nprintf '%s' \"$0\" > '" + QFile::encodeName(Marker) + "'\n");
    File.close();
    return File.setPermissions(File.permissions() | QFile::ExeOwner);
}

QString WaitForMarker(const QString& Marker)
{
    QElapsedTimer Timer;
    Timer.start();
    while (!QFile::exists(Marker) && Timer.elapsed() < 10000)
        QThread::msleep(20);
    QThread::msleep(50);
    QFile File(Marker);
    return File.open(QIODevice::ReadOnly) ? QString::fromUtf8(File.readAll()) : QString();
}

} // namespace

void TAutostartQuotingTest::StartsExactlyThatFile_data()
{
    QTest::addColumn<QString>("RelativePath");
    QTest::addColumn<bool>("LauncherStartsIt");
    QTest::newRow("plain") << QStringLiteral("bin/zorvell") << true;
    QTest::newRow("blanks") << QStringLiteral("my programs/zor  vell") << true;
    QTest::newRow("double quotes") << QStringLiteral("say \"hi\"/zorvell") << true;
    QTest::newRow("single quote") << QStringLiteral("it's/zorvell") << true;
    // GLib looks the program up before it turns %% into %, so it finds no such file
    // and starts nothing; the entry itself follows the rules.
    QTest::newRow("percent and field code") << QStringLiteral("100%/zorvell%f%%u") << false;
    QTest::newRow("dollar") << QStringLiteral("$HOME/zorvell$(id)") << true;
    QTest::newRow("backslashes") << QStringLiteral("a\\b/c\\\\\\\"d") << true;
    QTest::newRow("backticks") << QStringLiteral("`id`/zorvell") << true;
    QTest::newRow("shell characters") << QStringLiteral("~#;&|<>*?()/zor=vell") << true;
    QTest::newRow("tab and line break") << QStringLiteral("a\tb/c\nd") << true;
    QTest::newRow("non-ASCII") << QStringLiteral("grüße/日本/zorvell") << true;
}

void TAutostartQuotingTest::StartsExactlyThatFile()
{
    QFETCH(QString, RelativePath);
    QFETCH(bool, LauncherStartsIt);
    QTemporaryDir Folder;
    const QString Program = Folder.filePath(RelativePath);
    const QString Marker = Folder.filePath(QStringLiteral("marker"));
    QVERIFY(WriteProgram(Program, Marker));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Folder.filePath(QStringLiteral("config"))));

    AddAutostartEntry(Program);
    const QString EntryFile = AutostartFolder() + QStringLiteral("/TolvaneZorvell.desktop");
    QVERIFY(EntryFile.startsWith(Folder.path()));
    const std::optional<QString> Exec = UnescapedStringValue(ExecLine(EntryFile));
    QVERIFY2(Exec, qPrintable(ExecLine(EntryFile)));
    const std::optional<QStringList> Arguments = ExecArguments(*Exec);
    QVERIFY2(Arguments, qPrintable(*Exec));
    QCOMPARE(*Arguments, QStringList{Program});

    const QString Gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (Gio.isEmpty())
        QSKIP("gio is not installed, so no real launcher can start the entry");
    QProcess Launcher;
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    Launcher.setProcessEnvironment(Environment);
    Launcher.start(Gio, {QStringLiteral("launch"), EntryFile});
    QVERIFY(Launcher.waitForFinished());
    if (LauncherStartsIt)
        QCOMPARE(WaitForMarker(Marker), Program);
    else
        QVERIFY(Launcher.exitCode() != 0 && !QFile::exists(Marker));
}

QTEST_GUILESS_MAIN(TAutostartQuotingTest)
#include "tst_AutostartQuoting.moc"
