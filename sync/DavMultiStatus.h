#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// One <response> of a WebDAV multistatus, with the properties the sync reads. Only
// properties the server gave (status 200) are filled.
struct TDavResponse
{
    // As the server wrote it, percent-encoded.
    QString Href;
    // The response's own status (a removal in a sync-collection report is 404); 200 when
    // it gave properties instead.
    int Status = 200;
    QString ETag;
    QByteArray CalendarData;
    QString DisplayName;
    bool IsCalendar = false;
    bool IsCollection = false;
    // The first href inside current-user-principal and calendar-home-set.
    QString Principal;
    QString CalendarHome;
};

struct TDavMultiStatus
{
    std::vector<TDavResponse> Responses;
    QString SyncToken;
    // The body was no multistatus that could be read.
    bool Broken = false;
};

TDavMultiStatus ParseMultiStatus(const QByteArray& Xml);
