#include "app/NoteSyncKeeper.h"

#include "core/ZorvellGlobal.h"
#include "platform/SecretStore.h"
#include "sync/NoteSync.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkInformation>

namespace {

// A save is sent this long after the last one, so that a burst of saves (an import, a
// merge with another writer) goes out once; short, since a save is no keystroke.
constexpr int AfterChangeMs = 100;
// Changes made elsewhere arrive at least this often.
constexpr int IntervalMs = 15 * 60 * 1000;

QString BesideNotes(const char* Suffix)
{
    const QFileInfo Notes(EventsFileName());
    return Notes.dir().filePath(Notes.completeBaseName() + QLatin1String(Suffix));
}

} // namespace

TNoteSyncKeeper::TNoteSyncKeeper(TSimpleCalendarEvents& Notes, QObject* Parent)
    : QObject(Parent),
      FSync(new TNoteSync(
          Notes, {EventsFileName(), BesideNotes(".sync.xml"), BesideNotes(".others.ics")}, this))
{
    FSync->OnStatusChanged = [this](TNoteSync*, const TSyncStatus& Status) {
        if (OnStatusChanged)
            OnStatusChanged(Status);
    };
    FSync->OnOthersChanged = [this](TNoteSync*) {
        if (OnOthersChanged)
            OnOthersChanged();
    };
    FAfterChange.setSingleShot(true);
    FAfterChange.setInterval(AfterChangeMs);
    connect(&FAfterChange, &QTimer::timeout, this, &TNoteSyncKeeper::SyncNow);
    FInterval.setInterval(IntervalMs);
    connect(&FInterval, &QTimer::timeout, this, &TNoteSyncKeeper::SyncNow);
    FInterval.start();
    FollowNetwork();
}

TNoteSyncKeeper::~TNoteSyncKeeper() = default;

void TNoteSyncKeeper::FollowNetwork()
{
    // Where the system says when the network comes and goes; elsewhere the interval
    // alone brings what waited.
    if (!QNetworkInformation::loadDefaultBackend())
        return;
    connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability Reachability) {
                if (Reachability == QNetworkInformation::Reachability::Online)
                    SyncNow();
            });
}

void TNoteSyncKeeper::SetAccount(const QString& Url, const QString& User)
{
    // The keyring may first ask the user to unlock it: no sync runs meanwhile with a
    // password that is about to come. Its answers come in the order asked.
    ReadSyncPassword(Url, User, this, [this, Url, User](const QString& Password, TSecretPlace) {
        const TSyncAccount Account{QUrl(Url), User, Password};
        if (Account == FAccount)
            return;
        FAccount = Account;
        FSync->SetAccount(FAccount);
        SyncNow();
    });
}

void TNoteSyncKeeper::NotesChanged()
{
    // The sync's own changes to the notes are no reason for another sync.
    if (!FSync->Syncing())
        FAfterChange.start();
}

void TNoteSyncKeeper::SyncNow()
{
    FAfterChange.stop();
    FSync->Sync();
}

const TSyncStatus& TNoteSyncKeeper::Status() const
{
    return FSync->Status();
}

QString TNoteSyncKeeper::OthersFile() const
{
    return FSync->Files().Others;
}
