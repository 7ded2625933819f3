#include "sync/CalDavClient.h"

#include <QAuthenticator>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// A request that hangs this long without a byte counts as failed; the next sync tries again.
constexpr int TransferTimeoutMs = 30000;
const char* const TriedProperty = "zorvellAuthTried";

} // namespace

TCalDavClient::TCalDavClient(TSyncAccount Account, QObject* Parent)
    : QObject(Parent), FAccount(std::move(Account))
{
    connect(&FNetwork, &QNetworkAccessManager::authenticationRequired, this,
            [this](QNetworkReply* Reply, QAuthenticator* Authenticator) {
                // Once per request: a second challenge means the server refused the
                // password, and the reply then ends with that error.
                if (Reply->property(TriedProperty).toBool() || FAccount.Password.isEmpty())
                    return;
                Reply->setProperty(TriedProperty, true);
                Authenticator->setUser(FAccount.User);
                Authenticator->setPassword(FAccount.Password);
            });
}

QString TCalDavClient::Refusal(const QUrl& Url)
{
    if (!Url.isValid() || Url.host().isEmpty())
        return tr("The sync address is not a valid URL; correct it in Preferences.");
    const QString Scheme = Url.scheme().toLower();
    if (Scheme == QLatin1String("https"))
        return {};
    const QHostAddress Address(Url.host());
    const bool Loopback =
        Url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
        (!Address.isNull() && Address.isLoopback());
    if (Scheme == QLatin1String("http") && Loopback)
        return {};
    return tr("The sync address must start with https:// (plain http only reaches this "
              "computer); correct it in Preferences.");
}

QNetworkReply* TCalDavClient::Send(const QByteArray& Verb, const QUrl& Url, const QByteArray& Body,
                                   const THeaders& Headers)
{
    QNetworkRequest Request(Url);
    Request.setTransferTimeout(TransferTimeoutMs);
    // No cookies or cached answers: every answer must be the server's present state.
    Request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    Request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // A redirect is followed only where the password may go.
    Request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    for (const auto& [Name, Value] : Headers)
        Request.setRawHeader(Name, Value);
    QNetworkReply* Reply = FNetwork.sendCustomRequest(Request, Verb, Body);
    connect(Reply, &QNetworkReply::redirected, Reply, [Reply](const QUrl& Target) {
        if (Refusal(Target).isEmpty())
            emit Reply->redirectAllowed();
        else
            Reply->abort();
    });
    return Reply;
}
