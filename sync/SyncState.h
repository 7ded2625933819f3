#pragma once

#include "core/NoteMerge.h"

#include <QByteArray>
#include <QString>
#include <map>

// A day's note as the last sync left it on both sides. Normally Local, Server and Merged
// are one text, the base of the next merge. A sync that merged but may not have finished
// keeps the two sides it merged and the result, so that the next sync can tell what was
// already taken in and neither loses nor doubles a change.
struct TSyncedDay
{
    // Where the note's event lies on the server; empty before it was ever sent.
    QString Href;
    // The event's ETag when Server was read or written; empty when not known.
    QString ETag;
    QString Local;
    QString Server;
    QString Merged;

    bool operator==(const TSyncedDay&) const = default;

    // Settled on Text on both sides.
    static TSyncedDay Settled(QString Href, QString ETag, const QString& Text);
    bool IsSettled() const { return Local == Merged && Server == Merged; }
    // The day's note after a sync that finds the note Local here and Server on the
    // server: the three-way merge of the notes, with what was taken in already
    // counted once.
    TNoteMergeResult Resolve(const QString& LocalNow, const QString& ServerNow) const;
};

// An event of the collection that the notes do not own: kept as the server holds it.
struct TOtherEvent
{
    QString ETag;
    QByteArray Data;

    bool operator==(const TOtherEvent&) const = default;
};

// What the sync knows of a collection between runs, in a file of its own beside the
// notes file, written whole or not at all.
struct TSyncState
{
    // The collection it belongs to; a state of another one counts as none.
    QString Collection;
    // What the UIDs of the notes' events hold besides the day.
    QString EventId;
    // The collection's sync token after the last complete sync; empty: list it whole.
    QString Token;
    std::map<TNoteDay, TSyncedDay> Days;
    // By href.
    std::map<QString, TOtherEvent> Others;

    bool operator==(const TSyncState&) const = default;

    // A missing file, or one that cannot be read, is an empty state: the next sync
    // compares both sides afresh, which loses nothing. Elements that cannot be read
    // are left out.
    static TSyncState Read(const QString& FileName);
    // Takes the permissions of ModeOf, the notes file, since it holds the notes too.
    // Throws std::runtime_error naming the file when the disk refuses it.
    void Write(const QString& FileName, const QString& ModeOf) const;
};
