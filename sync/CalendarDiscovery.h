#pragma once

#include "sync/CalDavClient.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <vector>

struct TFoundCalendar
{
    QUrl Url;
    QString Name;

    bool operator==(const TFoundCalendar&) const = default;
};

// Finds the calendars of an account from the URL a user knows: the server's, the
// principal's or a calendar's own (current-user-principal, calendar-home-set, then the
// home's calendars; RFC 4791 and RFC 6764), and makes a calendar for the notes there.
class TCalendarDiscovery : public QObject
{
    Q_OBJECT

public:
    explicit TCalendarDiscovery(const TSyncAccount& Account, QObject* Parent = nullptr);

    // Calls OnFound or OnFailed once.
    void Find();
    // Makes a calendar named Name in the calendar home that Find found, then calls
    // OnCreated or OnFailed once.
    void Create(const QString& Name);

    std::function<void(const std::vector<TFoundCalendar>& Calendars)> OnFound;
    std::function<void(const TFoundCalendar& Calendar)> OnCreated;
    std::function<void(const QString& Message)> OnFailed;

private:
    void Look(const QUrl& Url, bool WellKnownTried);
    void ListHome(const QUrl& Home);
    bool Fails(QNetworkReply* Reply, std::initializer_list<int> Expected);

    TCalDavClient FClient;
    QUrl FHome;
};
