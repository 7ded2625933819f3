#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <optional>

// A Radicale server (Debian's radicale) of the test's own on 127.0.0.1, at a port that
// was free, storing in Folder, with the user "ann" (password "secret") and her calendar
// "notes". python3-caldav, a client that is not Zorvell, changes it as another device
// would. Only the process started here is ever stopped, by its id.
class TRadicaleServer
{
public:
    static constexpr const char* User = "ann";
    static constexpr const char* Password = "secret";

    // Over TLS when Tls names a certificate and its key (the peer trusts Tls.CaFile).
    struct TTls
    {
        QString Certificate;
        QString Key;
        QString CaFile;
    };

    explicit TRadicaleServer(const QString& Folder, std::optional<TTls> Tls = std::nullopt)
        : FFolder(Folder), FTls(std::move(Tls))
    {
        QTcpServer Probe;
        if (Probe.listen(QHostAddress::LocalHost, 0))
            FPort = Probe.serverPort();
        QFile Users(FFolder.filePath("users"));
        if (Users.open(QIODevice::WriteOnly))
            Users.write(QByteArray(User) + ':' + Password + '\n');
        const QString TlsLines = FTls ? QStringLiteral("ssl = True\ncertificate = %1\nkey = %2\n")
                                            .arg(FTls->Certificate, FTls->Key)
                                      : QString();
        QFile Config(FFolder.filePath("config"));
        if (Config.open(QIODevice::WriteOnly))
            Config.write(
                QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n%2"
                               "[auth]\ntype = htpasswd\nhtpasswd_filename = %3\n"
                               "htpasswd_encryption = plain\n"
                               "[rights]\ntype = owner_only\n"
                               "[storage]\nfilesystem_folder = %4\n"
                               "[logging]\nlevel = warning\n")
                    .arg(FPort)
                    .arg(TlsLines, FFolder.filePath("users"), FFolder.filePath("collections"))
                    .toUtf8());
    }

    ~TRadicaleServer() { Stop(); }

    QUrl CalendarUrl() const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2/%3/notes/")
                        .arg(FTls ? "https" : "http")
                        .arg(FPort)
                        .arg(User));
    }

    // Starts the server and waits until it answers.
    bool Start()
    {
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-m"), QStringLiteral("radicale"),
                        QStringLiteral("--config"), FFolder.filePath("config")});
        if (!FProcess.waitForStarted(10000))
            return false;
        const QDeadlineTimer Deadline(20000);
        while (!Deadline.hasExpired() && FProcess.state() == QProcess::Running) {
            QTcpSocket Socket;
            Socket.connectToHost(QHostAddress::LocalHost, FPort);
            if (Socket.waitForConnected(200))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    void Stop()
    {
        if (FProcess.state() == QProcess::NotRunning)
            return;
        FProcess.terminate();
        if (!FProcess.waitForFinished(10000))
            FProcess.kill();
        FProcess.waitForFinished(5000);
    }

    // Runs the peer client with the calendar, the user and Arguments; its output, or
    // nothing when it failed.
    std::optional<QByteArray> Peer(const QStringList& Arguments) const
    {
        QProcess Process;
        if (FTls) {
            QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
            Environment.insert(QStringLiteral("REQUESTS_CA_BUNDLE"), FTls->CaFile);
            Process.setProcessEnvironment(Environment);
        }
        Process.start(QStringLiteral("/usr/bin/python3"),
                      QStringList{QStringLiteral(ZORVELL_SYNC_TEST_DIR "/caldav_peer.py"),
                                  CalendarUrl().toString(), User, Password} +
                          Arguments);
        if (Process.waitForFinished(60000) && Process.exitStatus() == QProcess::NormalExit &&
            Process.exitCode() == 0)
            return Process.readAllStandardOutput();
        qWarning("caldav peer %s failed: %s", qPrintable(Arguments.join(u' ')),
                 Process.readAllStandardError().constData());
        return std::nullopt;
    }

    // The events of the calendar, as the peer reads them.
    QJsonArray Events() const
    {
        const std::optional<QByteArray> Listed = Peer({QStringLiteral("list")});
        return Listed ? QJsonDocument::fromJson(*Listed).array() : QJsonArray();
    }

private:
    QDir FFolder;
    std::optional<TTls> FTls;
    quint16 FPort = 0;
    QProcess FProcess;
};
