#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <vector>

// The CalDAV account the notes sync with. Url is a calendar collection, or a server or
// principal URL from which the calendars are found. Password stays in memory only.
struct TSyncAccount
{
    QUrl Url;
    QString User;
    QString Password;

    bool operator==(const TSyncAccount&) const = default;
};

// A calendar of an account, as the server names it.
struct TFoundCalendar
{
    QUrl Url;
    QString Name;

    bool operator==(const TFoundCalendar&) const = default;
};

// Where the sync's files lie.
struct TSyncFiles
{
    QString Notes;
    // What the sync knows between runs.
    QString State;
    // The collection's events the notes do not own, as one iCalendar file.
    QString Others;
};

// Where the sync stands, as the engine reports it through its OnStatusChanged event.
struct TSyncStatus
{
    enum class TKind
    {
        // No sync has run yet in this session.
        Idle,
        Syncing,
        Ok,
        Failed,
        // The server refused the user name and password, or none was given.
        NeedsPassword,
    };

    TKind Kind = TKind::Idle;
    // When a sync last finished without a fault; invalid before the first one.
    QDateTime LastSuccess;
    // The last outcome as one translated sentence that says what to do, e.g. "The server
    // cannot be reached; the notes will be sent when it can." Empty while Idle.
    QString Outcome;
};
