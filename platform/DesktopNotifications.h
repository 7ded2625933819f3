#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Sends a notification to the desktop's notification service
// (org.freedesktop.Notifications on the session bus) with an "Open" action.
class TDesktopNotifications : public QObject
{
    Q_OBJECT

public:
    explicit TDesktopNotifications(QObject* Parent = nullptr);

    // False when no notification service answers: the caller then shows its own box.
    bool Notify(const QString& Summary, const QString& Body);

    // The user chose "Open" on the last notification sent.
    std::function<void()> OnOpen;

private slots:
    void ActionInvoked(uint Id, const QString& Key);
    void NotificationClosed(uint Id, uint Reason);

private:
    uint FLastId = 0;
    bool FListening = false;
};
