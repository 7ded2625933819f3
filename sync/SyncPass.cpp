#include "sync/SyncPass.h"

#include "core/SimpleCalEvents.h"
#include "core/XMLFiles.h"
#include "ical/ICalendarTransfer.h"
#include "sync/DavMultiStatus.h"
#include "sync/ServerEvent.h"

#include <QDate>
#include <QFile>
#include <QNetworkReply>
#include <QUuid>
#include <algorithm>
#include <stdexcept>

namespace {

// Requests sent at once: enough to hide the round trips, few enough for any server.
constexpr int ParallelPushes = 4;
// Events fetched by one multiget.
constexpr std::size_t FetchBatch = 100;
// Times one day is merged again after the server changed it under a send, in one sync.
constexpr int MaxRetries = 5;

const QByteArray Xml = "application/xml; charset=utf-8";

QByteArray XmlEscaped(const QString& Text)
{
    return Text.toHtmlEscaped().toUtf8();
}

QDate DateOf(const TNoteDay& Day)
{
    return QDate(Day.Year, Day.Month, Day.Day);
}

// Every day that any of the maps holds.
template <typename... TDayMaps> std::set<TNoteDay> DaysIn(const TDayMaps&... Maps)
{
    std::set<TNoteDay> Days;
    const auto Add = [&Days](const auto& Map) {
        for (const auto& Each : Map)
            Days.insert(Each.first);
    };
    (Add(Maps), ...);
    return Days;
}

} // namespace

TSyncPass::TSyncPass(TSimpleCalendarEvents& Notes, const TSyncAccount& Account, TSyncFiles Files)
    : FNotes(Notes), FClient(Account), FFiles(std::move(Files)),
      FState(TSyncState::Read(FFiles.State))
{
    FCollection = Account.Url;
    // Hrefs resolve against the collection as a folder.
    if (!FCollection.path().endsWith(u'/'))
        FCollection.setPath(FCollection.path() + u'/');
    if (FState.Collection != FCollection.toString()) {
        FState = TSyncState();
        FState.Collection = FCollection.toString();
    }
}

TSyncPass::~TSyncPass() = default;

void TSyncPass::Start()
{
    if (const QString Refusal = TCalDavClient::Refusal(FCollection); !Refusal.isEmpty())
        return Fail(TSyncStatus::TKind::Failed, Refusal);
    // Switched-off notes hold nothing, which must not read as every note deleted.
    if (!FNotes.Enabled())
        return Fail(TSyncStatus::TKind::Failed,
                    tr("The notes are switched off in Preferences; switch them on to sync them."));
    PushLocalChanges();
}

// What changed here since the last sync goes out first, over what the server held then:
// a save reaches the server without waiting for the listing, which is slow on a large
// calendar. A change on the server meanwhile is refused (412), then fetched and merged.
void TSyncPass::PushLocalChanges()
{
    // Before the first sync nothing is known of the server.
    if (FState.EventId.isEmpty())
        return ListChanges();
    const TNotes Local = LocalNotes();
    for (const TNoteDay& Day : DaysIn(Local, FState.Days)) {
        const auto InState = FState.Days.find(Day);
        const TSyncedDay Synced = InState == FState.Days.end() ? TSyncedDay() : InState->second;
        const auto InLocal = Local.find(Day);
        const QString LocalNow = InLocal == Local.end() ? QString() : InLocal->second;
        // An interrupted merge is left to the whole sync.
        if (!Synced.IsSettled() || LocalNow == Synced.Merged)
            continue;
        FState.Days[Day] = {Synced.Href.isEmpty() ? NewHref(Day) : Synced.Href, Synced.ETag,
                            LocalNow, Synced.Server, Synced.Resolve(LocalNow, Synced.Server).Text};
        FPushes.push_back(Day);
    }
    if (FPushes.empty())
        return ListChanges();
    try {
        SaveState();
    } catch (const std::runtime_error& Error) {
        return Fail(TSyncStatus::TKind::Failed, QString::fromUtf8(Error.what()));
    }
    FListAfterPushes = true;
    PushNext();
}

TNotes TSyncPass::LocalNotes() const
{
    TNotes Local;
    FNotes.ForEachEvent([&Local](Word Year, Word Month, Word Day, const QString& Text) {
        Local.emplace(TNoteDay{Year, Month, Day}, Text);
    });
    return Local;
}

QString TSyncPass::NewHref(const TNoteDay& Day) const
{
    return Key(QString::fromLatin1(QUrl::toPercentEncoding(
        TICalendarTransfer::NoteUid(DateOf(Day), FState.EventId) + QStringLiteral(".ics"))));
}

QString TSyncPass::Key(const QString& Href) const
{
    return FCollection.resolved(QUrl(Href)).path();
}

void TSyncPass::Send(const QByteArray& Verb, const QString& Path, const QByteArray& Body,
                     const TCalDavClient::THeaders& Headers,
                     std::function<void(QNetworkReply*)> Then)
{
    QUrl Url = FCollection;
    Url.setPath(Path);
    FClient.Send(Verb, Url, Body, Headers, std::move(Then));
}

bool TSyncPass::Fails(QNetworkReply* Reply, std::initializer_list<int> Expected)
{
    if (std::find(Expected.begin(), Expected.end(), TCalDavClient::Status(Reply)) != Expected.end())
        return false;
    const auto [Kind, Message] = TCalDavClient::Fault(Reply);
    Fail(Kind, Message);
    return true;
}

void TSyncPass::Fail(TSyncStatus::TKind Kind, const QString& Message)
{
    if (FFailed)
        return;
    FFailed = true;
    FPushes.clear();
    // What was merged stays in the state, for the next sync to finish.
    try {
        if (!FState.Days.empty() || !FState.Others.empty())
            SaveState();
    } catch (const std::runtime_error&) {
    }
    if (OnDone)
        OnDone(Kind, Message);
}

// The changes since the last sync (RFC 6578), or every event when there was none.
void TSyncPass::ListChanges()
{
    const QByteArray Body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                            "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>" +
                            XmlEscaped(FState.Token) +
                            "</d:sync-token><d:sync-level>1</d:sync-level>"
                            "<d:prop><d:getetag/></d:prop></d:sync-collection>";
    Send("REPORT", FCollection.path(), Body, {{"Content-Type", Xml}}, [this](QNetworkReply* Reply) {
        const int Code = TCalDavClient::Status(Reply);
        if (Code == 207) {
            const TDavMultiStatus Answer = ParseMultiStatus(Reply->readAll());
            if (!Answer.Broken) {
                FComplete = FState.Token.isEmpty();
                FNewToken = Answer.SyncToken;
                for (const TDavResponse& Each : Answer.Responses) {
                    if (Each.Status == 404)
                        FRemoved.insert(Key(Each.Href));
                    else
                        Listed(Each.Href, Each.ETag);
                }
                return Fetch();
            }
        }
        // A token the server forgot: list it all.
        if ((Code == 403 || Code == 409) && !FState.Token.isEmpty()) {
            FState.Token.clear();
            return ListChanges();
        }
        // No sync-collection here: compare the ETags instead.
        if (Code == 207 || Code == 400 || Code == 403 || Code == 405 || Code == 501)
            return ListAll();
        Fails(Reply, {});
    });
}

void TSyncPass::ListAll()
{
    const QByteArray Body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                            "<d:propfind xmlns:d=\"DAV:\"><d:prop><d:getetag/><d:resourcetype/>"
                            "</d:prop></d:propfind>";
    Send("PROPFIND", FCollection.path(), Body, {{"Content-Type", Xml}, {"Depth", "1"}},
         [this](QNetworkReply* Reply) {
             if (Fails(Reply, {207}))
                 return;
             FComplete = true;
             FNewToken.clear();
             for (const TDavResponse& Each : ParseMultiStatus(Reply->readAll()).Responses)
                 if (!Each.IsCollection)
                     Listed(Each.Href, Each.ETag);
             Fetch();
         });
}

void TSyncPass::Listed(const QString& Href, const QString& ETag)
{
    const QString Path = Key(Href);
    if (Path != FCollection.path())
        FListed[Path] = ETag;
}

// Fetches the events whose ETag is not the one the state knows, a batch at a time.
void TSyncPass::Fetch()
{
    std::map<QString, QString> Known;
    for (const auto& [Day, Synced] : FState.Days)
        if (!Synced.Href.isEmpty())
            Known[Synced.Href] = Synced.ETag;
    for (const auto& [Href, Other] : FState.Others)
        Known[Href] = Other.ETag;
    QByteArray Hrefs;
    std::size_t Count = 0;
    for (const auto& [Href, ETag] : FListed) {
        const auto Found = Known.find(Href);
        if (FAsked.count(Href) ||
            (Found != Known.end() && Found->second == ETag && !ETag.isEmpty()))
            continue;
        FAsked.insert(Href);
        Hrefs += "<d:href>" + XmlEscaped(QString::fromUtf8(QUrl(Href).toEncoded())) + "</d:href>";
        if (++Count == FetchBatch)
            break;
    }
    if (Count == 0)
        return Merge();
    const QByteArray Body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                            "<c:calendar-multiget xmlns:d=\"DAV:\" "
                            "xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
                            "<d:prop><d:getetag/><c:calendar-data/></d:prop>" +
                            Hrefs + "</c:calendar-multiget>";
    Send("REPORT", FCollection.path(), Body, {{"Content-Type", Xml}, {"Depth", "1"}},
         [this](QNetworkReply* Reply) {
             if (Fails(Reply, {207}))
                 return;
             for (const TDavResponse& Each : ParseMultiStatus(Reply->readAll()).Responses) {
                 const QString Path = Key(Each.Href);
                 if (Each.Status == 200 && !Each.CalendarData.isEmpty())
                     FFetched[Path] = {Each.ETag, Each.CalendarData};
                 else
                     FRemoved.insert(Path);
             }
             Fetch();
         });
}

// The id of the notes' UIDs: the one the server's notes use already, so that every copy
// syncing the collection writes the same events; else one made from the collection's
// path, which copies starting at once agree on too.
void TSyncPass::ChooseEventId()
{
    if (!FState.EventId.isEmpty())
        return;
    std::map<QString, int> Ids;
    for (const auto& [Href, Event] : FFetched)
        if (const QString Id = ReadServerEvent(Event.Data).NoteId(); !Id.isEmpty())
            ++Ids[Id];
    const auto Most = std::max_element(
        Ids.begin(), Ids.end(), [](const auto& A, const auto& B) { return A.second < B.second; });
    FState.EventId =
        Most != Ids.end()
            ? Most->first
            : QUuid::createUuidV5(QUuid(), FCollection.path()).toString(QUuid::WithoutBraces);
}

// The notes as the server holds them now: the state's where nothing changed, the
// fetched ones where something did. Fetched events that are no notes of this
// collection go to the others.
std::map<TNoteDay, TSyncPass::TServerNote> TSyncPass::ServerNotes()
{
    std::map<TNoteDay, TServerNote> Notes;
    for (const auto& [Day, Synced] : FState.Days)
        if (!Synced.Href.isEmpty() && !FRemoved.count(Synced.Href) &&
            !FFetched.count(Synced.Href) && (!FComplete || FListed.count(Synced.Href)))
            Notes[Day] = {Synced.Href, Synced.ETag, Synced.Server};
    for (auto Other = FState.Others.begin(); Other != FState.Others.end();) {
        const bool Gone = FRemoved.count(Other->first) || FFetched.count(Other->first) ||
                          (FComplete && !FListed.count(Other->first));
        FOthersChanged = FOthersChanged || Gone;
        Other = Gone ? FState.Others.erase(Other) : std::next(Other);
    }
    for (const auto& [Href, Event] : FFetched) {
        const TServerEvent Read = ReadServerEvent(Event.Data);
        const TNoteDay Day{Word(Read.Day ? Read.Day->year() : 0),
                           Word(Read.Day ? Read.Day->month() : 0),
                           Word(Read.Day ? Read.Day->day() : 0)};
        // A second event for one day is left to the others rather than lost.
        if (Read.NoteId() == FState.EventId && !Notes.count(Day)) {
            Notes[Day] = {Href, Event.ETag, Read.Text};
        } else {
            FState.Others[Href] = Event;
            FOthersChanged = true;
        }
    }
    return Notes;
}

void TSyncPass::Merge()
{
    ChooseEventId();
    const std::map<TNoteDay, TServerNote> Server = ServerNotes();
    const TNotes Local = LocalNotes();
    const std::set<TNoteDay> Days = DaysIn(Local, FState.Days, Server);

    std::map<TNoteDay, QString> LocalWrites;
    for (const TNoteDay& Day : Days) {
        const auto InState = FState.Days.find(Day);
        const TSyncedDay Synced = InState == FState.Days.end() ? TSyncedDay() : InState->second;
        const auto OnServer = Server.find(Day);
        const auto InLocal = Local.find(Day);
        const QString LocalNow = InLocal == Local.end() ? QString() : InLocal->second;
        const QString ServerNow = OnServer == Server.end() ? QString() : OnServer->second.Text;
        const QString Merged = Synced.Resolve(LocalNow, ServerNow).Text;
        const QString Href = OnServer != Server.end() ? OnServer->second.Href : NewHref(Day);
        const QString ETag = OnServer == Server.end() ? QString() : OnServer->second.ETag;
        FState.Days[Day] = {Href, ETag, LocalNow, ServerNow, Merged};
        if (Merged != LocalNow)
            LocalWrites[Day] = Merged;
        if (Merged != ServerNow || (Merged.isEmpty() && OnServer != Server.end()))
            FPushes.push_back(Day);
    }
    try {
        // Every merge is on disk before either side takes it.
        if (!LocalWrites.empty() || !FPushes.empty())
            SaveState();
    } catch (const std::runtime_error& Error) {
        return Fail(TSyncStatus::TKind::Failed, QString::fromUtf8(Error.what()));
    }
    FNotes.BeginUpdate();
    for (const auto& [Day, Text] : LocalWrites)
        FNotes.SetEventText(Day.Year, Day.Month, Day.Day, Text);
    try {
        FNotes.EndUpdate();
    } catch (const std::runtime_error&) {
        // The notes hold the change in memory and save it with the next change; the
        // state still says it is to be taken, so nothing is lost either way.
    }
    const std::set<TNoteDay> Pushing(FPushes.begin(), FPushes.end());
    for (auto& [Day, Synced] : FState.Days)
        if (!Pushing.count(Day))
            Synced = TSyncedDay::Settled(Synced.Href, Synced.ETag, Synced.Merged);
    PushNext();
}

QString TSyncPass::LocalText(const TNoteDay& Day) const
{
    return NoteStoredForm(FNotes.GetEventText(Day.Year, Day.Month, Day.Day));
}

void TSyncPass::SetLocal(const TNoteDay& Day, const QString& Text)
{
    try {
        FNotes.SetEventText(Day.Year, Day.Month, Day.Day, Text);
    } catch (const std::runtime_error&) {
        // Kept in memory by the notes, as in Merge.
    }
}

void TSyncPass::PushNext()
{
    while (!FFailed && !FPushes.empty() && FInFlight < ParallelPushes) {
        const TNoteDay Day = FPushes.front();
        FPushes.pop_front();
        Push(Day);
    }
    if (FFailed || !FPushes.empty() || FInFlight > 0)
        return;
    if (FListAfterPushes) {
        FListAfterPushes = false;
        return ListChanges();
    }
    Finish();
}

void TSyncPass::Push(const TNoteDay& Day)
{
    const TSyncedDay& Synced = FState.Days.at(Day);
    TCalDavClient::THeaders Headers;
    if (!Synced.ETag.isEmpty())
        Headers.emplace_back("If-Match", Synced.ETag.toUtf8());
    ++FInFlight;
    const auto Then = [this, Day](QNetworkReply* Reply) {
        --FInFlight;
        Pushed(Day, Reply);
    };
    if (Synced.Merged.isEmpty())
        return Send("DELETE", Synced.Href, {}, Headers, Then);
    if (Synced.ETag.isEmpty())
        Headers.emplace_back("If-None-Match", "*");
    Headers.emplace_back("Content-Type", "text/calendar; charset=utf-8");
    Send("PUT", Synced.Href,
         TICalendarTransfer::NoteText(DateOf(Day), Synced.Merged, QDateTime::currentDateTimeUtc(),
                                      FState.EventId),
         Headers, Then);
}

void TSyncPass::Pushed(const TNoteDay& Day, QNetworkReply* Reply)
{
    if (FFailed)
        return;
    TSyncedDay& Synced = FState.Days.at(Day);
    const int Code = TCalDavClient::Status(Reply);
    const bool Deleting = Synced.Merged.isEmpty();
    if (Code / 100 == 2 || (Deleting && Code == 404)) {
        if (Deleting)
            FState.Days.erase(Day);
        else
            Synced = TSyncedDay::Settled(Synced.Href, QString::fromUtf8(Reply->rawHeader("ETag")),
                                         Synced.Merged);
        return PushNext();
    }
    // The server's event changed, appeared or went since it was read: merge again.
    if ((Code == 412 || Code == 404) && ++FRetries[Day] <= MaxRetries)
        return Refetch(Day);
    if (!Fails(Reply, {}))
        PushNext();
}

void TSyncPass::Refetch(const TNoteDay& Day)
{
    ++FInFlight;
    Send("GET", FState.Days.at(Day).Href, {}, {}, [this, Day](QNetworkReply* Reply) {
        --FInFlight;
        if (FFailed || Fails(Reply, {200, 404}))
            return;
        const bool Gone = TCalDavClient::Status(Reply) == 404;
        const TServerEvent Read = Gone ? TServerEvent() : ReadServerEvent(Reply->readAll());
        if (!Gone && Read.NoteId() != FState.EventId)
            return Fail(TSyncStatus::TKind::Failed,
                        tr("The server holds another event where a note belongs; the notes "
                           "will be sent at the next sync."));
        const TSyncedDay Synced = FState.Days.at(Day);
        const QString LocalNow = LocalText(Day);
        const QString Merged = Synced.Resolve(LocalNow, Read.Text).Text;
        FState.Days[Day] = {Synced.Href,
                            Gone ? QString() : QString::fromUtf8(Reply->rawHeader("ETag")),
                            LocalNow, Read.Text, Merged};
        try {
            SaveState();
        } catch (const std::runtime_error& Error) {
            return Fail(TSyncStatus::TKind::Failed, QString::fromUtf8(Error.what()));
        }
        if (Merged != LocalNow)
            SetLocal(Day, Merged);
        if (Merged != Read.Text || (Merged.isEmpty() && !Gone))
            FPushes.push_back(Day);
        else
            FState.Days[Day] = TSyncedDay::Settled(Synced.Href, FState.Days[Day].ETag, Merged);
        PushNext();
    });
}

void TSyncPass::Finish()
{
    // Days with no note on either side are done with.
    std::erase_if(FState.Days, [](const auto& Each) {
        return Each.second.IsSettled() && Each.second.Merged.isEmpty() &&
               Each.second.ETag.isEmpty();
    });
    FState.Token = FNewToken;
    try {
        if (FOthersChanged) {
            QByteArray Text;
            for (const auto& [Href, Other] : FState.Others)
                Text += Other.Data;
            if (Text.isEmpty()) {
                QFile::remove(FFiles.Others);
            } else {
                TAtomicFileSave File(FFiles.Others);
                File.Write(std::string_view(Text.constData(), std::size_t(Text.size())));
                File.Commit(tr("Cannot save the server's other events to “%1”: %2."));
            }
        }
        SaveState();
    } catch (const std::runtime_error& Error) {
        return Fail(TSyncStatus::TKind::Failed, QString::fromUtf8(Error.what()));
    }
    if (FOthersChanged && OnOthersChanged)
        OnOthersChanged();
    if (OnDone)
        OnDone(TSyncStatus::TKind::Ok, tr("The notes are in sync."));
}

void TSyncPass::SaveState()
{
    FState.Write(FFiles.State, FFiles.Notes);
}
