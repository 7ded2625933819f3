#pragma once

#include "sync/SyncAccount.h"

#include <QtPlugin>
#include <functional>
#include <memory>

class TSimpleCalendarEvents;

// The notes kept in sync in the background: at once when the account is set or changes,
// a moment after each change of the notes, at an interval, and when the network comes
// back.
class TNoteSyncService
{
public:
    virtual ~TNoteSyncService() = default;

    virtual void SetAccount(const TSyncAccount& Account) = 0;
    virtual void NotesChanged() = 0;
    virtual void SyncNow() = 0;
    virtual const TSyncStatus& Status() const = 0;

    std::function<void(const TSyncStatus& Status)> OnStatusChanged;
    // TSyncFiles::Others was written anew.
    std::function<void()> OnOthersChanged;
};

// Finds the calendars of an account from the URL a user knows: the server's, the
// principal's or a calendar's own; and makes a calendar for the notes there.
class TCalendarFinder
{
public:
    virtual ~TCalendarFinder() = default;

    // Calls OnFound or OnFailed once.
    virtual void Find() = 0;
    // Makes a calendar named Name in the calendar home that Find found, then calls
    // OnCreated or OnFailed once.
    virtual void Create(const QString& Name) = 0;

    std::function<void(const std::vector<TFoundCalendar>& Calendars)> OnFound;
    std::function<void(const TFoundCalendar& Calendar)> OnCreated;
    std::function<void(const QString& Message)> OnFailed;
};

// The sync is a module of its own, loaded once an account is set, so that the network
// libraries never load at a start without one, nor before the calendar shows. Only this
// interface crosses between the program and the module.
class TNoteSyncModule
{
public:
    virtual ~TNoteSyncModule() = default;

    virtual std::unique_ptr<TNoteSyncService> MakeService(TSimpleCalendarEvents& Notes,
                                                          const TSyncFiles& Files) = 0;
    virtual std::unique_ptr<TCalendarFinder> MakeFinder(const TSyncAccount& Account) = 0;
};

// Changed with every change of the interface above, so that a module of another version
// is refused instead of called wrongly.
#define ZORVELL_NOTE_SYNC_MODULE_IID "io.github.zorvell.Zorvell.NoteSyncModule/1"
Q_DECLARE_INTERFACE(TNoteSyncModule, ZORVELL_NOTE_SYNC_MODULE_IID)
