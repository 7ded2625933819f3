#pragma once

#include "sync/SyncAccount.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QObject>
#include <functional>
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
    // Requests still running end without calling back.
    ~TCalDavClient() override;

    const TSyncAccount& Account() const { return FAccount; }
    // Empty when the sync may talk to Url, else the sentence that says why not: plain
    // http only reaches this computer, where nobody can read the password on the way.
    static QString Refusal(const QUrl& Url);

    using THeaders = std::vector<std::pair<QByteArray, QByteArray>>;
    // Then gets the finished reply, which goes after it. Url must have passed Refusal.
    void Send(const QByteArray& Verb, const QUrl& Url, const QByteArray& Body,
              const THeaders& Headers, std::function<void(QNetworkReply* Reply)> Then);
    // The HTTP status of a reply; 0 when no answer came.
    static int Status(QNetworkReply* Reply);
    // What to tell of a reply that is not the answer hoped for: a refused password, an
    // untrusted certificate, no server, no calendar there, an error status.
    static std::pair<TSyncStatus::TKind, QString> Fault(QNetworkReply* Reply);
    // A href of a response, resolved against the account's URL.
    QUrl Resolved(const QString& Href) const { return FAccount.Url.resolved(QUrl(Href)); }

private:
    TSyncAccount FAccount;
    QNetworkAccessManager FNetwork;
};
