#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

// The independent iCalendar readers the tests compare with are Python modules of
// Debian (python3-icalendar, python3-recurring-ical-events).

// Runs Script with Debian's interpreter, which has them, before any other on the
// path; under the time zone Zone when one is given. Its standard output, or nothing
// when it fails.
inline std::optional<QByteArray> RunPeerPython(const QString& Script, const QStringList& Arguments,
                                               const QString& Zone = {})
{
    QProcess Process;
    if (!Zone.isEmpty()) {
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(QStringLiteral("TZ"), Zone);
        Process.setProcessEnvironment(Environment);
    }
    const QString Python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                               ? QStringLiteral("/usr/bin/python3")
                               : QStringLiteral("python3");
    Process.start(Python, QStringList{QStringLiteral("-c"), Script} + Arguments);
    if (Process.waitForFinished(120000) && Process.exitStatus() == QProcess::NormalExit &&
        Process.exitCode() == 0)
        return Process.readAllStandardOutput();
    qWarning("python3 failed: %s", Process.readAllStandardError().constData());
    return std::nullopt;
}
