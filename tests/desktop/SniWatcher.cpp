// A stand-in for the tray of KDE Plasma or of GNOME's AppIndicator extension: a
// StatusNotifierWatcher on the session bus that reports a host, so Qt shows its
// tray icons as StatusNotifierItems. The bus name of every item that registers
// is appended to the file given as the only argument; a test then clicks an item
// with dbus-send (org.kde.StatusNotifierItem.Activate). A second argument keeps it
// busy for that many seconds once its name is on the bus, before it answers anything,
// as kded5 is while it loads its modules at the start of a Plasma session.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QFile>
#include <QThread>
#include <cstdio>
#include <cstdlib>

class TWatcher : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
    Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)

public:
    explicit TWatcher(QString FileName) : FFileName(std::move(FileName)) {}

    bool IsStatusNotifierHostRegistered() const { return true; }
    int ProtocolVersion() const { return 0; }
    QStringList RegisteredStatusNotifierItems() const { return FItems; }

public slots:
    void RegisterStatusNotifierItem(const QString& Service)
    {
        // An item may give its object path instead of a bus name; the sender is the name then.
        const QString Name = Service.startsWith('/') ? message().service() : Service;
        FItems.append(Name);
        QFile File(FFileName);
        if (File.open(QIODevice::Append | QIODevice::Text))
            File.write(Name.toUtf8() + '\n');
        emit StatusNotifierItemRegistered(Name);
    }
    void RegisterStatusNotifierHost(const QString&) {}

signals:
    void StatusNotifierItemRegistered(const QString& Service);
    void StatusNotifierItemUnregistered(const QString& Service);
    void StatusNotifierHostRegistered();

private:
    QString FFileName;
    QStringList FItems;
};

int main(int argc, char* argv[])
{
    QCoreApplication Application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr,
                     "usage: SniWatcher <file for the registered items> [<seconds busy>]\n");
        return 2;
    }
    TWatcher Watcher(QString::fromLocal8Bit(argv[1]));
    QDBusConnection Bus = QDBusConnection::sessionBus();
    if (!Bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &Watcher,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                QDBusConnection::ExportAllProperties) ||
        !Bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"))) {
        std::fprintf(stderr, "SniWatcher: %s\n", qPrintable(Bus.lastError().message()));
        return 1;
    }
    if (argc == 3)
        QThread::sleep(std::strtoul(argv[2], nullptr, 10));
    return Application.exec();
}

#include "SniWatcher.moc"
