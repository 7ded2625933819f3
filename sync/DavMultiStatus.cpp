/*
 * Reads a WebDAV multistatus body into a TDavMultiStatus with a QXmlStreamReader, by hand-written
 * descent. Parse walks the children of multistatus, Response each response, PropStat each
 * propstat, Properties its prop, and ResourceType and InnerHref the elements nested below that.
 * Each step reads its element through to the end tag, so the caller's next readNextStartElement
 * lands on the following sibling. Elements match on namespace URI and local name, so any prefix
 * the server uses works; elements not asked for are skipped whole.
 */
#include "sync/DavMultiStatus.h"

#include <QXmlStreamReader>

namespace {

const QString Dav = QStringLiteral("DAV:");
const QString CalDav = QStringLiteral("urn:ietf:params:xml:ns:caldav");

// "HTTP/1.1 404 Not Found" gives 404.
int StatusCode(const QString& Line)
{
    // SkipEmptyParts keeps doubled spaces from shifting the code; a line with fewer than two
    // parts, or a second part that is not a number, gives 0.
    const QStringList Parts = Line.split(u' ', Qt::SkipEmptyParts);
    return Parts.size() >= 2 ? Parts[1].toInt() : 0;
}

class TParser
{
public:
    explicit TParser(const QByteArray& Xml) : FReader(Xml) {}

    TDavMultiStatus Parse()
    {
        TDavMultiStatus Result;
        // The root must be DAV:multistatus; an empty body or any other root gives Broken with no
        // responses.
        if (!FReader.readNextStartElement() || !Is(Dav, u"multistatus")) {
            Result.Broken = true;
            return Result;
        }
        while (FReader.readNextStartElement()) {
            if (Is(Dav, u"response"))
                Result.Responses.push_back(Response());
            else if (Is(Dav, u"sync-token"))
                Result.SyncToken = FReader.readElementText().trimmed();
            else
                FReader.skipCurrentElement();
        }
        // An XML error part way through keeps the responses read before it, but still marks the
        // whole answer Broken.
        Result.Broken = FReader.hasError();
        return Result;
    }

private:
    bool Is(const QString& Namespace, QStringView Name) const
    {
        return FReader.namespaceUri() == Namespace && FReader.name() == Name;
    }

    TDavResponse Response()
    {
        TDavResponse Result;
        while (FReader.readNextStartElement()) {
            if (Is(Dav, u"href"))
                Result.Href = FReader.readElementText().trimmed();
            else if (Is(Dav, u"status"))
                Result.Status = StatusCode(FReader.readElementText());
            else if (Is(Dav, u"propstat"))
                PropStat(Result);
            else
                FReader.skipCurrentElement();
        }
        return Result;
    }

    // The properties count only when their status is 200; the status may come after them.
    void PropStat(TDavResponse& Into)
    {
        // The properties go into a copy, so a propstat whose status is not 2xx leaves Into as it
        // was; a 404 propstat for calendar-data, for example, leaves CalendarData empty.
        TDavResponse Found = Into;
        int Status = 0;
        while (FReader.readNextStartElement()) {
            if (Is(Dav, u"prop"))
                Properties(Found);
            else if (Is(Dav, u"status"))
                Status = StatusCode(FReader.readElementText());
            else
                FReader.skipCurrentElement();
        }
        // "HTTP/1.1 200 OK" gives 200, and 200 / 100 is 2, so the copy is kept; a missing status
        // stays 0 and its properties are dropped.
        if (Status / 100 == 2)
            Into = Found;
    }

    void Properties(TDavResponse& Into)
    {
        while (FReader.readNextStartElement()) {
            if (Is(Dav, u"getetag"))
                Into.ETag = FReader.readElementText().trimmed();
            else if (Is(CalDav, u"calendar-data"))
                Into.CalendarData = FReader.readElementText().toUtf8();
            else if (Is(Dav, u"displayname"))
                Into.DisplayName = FReader.readElementText().trimmed();
            else if (Is(Dav, u"current-user-principal"))
                Into.Principal = InnerHref();
            else if (Is(CalDav, u"calendar-home-set"))
                Into.CalendarHome = InnerHref();
            else if (Is(Dav, u"resourcetype"))
                ResourceType(Into);
            else
                FReader.skipCurrentElement();
        }
    }

    void ResourceType(TDavResponse& Into)
    {
        while (FReader.readNextStartElement()) {
            // OR-ed over all children, so a resourcetype listing both collection and calendar sets
            // both flags; each child is then skipped, since only its name counts.
            Into.IsCalendar = Into.IsCalendar || Is(CalDav, u"calendar");
            Into.IsCollection = Into.IsCollection || Is(Dav, u"collection");
            FReader.skipCurrentElement();
        }
    }

    QString InnerHref()
    {
        QString Href;
        while (FReader.readNextStartElement()) {
            // Only the first DAV:href is kept; any later one is skipped.
            if (Href.isEmpty() && Is(Dav, u"href"))
                Href = FReader.readElementText().trimmed();
            else
                FReader.skipCurrentElement();
        }
        return Href;
    }

    QXmlStreamReader FReader;
};

} // namespace

TDavMultiStatus ParseMultiStatus(const QByteArray& Xml)
{
    return TParser(Xml).Parse();
}
