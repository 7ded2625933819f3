/*
 * Drafts are saved as XML whose root Draft element holds the date in year, month and day
 * attributes and the two texts in Stored and Typed elements, written whole through
 * TAtomicFileSave. Read parses such a file back and checks each part, so that a damaged draft
 * throws rather than giving a wrong note. Every draft name starts with a prefix built from the
 * notes file's base name. Abandoned lists the files with that prefix and keeps the unowned old
 * draft and those whose owner is gone.
 */
#include "core/NoteDraft.h"

#include "core/XMLFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <pugixml.hpp>
#include <signal.h>
#include <sstream>
#include <sys/types.h>

namespace {

// Drafts are told in the log only.
const QString ReadFailure = QStringLiteral("Cannot read the note draft \"%1\": %2");

// Only CRLF pairs become LF, so a Windows-style text reads back with the LF breaks the draft
// promises.
QString WithLineFeeds(QString Text)
{
    return Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Never returns, so callers use it as a throw and need no value after it.
[[noreturn]] void Fault(const QString& FileName, pugi::xml_node Node, const QString& Reason)
{
    ThrowXMLFileFault(FileName, ReadFailure, Node, Reason);
}

// from_chars must use up the whole value: "7" passes, while "7x" stops early and "" fails to
// parse, and either faults.
Word DatePart(const QString& FileName, pugi::xml_node Root, const char* Name)
{
    const pugi::xml_attribute Attribute = Root.attribute(Name);
    const char* Text = Attribute.value();
    const char* End = Text + std::strlen(Text);
    Word Value = 0;
    const auto [Stop, Error] = std::from_chars(Text, End, Value);
    if (!Attribute || Error != std::errc() || Stop != End)
        Fault(FileName, Root, QStringLiteral("no valid \"%1\" attribute").arg(QLatin1String(Name)));
    return Value;
}

QString TextOf(const QString& FileName, pugi::xml_node Root, const char* Name)
{
    const pugi::xml_node Element = Root.child(Name);
    if (!Element)
        Fault(FileName, Root, QStringLiteral("no %1 element").arg(QLatin1String(Name)));
    // Any child that is not plain text or CDATA faults at that child, so the reported position
    // points at the markup itself.
    for (pugi::xml_node Content = Element.first_child(); Content; Content = Content.next_sibling())
        if (Content.type() != pugi::node_pcdata && Content.type() != pugi::node_cdata)
            Fault(FileName, Content,
                  QStringLiteral("the %1 text holds markup").arg(QLatin1String(Name)));
    return QString::fromUtf8(Element.text().get());
}

// The host name as a part of a file name: a name without a slash, never empty.
QString HostName()
{
    QString Name = QSysInfo::machineHostName();
    Name.replace(u'/', u'_');
    return Name.isEmpty() ? QStringLiteral("localhost") : Name;
}

// "<folder>/ZorvellEvents.draft." for "<folder>/ZorvellEvents.xml".
QString DraftPrefix(const QString& NotesFileName)
{
    const QFileInfo Notes(NotesFileName);
    return Notes.dir().filePath(Notes.completeBaseName() + QStringLiteral(".draft."));
}

// Whether a process with this id runs here; one that runs under another user counts too.
bool ProcessRuns(qint64 Id)
{
    // Signal 0 only tests the id, and EPERM means the process exists but belongs to someone else.
    // The range test keeps the cast to pid_t from wrapping.
    return Id > 0 && Id <= std::numeric_limits<pid_t>::max() &&
           (kill(pid_t(Id), 0) == 0 || errno == EPERM);
}

// Whether the owner "<host>.<id>" of a draft is a process of this host that no longer
// runs, or this very process, which has not written a draft of its own yet when it looks.
// An owner of another host may run there; a name of another form is not a draft.
bool OwnerGone(const QString& Owner)
{
    // The last dot splits host from id, so "box.lan.4321" gives host "box.lan" and id 4321. A Dot
    // of 0 or -1 means an empty host or no dot, and either is rejected.
    const qsizetype Dot = Owner.lastIndexOf(u'.');
    bool Number = false;
    const qint64 Id = Owner.mid(Dot + 1).toLongLong(&Number);
    if (Dot <= 0 || !Number || Owner.left(Dot) != HostName())
        return false;
    return Id == QCoreApplication::applicationPid() || !ProcessRuns(Id);
}

} // namespace

TNoteDraftFile TNoteDraftFile::Beside(const QString& NotesFileName)
{
    return TNoteDraftFile(DraftPrefix(NotesFileName) + QStringLiteral("xml"), NotesFileName);
}

TNoteDraftFile TNoteDraftFile::OfThisCopy(const QString& NotesFileName)
{
    return TNoteDraftFile(DraftPrefix(NotesFileName) + HostName() + u'.' +
                              QString::number(QCoreApplication::applicationPid()) +
                              QStringLiteral(".xml"),
                          NotesFileName);
}

std::vector<TNoteDraftFile> TNoteDraftFile::Abandoned(const QString& NotesFileName)
{
    const QDir Folder = QFileInfo(NotesFileName).dir();
    const QString Prefix = QFileInfo(DraftPrefix(NotesFileName)).fileName();
    std::vector<TNoteDraftFile> Drafts;
    const QString Extension = QStringLiteral(".xml");
    // "*xml" rather than "*.xml", so the old name whose rest is just "xml" matches too. Hidden
    // files are listed because a hidden notes file gives hidden draft names.
    for (const QString& Name : Folder.entryList({Prefix + QStringLiteral("*xml")},
                                                QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString Rest = Name.mid(Prefix.size());
        // With the prefix "ZorvellEvents.draft.", the name "ZorvellEvents.draft.box.4321.xml"
        // leaves "box.4321.xml", which is chopped to the owner "box.4321".
        const bool OldDraft = Rest == QStringLiteral("xml");
        if (OldDraft || (Rest.endsWith(Extension) && OwnerGone(Rest.chopped(Extension.size()))))
            Drafts.emplace_back(Folder.filePath(Name), NotesFileName);
    }
    return Drafts;
}

void TNoteDraftFile::Write(const TNoteDraft& Draft) const
{
    pugi::xml_document Document;
    Document.append_child(pugi::node_declaration).append_attribute("version") = "1.0";
    pugi::xml_node Root = Document.append_child("Draft");
    Root.append_attribute("year") = Draft.Year;
    Root.append_attribute("month") = Draft.Month;
    Root.append_attribute("day") = Draft.Day;
    Root.append_child("Stored").text().set(WithLineFeeds(Draft.Stored).toUtf8().constData());
    Root.append_child("Typed").text().set(WithLineFeeds(Draft.Typed).toUtf8().constData());
    std::ostringstream Text;
    // The whole document is built in memory first and handed over in one Write, so a failed save
    // leaves the earlier draft in place.
    Document.save(Text, "  ", pugi::format_indent, pugi::encoding_utf8);
    TAtomicFileSave File(FFileName, FNotesFileName);
    File.Write(Text.view());
    File.Commit(QStringLiteral("Cannot save the note draft \"%1\": %2"));
}

std::optional<TNoteDraft> TNoteDraftFile::Read() const
{
    // EFileError becomes std::runtime_error with the parser's detail in parentheses, or what()
    // alone when the detail is empty.
    try {
        return ReadFile();
    } catch (const EFileError& Error) {
        // A draft is told in the log only, where the parser's own words belong.
        const QString Detail = Error.Detail();
        throw std::runtime_error(Detail.isEmpty()
                                     ? std::string(Error.what())
                                     : Error.what() + (" (" + Detail + ')').toStdString());
    }
}

std::optional<TNoteDraft> TNoteDraftFile::ReadFile() const
{
    // A missing draft is the ordinary case and gives nothing rather than an error.
    if (!QFileInfo::exists(FFileName))
        return std::nullopt;
    pugi::xml_document Document;
    // Whitespace inside the texts is the user's; the parse keeps it.
    LoadXMLFile(Document, FFileName, ReadFailure,
                pugi::parse_default | pugi::parse_ws_pcdata_single, 8);
    const pugi::xml_node Root = Document.document_element();
    if (!Root || std::strcmp(Root.name(), "Draft") != 0)
        Fault(FFileName, Root, QStringLiteral("the root element is not Draft"));
    TNoteDraft Draft;
    Draft.Year = DatePart(FFileName, Root, "year");
    Draft.Month = DatePart(FFileName, Root, "month");
    Draft.Day = DatePart(FFileName, Root, "day");
    // EncodeDate serves only as a check here: a day 31 in a 30-day month makes it throw, and that
    // becomes a fault at the root.
    try {
        EncodeDate(Draft.Year, Draft.Month, Draft.Day);
    } catch (const std::runtime_error&) {
        Fault(FFileName, Root, QStringLiteral("the date does not exist"));
    }
    Draft.Stored = TextOf(FFileName, Root, "Stored");
    Draft.Typed = TextOf(FFileName, Root, "Typed");
    return Draft;
}

void TNoteDraftFile::Remove() const
{
    QFile::remove(FFileName);
}

QString TNoteDraftFile::SetAside() const
{
    const QString Bad = FFileName + QStringLiteral(".bad");
    // QFile::rename does not replace an existing file, so an older .bad goes first. The name is
    // returned even when the rename fails.
    QFile::remove(Bad);
    if (QFile::rename(FFileName, Bad))
        SyncFolderOf(Bad);
    return Bad;
}
