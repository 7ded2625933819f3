#pragma once

#include "sync/SyncAccount.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QObject>
#include <utility>
#include <vector>

class QNetworkReply;

// Requests to the server of one CalDAV account. The account's password answers the
// server's Basic or Digest challenge once per request; it is never written anywhere.
// TLS is verified against the system's certificates, always.
class TCalDavClient : public QObject
{
    Q_OBJECT

public:
    explicit TCalDavClient(TSyncAccount Account, QObject* Parent = nullptr);

    const TSyncAccount& Account() const { return FAccount; }
    // Empty when the sync may talk to Url, else the sentence that says why not: plain
    // http only reaches this computer, where nobody can read the password on the way.
    static QString Refusal(const QUrl& Url);

    using THeaders = std::vector<std::pair<QByteArray, QByteArray>>;
    // The reply belongs to the caller. Url must have passed Refusal.
    QNetworkReply* Send(const QByteArray& Verb, const QUrl& Url, const QByteArray& Body = {},
                        const THeaders& Headers = {});
    // A href of a response, resolved against the account's URL.
    QUrl Resolved(const QString& Href) const { return FAccount.Url.resolved(QUrl(Href)); }

private:
    TSyncAccount FAccount;
    QNetworkAccessManager FNetwork;
};
