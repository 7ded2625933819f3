#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

// What an event of the collection is to the notes.
struct TServerEvent
{
    QString Uid;
    // The day of a single all-day event on one day, the only kind that can be a note.
    std::optional<QDate> Day;
    // Its text in the form the notes store keeps.
    QString Text;

    // The id of the notes UID "<yyyyMMdd>-<id>@zorvell" of its day; empty for any other.
    QString NoteId() const;
};

// Reads one calendar object resource; an unreadable one gives an empty Uid.
TServerEvent ReadServerEvent(const QByteArray& Data);
