#pragma once

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
// would. Only the processes started here are ever stopped, by their ids.
class TRadicaleServer
{
public:
    static constexpr const char* User = "ann";
    static constexpr const char* Password = "secret";

    // Over TLS with a certificate and its key; the peer trusts CaFile.
    struct TTls
    {
        QString Certificate;
        QString Key;
        QString CaFile;
    };

    enum class TAuthentication
    {
        // Radicale's own, Basic.
        Basic,
        // Apache (Debian's apache2-bin) in front of Radicale, asking for the password
        // with Digest, which Radicale does not offer; Radicale takes the user it let in.
        Digest,
    };

    explicit TRadicaleServer(const QString& Folder, std::optional<TTls> Tls = std::nullopt,
                             TAuthentication Authentication = TAuthentication::Basic)
        : FFolder(Folder), FTls(std::move(Tls)),
          FDigestFront(Authentication == TAuthentication::Digest)
    {
        // Both probes listen at once, so the two ports differ.
        QTcpServer Probe, FrontProbe;
        if (Probe.listen(QHostAddress::LocalHost, 0))
            FPort = Probe.serverPort();
        if (FDigestFront && FrontProbe.listen(QHostAddress::LocalHost, 0))
            FFrontPort = FrontProbe.serverPort();
        WriteFile("users", QByteArray(User) + ':' + Password + '\n');
        const QString TlsLines = FTls ? QStringLiteral("ssl = True\ncertificate = %1\nkey = %2\n")
                                            .arg(FTls->Certificate, FTls->Key)
                                      : QString();
        const QString Auth = FDigestFront
                                 ? QStringLiteral("type = http_x_remote_user\n")
                                 : QStringLiteral("type = htpasswd\nhtpasswd_filename = %1\n"
                                                  "htpasswd_encryption = plain\n")
                                       .arg(FFolder.filePath("users"));
        WriteFile("config", QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n%2"
                                           "[auth]\n%3"
                                           "[rights]\ntype = owner_only\n"
                                           "[storage]\nfilesystem_folder = %4\n"
                                           "[logging]\nlevel = warning\n")
                                .arg(FPort)
                                .arg(TlsLines, Auth, FFolder.filePath("collections"))
                                .toUtf8());
        if (FDigestFront)
            WriteFront();
    }

    ~TRadicaleServer() { Stop(); }

    QUrl CalendarUrl() const
    {
        return QUrl(QStringLiteral("%1://127.0.0.1:%2/%3/notes/")
                        .arg(FTls ? "https" : "http")
                        .arg(FDigestFront ? FFrontPort : FPort)
                        .arg(User));
    }

    // Starts the server (and its front) and waits until it answers.
    bool Start()
    {
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-m"), QStringLiteral("radicale"),
                        QStringLiteral("--config"), FFolder.filePath("config")});
        if (!Answers(FProcess, FPort))
            return false;
        if (!FDigestFront)
            return true;
        FFront.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FFront.start(
            QStringLiteral("/usr/sbin/apache2"),
            {QStringLiteral("-f"), FFolder.filePath("httpd.conf"), QStringLiteral("-DFOREGROUND")});
        return Answers(FFront, FFrontPort);
    }

    void Stop()
    {
        for (QProcess* Process : {&FFront, &FProcess}) {
            if (Process->state() == QProcess::NotRunning)
                continue;
            Process->terminate();
            if (!Process->waitForFinished(10000))
                Process->kill();
            Process->waitForFinished(5000);
        }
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
    void WriteFile(const QString& Name, const QByteArray& Content) const
    {
        QFile File(FFolder.filePath(Name));
        if (File.open(QIODevice::WriteOnly))
            File.write(Content);
    }

    void WriteFront() const
    {
        const QByteArray Realm = "zorvell";
        WriteFile("digest",
                  QByteArray(User) + ':' + Realm + ':' +
                      QCryptographicHash::hash(QByteArray(User) + ':' + Realm + ':' + Password,
                                               QCryptographicHash::Md5)
                          .toHex() +
                      '\n');
        // Apache started as root answers as www-data, which must reach the password file
        // through Folder and the test's temporary folder above it.
        for (const QString& Path : {FFolder.path(), QFileInfo(FFolder.path()).path()})
            QFile::setPermissions(Path,
                                  QFile::permissions(Path) | QFile::ExeGroup | QFile::ExeOther);
        const QString Backend = QStringLiteral("http://127.0.0.1:%1/").arg(FPort);
        QString Modules;
        for (const char* Module : {"mpm_event", "authn_core", "authn_file", "auth_digest",
                                   "authz_core", "authz_user", "headers", "proxy", "proxy_http"})
            Modules += QStringLiteral("LoadModule %1_module modules/mod_%1.so\n")
                           .arg(QLatin1String(Module));
        WriteFile("httpd.conf",
                  (QStringLiteral("ServerRoot /usr/lib/apache2\nServerName 127.0.0.1\n"
                                  "Listen 127.0.0.1:%1\nPidFile %2/httpd.pid\n"
                                  "DefaultRuntimeDir %2\nErrorLog %2/httpd.log\n")
                       .arg(FFrontPort)
                       .arg(FFolder.path()) +
                   Modules +
                   QStringLiteral("User www-data\nGroup www-data\n<Location />\n"
                                  "AuthType Digest\nAuthName \"%1\"\nAuthDigestProvider file\n"
                                  "AuthUserFile %2\nRequire valid-user\n"
                                  "RequestHeader set X-Remote-User expr=%{REMOTE_USER}\n"
                                  "ProxyPass %3\nProxyPassReverse %3\n</Location>\n")
                       .arg(QLatin1String(Realm), FFolder.filePath("digest"), Backend))
                      .toUtf8());
    }

    // Waits until Process listens on Port.
    static bool Answers(QProcess& Process, quint16 Port)
    {
        if (!Process.waitForStarted(10000))
            return false;
        const QDeadlineTimer Deadline(20000);
        while (!Deadline.hasExpired() && Process.state() == QProcess::Running) {
            QTcpSocket Socket;
            Socket.connectToHost(QHostAddress::LocalHost, Port);
            if (Socket.waitForConnected(200))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    QDir FFolder;
    std::optional<TTls> FTls;
    bool FDigestFront;
    quint16 FPort = 0;
    quint16 FFrontPort = 0;
    QProcess FProcess;
    QProcess FFront;
};
