#pragma once

#include "sync/NoteSyncModule.h"

#include <QObject>
#include <QTimer>

class TNoteSync;

// When the notes sync: at once for a new account, a moment after each change of the
// notes, every quarter of an hour, and when the network comes back.
class TNoteSyncSchedule : public QObject, public TNoteSyncService
{
public:
    TNoteSyncSchedule(TSimpleCalendarEvents& Notes, const TSyncFiles& Files);
    ~TNoteSyncSchedule() override;

    void SetAccount(const TSyncAccount& Account) override;
    void NotesChanged() override;
    void SyncNow() override;
    const TSyncStatus& Status() const override;

private:
    void FollowNetwork();

    TNoteSync* FSync;
    QTimer FAfterChange;
    QTimer FInterval;
};
