#pragma once

#include "sync/SyncAccount.h"
#include "sync/SyncPass.h"

#include <QObject>
#include <functional>
#include <memory>

class TSimpleCalendarEvents;

// Keeps the notes in sync with a CalDAV collection, one sync at a time. The notes of
// the collection are one all-day event per day; its other events stay on the server
// untouched and are kept, as the server has them, in Files.Others for the calendar to
// show beside the notes.
class TNoteSync : public QObject
{
    Q_OBJECT

public:
    TNoteSync(TSimpleCalendarEvents& Notes, TSyncFiles Files, QObject* Parent = nullptr);
    ~TNoteSync() override;

    const TSyncAccount& Account() const { return FAccount; }
    // Takes effect at the next sync.
    void SetAccount(const TSyncAccount& Value) { FAccount = Value; }
    const TSyncFiles& Files() const { return FFiles; }
    // Starts a sync; while one runs, another follows it.
    void Sync();
    bool Syncing() const { return FPass != nullptr; }
    const TSyncStatus& Status() const { return FStatus; }

    std::function<void(TNoteSync* Sender, const TSyncStatus& Status)> OnStatusChanged;
    // Files.Others was written anew.
    std::function<void(TNoteSync* Sender)> OnOthersChanged;

private:
    void SetStatus(TSyncStatus::TKind Kind, const QString& Outcome);
    void Done(TSyncStatus::TKind Kind, const QString& Message);

    TSimpleCalendarEvents& FNotes;
    TSyncFiles FFiles;
    TSyncAccount FAccount;
    TSyncStatus FStatus;
    std::unique_ptr<TSyncPass> FPass;
    bool FAgain = false;
};
