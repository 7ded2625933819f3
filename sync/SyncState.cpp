/*
 * Reads and writes the sync state as one XML document with pugixml, and holds the rule by which a
 * day's merge is redone after a sync that may not have finished. Read never throws: a missing,
 * unreadable or foreign file gives an empty state, and Day or Other elements it cannot use are
 * dropped. Write leaves out a Local or Server text equal to Merged, and Read puts Merged back in
 * its place, so a settled day is stored once and still reads back whole. The document is built in
 * memory and then handed whole to TAtomicFileSave.
 */
#include "sync/SyncState.h"

#include "core/SimpleCalDates.h"
#include "core/XMLFiles.h"

#include <QFileInfo>
#include <cstring>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace {

const char* const RootName = "ZorvellSync";

QString Text(pugi::xml_node Node, const char* Name)
{
    return QString::fromUtf8(Node.child(Name).text().get());
}

QString Attribute(pugi::xml_node Node, const char* Name)
{
    return QString::fromUtf8(Node.attribute(Name).value());
}

void SetText(pugi::xml_node Node, const char* Name, const QString& Value)
{
    Node.append_child(Name).text().set(Value.toUtf8().constData());
}

void SetAttribute(pugi::xml_node Node, const char* Name, const QString& Value)
{
    Node.append_attribute(Name) = Value.toUtf8().constData();
}

// The day counts only if EncodeDate accepts it; its std::runtime_error marks an impossible date,
// and such an element is skipped rather than failing the whole read.
std::optional<TNoteDay> DayOf(pugi::xml_node Node)
{
    const TNoteDay Day{Word(Node.attribute("year").as_uint()),
                       Word(Node.attribute("month").as_uint()),
                       Word(Node.attribute("day").as_uint())};
    try {
        EncodeDate(Day.Year, Day.Month, Day.Day);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return Day;
}

} // namespace

TSyncedDay TSyncedDay::Settled(QString Href, QString ETag, const QString& Text)
{
    return {std::move(Href), std::move(ETag), Text, Text, Text};
}

// Worked case: Local "a", Server "b", Merged "ab". If LocalNow is "a" and ServerNow is "b", Ours
// and Theirs both become "ab" and so does Base, so nothing is taken in twice. If ServerNow is "c",
// Theirs is "c" and Base is "b", so the server's change from "b" to "c" is merged against Ours
// "ab".
TNoteMergeResult TSyncedDay::Resolve(const QString& LocalNow, const QString& ServerNow) const
{
    // A side still as it was when the merge was made has the merged text in effect.
    const QString& Ours = LocalNow == Local ? Merged : LocalNow;
    const QString& Theirs = ServerNow == Server ? Merged : ServerNow;
    // Another change on the server grew from the text merged in, not from the result.
    const QString& Base = Theirs == Merged ? Merged : Server;
    return MergeNote(Base, Ours, Theirs);
}

TSyncState TSyncState::Read(const QString& FileName)
{
    TSyncState State;
    if (!QFileInfo::exists(FileName))
        return State;
    pugi::xml_document Document;
    try {
        // parse_ws_pcdata_single keeps an element whose only text is whitespace, so a note made of
        // blanks reads back as written rather than as empty. A load failure gives the empty state.
        LoadXMLFile(Document, FileName, QStringLiteral("Cannot read the sync state"),
                    pugi::parse_default | pugi::parse_ws_pcdata_single, 8);
    } catch (const std::runtime_error&) {
        return State;
    }
    const pugi::xml_node Root = Document.document_element();
    // A root of another name is not a state file of this program and counts as none.
    if (std::strcmp(Root.name(), RootName) != 0)
        return State;
    State.Collection = Attribute(Root, "collection");
    State.EventId = Attribute(Root, "eventid");
    State.Token = Attribute(Root, "token");
    for (const pugi::xml_node Node : Root.children("Day"))
        if (const std::optional<TNoteDay> Day = DayOf(Node)) {
            const QString Merged = Text(Node, "Merged");
            const auto Side = [&](const char* Name) {
                // An absent side was left out by Write because it equalled Merged.
                return Node.child(Name) ? Text(Node, Name) : Merged;
            };
            // A day listed twice keeps the later element, since the map entry is overwritten.
            State.Days[*Day] = {Attribute(Node, "href"), Attribute(Node, "etag"), Side("Local"),
                                Side("Server"), Merged};
        }
    for (const pugi::xml_node Node : Root.children("Other"))
        if (const QString Href = Attribute(Node, "href"); !Href.isEmpty())
            State.Others[Href] = {Attribute(Node, "etag"), QByteArray(Node.text().get())};
    return State;
}

void TSyncState::Write(const QString& FileName, const QString& ModeOf) const
{
    pugi::xml_document Document;
    Document.append_child(pugi::node_declaration).append_attribute("version") = "1.0";
    pugi::xml_node Root = Document.append_child(RootName);
    SetAttribute(Root, "collection", Collection);
    SetAttribute(Root, "eventid", EventId);
    SetAttribute(Root, "token", Token);
    // Days and Others come out in map order, so the same state always yields the same file.
    for (const auto& [Day, Synced] : Days) {
        pugi::xml_node Node = Root.append_child("Day");
        Node.append_attribute("year") = Day.Year;
        Node.append_attribute("month") = Day.Month;
        Node.append_attribute("day") = Day.Day;
        SetAttribute(Node, "href", Synced.Href);
        SetAttribute(Node, "etag", Synced.ETag);
        // A settled day, as most are, holds its text once.
        SetText(Node, "Merged", Synced.Merged);
        if (Synced.Local != Synced.Merged)
            SetText(Node, "Local", Synced.Local);
        if (Synced.Server != Synced.Merged)
            SetText(Node, "Server", Synced.Server);
    }
    for (const auto& [Href, Other] : Others) {
        pugi::xml_node Node = Root.append_child("Other");
        SetAttribute(Node, "href", Href);
        SetAttribute(Node, "etag", Other.ETag);
        // The event's raw bytes become the element's text; Read takes them back as a QByteArray.
        Node.text().set(Other.Data.constData());
    }
    std::ostringstream Out;
    // Saving into memory first means nothing reaches the disk until the whole document exists.
    Document.save(Out, "  ", pugi::format_indent, pugi::encoding_utf8);
    TAtomicFileSave File(FileName, ModeOf);
    File.Write(Out.view());
    // Commit is what puts the new file in place; the text given names the action in the error it
    // throws.
    File.Commit(QStringLiteral("Cannot save the sync state"));
}
