#include "sync/NoteSyncSchedule.h"

#include "sync/NoteSync.h"

#include <QNetworkInformation>

namespace {

// A save is sent this long after the last one, so that a burst of saves (an import, a
// merge with another writer) goes out once; short, since a save is no keystroke.
constexpr int AfterChangeMs = 100;
// Changes made elsewhere arrive at least this often.
constexpr int IntervalMs = 15 * 60 * 1000;

} // namespace

TNoteSyncSchedule::TNoteSyncSchedule(TSimpleCalendarEvents& Notes, const TSyncFiles& Files)
    : FSync(new TNoteSync(Notes, Files, this))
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
    connect(&FAfterChange, &QTimer::timeout, this, &TNoteSyncSchedule::SyncNow);
    FInterval.setInterval(IntervalMs);
    connect(&FInterval, &QTimer::timeout, this, &TNoteSyncSchedule::SyncNow);
    FInterval.start();
    FollowNetwork();
}

TNoteSyncSchedule::~TNoteSyncSchedule() = default;

void TNoteSyncSchedule::FollowNetwork()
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

void TNoteSyncSchedule::SetAccount(const TSyncAccount& Account)
{
    if (Account == FSync->Account())
        return;
    FSync->SetAccount(Account);
    SyncNow();
}

void TNoteSyncSchedule::NotesChanged()
{
    // The sync's own changes to the notes are no reason for another sync.
    if (!FSync->Syncing())
        FAfterChange.start();
}

void TNoteSyncSchedule::SyncNow()
{
    FAfterChange.stop();
    FSync->Sync();
}

const TSyncStatus& TNoteSyncSchedule::Status() const
{
    return FSync->Status();
}
