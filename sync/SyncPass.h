#pragma once

#include "core/NoteMerge.h"
#include "sync/CalDavClient.h"
#include "sync/SyncAccount.h"
#include "sync/SyncState.h"

#include <QObject>
#include <deque>
#include <functional>
#include <map>
#include <set>

class QNetworkReply;
class TSimpleCalendarEvents;

// One sync of the notes with a collection: the server's changes are listed and fetched,
// merged day by day with the notes, and what differs is sent back. Every merge is in the
// state file before either side takes it, so a sync stopped at any moment is finished by
// the next one without losing or doubling a change.
class TSyncPass : public QObject
{
    Q_OBJECT

public:
    TSyncPass(TSimpleCalendarEvents& Notes, const TSyncAccount& Account, TSyncFiles Files);
    ~TSyncPass() override;

    void Start();
    // How it ended, with the sentence to show for a fault.
    std::function<void(TSyncStatus::TKind Kind, const QString& Message)> OnDone;
    // The file of the others' events was written anew.
    std::function<void()> OnOthersChanged;

private:
    struct TServerNote
    {
        QString Href;
        QString ETag;
        QString Text;
    };

    void Send(const QByteArray& Verb, const QString& Path, const QByteArray& Body,
              const TCalDavClient::THeaders& Headers, std::function<void(QNetworkReply*)> Then);
    // Ends the sync when the reply is a fault that is no answer to the request itself.
    bool Fails(QNetworkReply* Reply, std::initializer_list<int> Expected);
    void Fail(TSyncStatus::TKind Kind, const QString& Message);

    void PushLocalChanges();
    void ListChanges();
    void ListAll();
    void Listed(const QString& Href, const QString& ETag);
    void Fetch();
    void Merge();
    void ChooseEventId();
    std::map<TNoteDay, TServerNote> ServerNotes();
    void Apply(const TNoteDay& Day, const TSyncedDay& Synced, const QString& LocalNow);
    void PushNext();
    void Push(const TNoteDay& Day);
    void Pushed(const TNoteDay& Day, QNetworkReply* Reply);
    void Refetch(const TNoteDay& Day);
    void Finish();

    QString Key(const QString& Href) const;
    TNotes LocalNotes() const;
    // Where the note of Day goes when the server holds none.
    QString NewHref(const TNoteDay& Day) const;
    QString LocalText(const TNoteDay& Day) const;
    void SetLocal(const TNoteDay& Day, const QString& Text);
    void SaveState();

    TSimpleCalendarEvents& FNotes;
    TCalDavClient FClient;
    TSyncFiles FFiles;
    TSyncState FState;
    QUrl FCollection;
    bool FComplete = false;
    QString FNewToken;
    // Hrefs (as paths) with the ETags the listing gave, and those it said are gone.
    std::map<QString, QString> FListed;
    std::set<QString> FRemoved;
    // Asked for by a multiget; an event the server did not answer for keeps its state.
    std::set<QString> FAsked;
    std::map<QString, TOtherEvent> FFetched;
    std::deque<TNoteDay> FPushes;
    std::map<TNoteDay, int> FRetries;
    int FInFlight = 0;
    // The pushes under way are the changes made here, sent before the listing.
    bool FListAfterPushes = false;
    bool FOthersChanged = false;
    bool FFailed = false;
};
