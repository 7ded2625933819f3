#pragma once

#include "sync/SyncAccount.h"

#include <QObject>
#include <QTimer>
#include <functional>

class TNoteSync;
class TSimpleCalendarEvents;

// Keeps the notes in sync with the account of the settings, in the background: once when
// made, a moment after each change of the notes, every quarter of an hour, and when the
// network comes back. Made only when an account is set, after the first map: the network
// code is loaded by then and never delays the start.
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
    void FollowNetwork();

    TNoteSync* FSync;
    TSyncAccount FAccount;
    QTimer FAfterChange;
    QTimer FInterval;
};
