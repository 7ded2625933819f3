#pragma once

#include "sync/NoteSyncModule.h"

#include <QObject>
#include <functional>
#include <memory>

// Keeps the notes in sync with the account of the settings, through the sync module it
// loads when made. Made only when an account is set, after the first map, so that
// neither the module nor the network libraries delay the start.
class TNoteSyncKeeper : public QObject
{
    Q_OBJECT

public:
    TNoteSyncKeeper(TSimpleCalendarEvents& Notes, QObject* Parent);
    ~TNoteSyncKeeper() override;

    // The URL and user of the settings. Their password is read from the keyring (or this
    // session's memory) first; then a change of any of the three syncs at once. Called
    // again for the same account after Preferences, whose OK may have changed the password.
    void SetAccount(const QString& Url, const QString& User);
    // The notes changed: a sync follows once the typing has paused.
    void NotesChanged();
    void SyncNow();
    const TSyncStatus& Status() const;
    // The collection's events the notes do not own, as a file for the read-only calendars;
    // there only while it holds some.
    QString OthersFile() const;

    std::function<void(const TSyncStatus& Status)> OnStatusChanged;
    std::function<void()> OnOthersChanged;

private:
    void TellUnavailable();

    TSyncFiles FFiles;
    // None when the module could not be loaded; FStatus then says why.
    std::unique_ptr<TNoteSyncService> FService;
    TSyncStatus FStatus;
};
