/*
 * Finds the CalDAV calendars of an account and makes new ones, reporting through the OnFound,
 * OnFailed and OnCreated callbacks. Find checks the address, then Look asks it by PROPFIND for its
 * principal, calendar home and type, trying the well-known address once and following the
 * principal until a calendar or a home turns up. ListHome lists the home's calendars and keeps its
 * URL, which Create needs to make a calendar there.
 */
#include "sync/CalendarDiscovery.h"

#include "sync/DavMultiStatus.h"

#include <QNetworkReply>
#include <QUuid>
#include <algorithm>

namespace {

const QByteArray Xml = "application/xml; charset=utf-8";

// The same four properties are asked for at every step: at depth 0 of an address and at depth 1 of
// a home.
const QByteArray LookBody = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                            "<d:propfind xmlns:d=\"DAV:\" "
                            "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop>"
                            "<d:current-user-principal/><c:calendar-home-set/>"
                            "<d:resourcetype/><d:displayname/></d:prop></d:propfind>";

} // namespace

TCalendarDiscovery::TCalendarDiscovery(const TSyncAccount& Account, QObject* Parent)
    : QObject(Parent), FClient(Account)
{
}

// Reports the fault and returns true unless the status is one of Expected.
bool TCalendarDiscovery::Fails(QNetworkReply* Reply, std::initializer_list<int> Expected)
{
    if (std::find(Expected.begin(), Expected.end(), TCalDavClient::Status(Reply)) != Expected.end())
        return false;
    if (OnFailed)
        OnFailed(TCalDavClient::Fault(Reply).second);
    return true;
}

void TCalendarDiscovery::Find()
{
    const QUrl Url = FClient.Account().Url;
    if (const QString Refusal = TCalDavClient::Refusal(Url); !Refusal.isEmpty()) {
        if (OnFailed)
            OnFailed(Refusal);
        return;
    }
    // The first look may still fall back to the well-known address.
    Look(Url, false);
}

// Any address of the user's leads to the calendar home, whose calendars are found; a
// calendar whose server names no user is found alone.
void TCalendarDiscovery::Look(const QUrl& Url, bool WellKnownTried)
{
    FClient.Send("PROPFIND", Url, LookBody, {{"Content-Type", Xml}, {"Depth", "0"}},
                 [this, Url, WellKnownTried](QNetworkReply* Reply) {
                     // A server that keeps CalDAV elsewhere says where under a well-known name.
                     if (!WellKnownTried && TCalDavClient::Status(Reply) == 404)
                         return Look(Url.resolved(QUrl("/.well-known/caldav")), true);
                     if (Fails(Reply, {207}))
                         return;
                     // Only the first response counts; with none, an empty response falls through
                     // to the failure message.
                     const TDavMultiStatus Answer = ParseMultiStatus(Reply->readAll());
                     const TDavResponse Found =
                         Answer.Responses.empty() ? TDavResponse() : Answer.Responses.front();
                     // Resolved against the reply's URL, the one after any redirect; an empty
                     // Principal resolves to that URL, so ToPrincipal is false.
                     const QUrl Principal = Reply->url().resolved(QUrl(Found.Principal));
                     const bool ToPrincipal =
                         !Found.Principal.isEmpty() && Principal != Reply->url();
                     // A calendar's user's other calendars are offered too, where the
                     // server names the user.
                     if (Found.IsCalendar && !ToPrincipal) {
                         if (OnFound)
                             OnFound({{Reply->url(), Found.DisplayName}});
                     } else if (!Found.IsCalendar && !Found.CalendarHome.isEmpty()) {
                         // A home is listed only when the address itself is not a calendar.
                         ListHome(Reply->url().resolved(QUrl(Found.CalendarHome)));
                     } else if (ToPrincipal) {
                         // Looked at with WellKnownTried set, so a 404 at the principal is
                         // reported rather than retried.
                         Look(Principal, true);
                     } else if (OnFailed) {
                         OnFailed(tr("No calendars were found at this address; check it, "
                                     "or enter the address of a calendar."));
                     }
                 });
}

void TCalendarDiscovery::ListHome(const QUrl& Home)
{
    // Kept for Create, and set when the listing is sent, before any answer.
    FHome = Home;
    // Depth 1 answers for the home and each child; only responses marked as calendars are kept.
    FClient.Send(
        "PROPFIND", Home, LookBody, {{"Content-Type", Xml}, {"Depth", "1"}},
        [this, Home](QNetworkReply* Reply) {
            if (Fails(Reply, {207}))
                return;
            std::vector<TFoundCalendar> Calendars;
            for (const TDavResponse& Each : ParseMultiStatus(Reply->readAll()).Responses)
                if (Each.IsCalendar)
                    Calendars.push_back({Home.resolved(QUrl(Each.Href)), Each.DisplayName});
            if (OnFound)
                OnFound(Calendars);
        });
}

void TCalendarDiscovery::Create(const QString& Name)
{
    // Create works only after ListHome has set a home.
    if (FHome.isEmpty()) {
        if (OnFailed)
            OnFailed(tr("No calendar home was found to make the calendar in."));
        return;
    }
    // A fresh name: two copies making theirs at once never take one for the other.
    QUrl Url = FHome;
    // Without the slash, resolving would replace the home's last segment: /u/cals with id/ gives
    // /u/id/, but /u/cals/ gives /u/cals/id/.
    if (!Url.path().endsWith(u'/'))
        Url.setPath(Url.path() + u'/');
    Url = Url.resolved(QUrl(QUuid::createUuid().toString(QUuid::WithoutBraces) + u'/'));
    const QByteArray Body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                            "<c:mkcalendar xmlns:d=\"DAV:\" "
                            "xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop>"
                            "<d:displayname>" +
                            Name.toHtmlEscaped().toUtf8() +
                            "</d:displayname><c:supported-calendar-component-set>"
                            "<c:comp name=\"VEVENT\"/></c:supported-calendar-component-set>"
                            "</d:prop></d:set></c:mkcalendar>";
    FClient.Send("MKCALENDAR", Url, Body, {{"Content-Type", Xml}},
                 [this, Url, Name](QNetworkReply* Reply) {
                     // MKCALENDAR counts as done only with 201 Created.
                     if (Fails(Reply, {201}))
                         return;
                     if (OnCreated)
                         OnCreated({Url, Name});
                 });
}
