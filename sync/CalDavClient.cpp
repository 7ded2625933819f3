/*
 * Sends HTTP requests to one CalDAV server and turns failed replies into messages for the user.
 * Send sets each request to always use the network, time out, and follow a redirect only when
 * Refusal accepts the target, then hands the finished reply to the caller's callback. Credentials
 * are given once per reply by the authenticationRequired handler, which marks the reply with a
 * dynamic property.
 */
#include "sync/CalDavClient.h"

#include <QAuthenticator>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// A request that hangs this long without a byte counts as failed; the next sync tries again.
constexpr int TransferTimeoutMs = 30000;
// Dynamic property set on a reply once credentials have been given to it.
const char* const TriedProperty = "zorvellAuthTried";

} // namespace

TCalDavClient::TCalDavClient(TSyncAccount Account, QObject* Parent)
    : QObject(Parent), FAccount(std::move(Account))
{
    // An empty password gives no credentials, so the challenge goes unanswered and the reply ends
    // with the error Fault reports as NeedsPassword.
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

TCalDavClient::~TCalDavClient()
{
    // Replies are children of FNetwork; cutting their connections to this keeps finished from
    // reaching callbacks of a destroyed client.
    for (QNetworkReply* Reply : FNetwork.findChildren<QNetworkReply*>())
        disconnect(Reply, nullptr, this, nullptr);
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

void TCalDavClient::Send(const QByteArray& Verb, const QUrl& Url, const QByteArray& Body,
                         const THeaders& Headers, std::function<void(QNetworkReply* Reply)> Then)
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
    // Each redirect target is checked with the same Refusal rule as the first address.
    connect(Reply, &QNetworkReply::redirected, Reply, [Reply](const QUrl& Target) {
        if (Refusal(Target).isEmpty())
            emit Reply->redirectAllowed();
        else
            Reply->abort();
    });
    connect(Reply, &QNetworkReply::finished, this, [Reply, Then = std::move(Then)] {
        // deleteLater defers the deletion, so Then can still read the reply.
        Reply->deleteLater();
        Then(Reply);
    });
}

int TCalDavClient::Status(QNetworkReply* Reply)
{
    // A reply without an HTTP answer has no status attribute, and toInt then gives 0.
    return Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

std::pair<TSyncStatus::TKind, QString> TCalDavClient::Fault(QNetworkReply* Reply)
{
    const int Code = Status(Reply);
    // Password trouble is checked first, so a 401 is never reported as a plain error status.
    if (Code == 401 || Reply->error() == QNetworkReply::AuthenticationRequiredError)
        return {TSyncStatus::TKind::NeedsPassword,
                tr("The server refused the user name or password; enter them in Preferences.")};
    if (Reply->error() == QNetworkReply::SslHandshakeFailedError)
        return {TSyncStatus::TKind::Failed,
                tr("The server's certificate is not trusted; check the address, or have the "
                   "system trust the certificate.")};
    // A missing resource or a refused method is taken as an address that is not a calendar.
    if (Code == 404 || Code == 405)
        return {TSyncStatus::TKind::Failed,
                tr("The sync address is not a calendar; choose a calendar in Preferences.")};
    if (Code > 0)
        return {TSyncStatus::TKind::Failed,
                tr("The server answered with error %1; the notes will be sent at the next sync.")
                    .arg(Code)};
    // Code 0: no HTTP answer came at all, as with a failed connection or a timeout.
    return {TSyncStatus::TKind::Failed,
            tr("The server cannot be reached; the notes will be sent when it can.")};
}
