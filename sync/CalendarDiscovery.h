#pragma once

#include "sync/CalDavClient.h"
#include "sync/NoteSyncModule.h"

#include <QObject>

// Finds the calendars of an account from the URL a user knows: the server's, the
// principal's or a calendar's own (current-user-principal, calendar-home-set, then the
// home's calendars; RFC 4791 and RFC 6764), and makes a calendar for the notes there.
class TCalendarDiscovery : public QObject, public TCalendarFinder
{
    Q_OBJECT

public:
    explicit TCalendarDiscovery(const TSyncAccount& Account, QObject* Parent = nullptr);

    void Find() override;
    void Create(const QString& Name) override;

private:
    void Look(const QUrl& Url, bool WellKnownTried);
    void ListHome(const QUrl& Home);
    bool Fails(QNetworkReply* Reply, std::initializer_list<int> Expected);

    TCalDavClient FClient;
    QUrl FHome;
};
