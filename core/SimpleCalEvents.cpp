#include "core/SimpleCalEvents.h"

#include "core/TolvaneGenUtils.h"
#include "core/XMLFiles.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <charconv>
#include <cstring>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace {

const char* const YearName = "Year";
const char* const MonthName = "Month";
const char* const DayName = "Day";
const char* const ValueName = "value";
const char* const RootName = "Events";

// Comments, declaration and the like of a loaded file survive a rewrite. Whitespace-only
// text stays out of the tree, so the indentation of a written file never comes back as
// content.
constexpr unsigned ParseOptions = pugi::parse_full;
// A loaded file keeps the declaration it has (or has none); a new document gets its own.
constexpr unsigned SaveOptions = pugi::format_indent | pugi::format_no_declaration;

struct TValueText
{
    char Digits[8];
};

TValueText ValueText(Word Value)
{
    TValueText Text{};
    std::to_chars(Text.Digits, Text.Digits + sizeof Text.Digits - 1, Value);
    return Text;
}

// Text that is not a decimal integer counts as 0; the purge passes over such values.
long long ValueNumber(const char* Text)
{
    long long Number = 0;
    const char* End = Text + std::strlen(Text);
    const auto [Stop, Error] = std::from_chars(Text, End, Number);
    return Error == std::errc() && Stop == End ? Number : 0;
}

long long PurgeLimit(const char* Name, Word Year, Word Month, Word Day)
{
    if (std::strcmp(Name, YearName) == 0)
        return Year;
    if (std::strcmp(Name, MonthName) == 0)
        return Month;
    if (std::strcmp(Name, DayName) == 0)
        return Day;
    return 0;
}

pugi::xml_node AddValueChild(pugi::xml_node Parent, const char* Name, const char* ValueText)
{
    pugi::xml_node Child = Parent.append_child(Name);
    Child.append_attribute(ValueName).set_value(ValueText);
    return Child;
}

pugi::xml_node FindChild(pugi::xml_node Parent, const char* Name, Word Value, bool Create)
{
    if (!Parent)
        return {};
    const TValueText Text = ValueText(Value);
    for (pugi::xml_node Child = Parent.first_child(); Child; Child = Child.next_sibling()) {
        if (Child.type() != pugi::node_element || std::strcmp(Child.name(), Name) != 0)
            continue;
        const pugi::xml_attribute Attribute = Child.attribute(ValueName);
        if (Attribute && std::strcmp(Attribute.value(), Text.Digits) == 0)
            return Child;
    }
    return Create ? AddValueChild(Parent, Name, Text.Digits) : pugi::xml_node();
}

// The value a "value" text names when it is written the way lookups ask for it: decimal
// digits without a leading zero. Any other text names none.
std::optional<Word> LookupValue(pugi::xml_node Node)
{
    const char* Text = Node.attribute(ValueName).value();
    const char* End = Text + std::strlen(Text);
    Word Value = 0;
    const auto [Stop, Error] = std::from_chars(Text, End, Value);
    if (Error != std::errc() || Stop != End || (Text[0] == '0' && End - Text > 1))
        return std::nullopt;
    return Value;
}

// The elements of that name a lookup can reach, each with its value: of several with the
// same value text, the first one.
template <typename TVisit>
void ForEachReachable(pugi::xml_node Parent, const char* Name, TVisit&& Visit)
{
    std::set<Word> Seen;
    for (pugi::xml_node Child = Parent.first_child(); Child; Child = Child.next_sibling()) {
        if (Child.type() != pugi::node_element || std::strcmp(Child.name(), Name) != 0)
            continue;
        if (const std::optional<Word> Value = LookupValue(Child);
            Value && Seen.insert(*Value).second)
            Visit(*Value, Child);
    }
}

// Every Day element a lookup can reach, in the order of the file.
template <typename TVisit> void ForEachReachableDay(pugi::xml_node Root, TVisit&& Visit)
{
    ForEachReachable(Root, YearName, [&](Word Year, pugi::xml_node YearNode) {
        ForEachReachable(YearNode, MonthName, [&](Word Month, pugi::xml_node MonthNode) {
            ForEachReachable(MonthNode, DayName, [&](Word Day, pugi::xml_node DayNode) {
                Visit(Year, Month, Day, DayNode);
            });
        });
    });
}

std::uint64_t DayKey(Word Year, Word Month, Word Day)
{
    return std::uint64_t(Year) << 32 | std::uint64_t(Month) << 16 | Day;
}

bool PurgeNode(pugi::xml_node Node, Word Year, Word Month, Word Day)
{
    bool Removed = false;
    pugi::xml_node Next;
    for (pugi::xml_node Child = Node.first_child(); Child; Child = Next) {
        Next = Child.next_sibling();
        const pugi::xml_attribute Attribute = Child.attribute(ValueName);
        if (!Attribute)
            continue;
        const long long Value = ValueNumber(Attribute.value());
        if (Value <= 0)
            continue;
        const long long Limit = PurgeLimit(Child.name(), Year, Month, Day);
        if (Value < Limit) {
            Node.remove_child(Child);
            Removed = true;
        } else if (Value == Limit && PurgeNode(Child, Year, Month, Day)) {
            Removed = true;
            if (!Child.first_child())
                Node.remove_child(Child);
        }
    }
    return Removed;
}

} // namespace

QString NoteStoredForm(const QString& Text)
{
    QString Result;
    Result.reserve(Text.size());
    for (qsizetype Index = 0; Index < Text.size(); ++Index) {
        const char16_t Code = Text[Index].unicode();
        if (Code == u'\r') {
            Result += u'\n';
            if (Index + 1 < Text.size() && Text[Index + 1] == u'\n')
                ++Index;
        } else if (Code >= u' ' || Code == u'\t' || Code == u'\n') {
            Result += QChar(Code);
        }
    }
    qsizetype Length = Result.size();
    while (Length > 0 && Result[Length - 1].unicode() <= u' ')
        --Length;
    Result.truncate(Length);
    return Result;
}

namespace {

// The note held by a Day element, with LF line breaks.
// Text and CDATA pieces side by side (as a file may hold them, or as a purge leaves them
// when it takes an element from between two) are one note, as they are once saved and read.
QString StoredText(pugi::xml_node DayNode, const QString& FileName)
{
    QByteArray Text;
    for (pugi::xml_node Content = DayNode.first_child(); Content;
         Content = Content.next_sibling()) {
        const pugi::xml_node_type Type = Content.type();
        if (Type != pugi::node_pcdata && Type != pugi::node_cdata)
            throw std::runtime_error(
                QCoreApplication::translate("TSimpleCalendarEvents",
                                            "The note of day %1 in \"%2\" is not plain text")
                    .arg(QString::fromUtf8(DayNode.attribute(ValueName).value()), FileName)
                    .toStdString());
        Text += Content.value();
    }
    return QString::fromUtf8(Text);
}

// The text of a Day element even where markup breaks it up, for comparing and merging.
QString PlainText(pugi::xml_node DayNode)
{
    struct TCollector : pugi::xml_tree_walker
    {
        QByteArray Text;
        bool for_each(pugi::xml_node& Node) override
        {
            if (Node.type() == pugi::node_pcdata || Node.type() == pugi::node_cdata)
                Text += Node.value();
            return true;
        }
    } Collector;
    DayNode.traverse(Collector);
    return QString::fromUtf8(Collector.Text);
}

// The notes a document holds where lookups find them, in their stored form.
TNotes NotesOf(const pugi::xml_document& Document)
{
    TNotes Notes;
    ForEachReachableDay(Document.document_element(),
                        [&](Word Year, Word Month, Word Day, pugi::xml_node DayNode) {
                            QString Text = NoteStoredForm(PlainText(DayNode));
                            if (!Text.isEmpty())
                                Notes.emplace(TNoteDay{Year, Month, Day}, std::move(Text));
                        });
    return Notes;
}

QString ReadFailure()
{
    return QCoreApplication::translate("TSimpleCalendarEvents",
                                       "Cannot read the notes file “%1”: %2.");
}

QString ConflictMessage(const std::vector<TNoteDay>& Days, const QString& FileName)
{
    QStringList Dates;
    for (const TNoteDay& Day : Days)
        Dates << QLocale().toString(QDate(Day.Year, Day.Month, Day.Day), QLocale::ShortFormat);
    return QCoreApplication::translate("TSimpleCalendarEvents",
                                       "The note of %1 was changed both here and in \"%2\": "
                                       "both texts are kept, the one typed here first.")
        .arg(Dates.join(QStringLiteral(", ")), FileName);
}

// The note becomes the Day's one text node, whatever pieces held the old one.
void SetStoredText(pugi::xml_node DayNode, const QString& Note)
{
    while (DayNode.first_child())
        DayNode.remove_child(DayNode.first_child());
    DayNode.append_child(pugi::node_pcdata).set_value(Note.toUtf8().constData());
}

bool SameTextIgnoringAsciiCase(const QString& Left, const QString& Right)
{
    if (Left.size() != Right.size())
        return false;
    auto Fold = [](char16_t Code) -> char16_t {
        return Code >= u'A' && Code <= u'Z' ? Code - u'A' + u'a' : Code;
    };
    for (qsizetype Index = 0; Index < Left.size(); ++Index)
        if (Fold(Left[Index].unicode()) != Fold(Right[Index].unicode()))
            return false;
    return true;
}

// Streams the document into the file with every line ended by CR LF, including the line
// breaks inside notes.
class TCrLfFileWriter : public pugi::xml_writer
{
public:
    explicit TCrLfFileWriter(TAtomicFileSave& File) : FFile(File) {}

    std::size_t Written() const { return FWritten; }

    void write(const void* Data, size_t Size) override
    {
        FChunk.clear();
        const char* Rest = static_cast<const char*>(Data);
        const char* End = Rest + Size;
        while (const char* LineFeed =
                   static_cast<const char*>(std::memchr(Rest, '\n', End - Rest))) {
            FChunk.append(Rest, LineFeed).append("\r\n");
            Rest = LineFeed + 1;
        }
        FChunk.append(Rest, End);
        FFile.Write(FChunk);
        FWritten += FChunk.size();
    }

private:
    TAtomicFileSave& FFile;
    std::string FChunk;
    std::size_t FWritten = 0;
};

// A change rewrites the file indented by depth and the purge walks it depth first, so a
// file nested without bound would be written out quadratically larger, or overflow the
// stack. Notes files are four levels deep; a file nested far deeper is refused.
constexpr int MaxDepth = 64;

} // namespace

TSimpleCalendarEvents::TSimpleCalendarEvents() = default;

TSimpleCalendarEvents::~TSimpleCalendarEvents() = default;

void TSimpleCalendarEvents::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    SaveUnsaved();
    FEnabled = Value;
    if (Value)
        OpenDocument();
    else
        ReleaseDocument();
    Changed();
}

void TSimpleCalendarEvents::SetFileName(const QString& Value)
{
    if (SameTextIgnoringAsciiCase(Value, FFileName))
        return;
    SaveUnsaved();
    FFileName = Value;
    FHasFileName = TrimmedLength(Value) > 0;
    OpenDocument();
    Changed();
}

bool TSimpleCalendarEvents::HasEvent(Word Year, Word Month, Word Day) const
{
    return static_cast<bool>(FindDay(Year, Month, Day));
}

QString TSimpleCalendarEvents::GetEventText(Word Year, Word Month, Word Day) const
{
    const pugi::xml_node DayNode = FindDay(Year, Month, Day);
    if (!DayNode)
        return {};
    return StoredText(DayNode, FFileName).replace(u'\n', QStringLiteral("\r\n"));
}

bool TSimpleCalendarEvents::SetEventText(Word Year, Word Month, Word Day, const QString& Text)
{
    const QString Note = NoteStoredForm(Text);
    // After a failed save the file lags behind the tree, so asking again for what the tree
    // already holds saves it: a retry of the same note must reach the disk.
    if (FDocument && TrimmedLength(Note) == 0) {
        if (const pugi::xml_node DayNode = FindDay(Year, Month, Day))
            RemoveDay(DayNode);
        else if (!FUnsaved)
            return false;
    } else {
        const pugi::xml_node DayNode = FindOrCreateDay(Year, Month, Day);
        if (!DayNode)
            return false;
        // Compared as the store would hold it: a note this store did not write (read from
        // the file) may carry characters the stored form drops, and those alone are no change.
        if (NoteStoredForm(StoredText(DayNode, FFileName)) != Note)
            SetStoredText(DayNode, Note);
        else if (!FUnsaved)
            return false;
    }
    SaveChange(true);
    return true;
}

bool TSimpleCalendarEvents::MergeEventText(Word Year, Word Month, Word Day, QString& Base,
                                           const QString& Text)
{
    const TNoteMergeResult Merged = MergeNote(NoteStoredForm(Base), NoteStoredForm(Text),
                                              NoteStoredForm(GetEventText(Year, Month, Day)));
    if (Merged.Conflict)
        Notice(ConflictMessage({{Year, Month, Day}}, FFileName));
    Base = Text;
    return SetEventText(Year, Month, Day, Merged.Text);
}

void TSimpleCalendarEvents::Refresh()
{
    if (IsDocumentEmpty() || FUpdateCount > 0)
        return;
    const TFolderLock Lock(FFileName);
    const TDiskState State = TakeInDiskChange();
    if (State == TDiskState::Known || State == TDiskState::Unreadable)
        return;
    if (State == TDiskState::Combined || FUnsaved) {
        try {
            WriteFile();
            FUnsaved = false;
        } catch (const std::exception& Error) {
            FUnsaved = true;
            Notice(QString::fromUtf8(Error.what()));
        }
    }
    Changed();
}

void TSimpleCalendarEvents::SaveUnsaved()
{
    if (FUnsaved)
        SaveChange(true);
}

void TSimpleCalendarEvents::ForEachEvent(
    const std::function<void(Word Year, Word Month, Word Day, const QString& Text)>& Visit) const
{
    if (IsDocumentEmpty())
        return;
    ForEachReachableDay(FDocument->document_element(),
                        [&](Word Year, Word Month, Word Day, pugi::xml_node DayNode) {
                            if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 ||
                                Day > DaysInMonth(Year, Month))
                                return;
                            Visit(Year, Month, Day, StoredText(DayNode, FFileName));
                        });
}

void TSimpleCalendarEvents::EndUpdate()
{
    if (FUpdateCount == 0 || --FUpdateCount > 0 || !FSavePending)
        return;
    FSavePending = false;
    SaveChange(true);
}

void TSimpleCalendarEvents::DeleteEventsBefore(Word Year, Word Month, Word Day)
{
    if (!FDocument)
        return;
    const pugi::xml_node Root = FDocument->document_element();
    if (!Root || !PurgeNode(Root, Year, Month, Day))
        return;
    IndexDays();
    SaveChange(false);
}

QString TSimpleCalendarEvents::FileAttribute(const char* Name) const
{
    if (IsDocumentEmpty())
        return {};
    return QString::fromUtf8(FDocument->document_element().attribute(Name).value());
}

void TSimpleCalendarEvents::SetFileAttribute(const char* Name, const QString& Value)
{
    if (IsDocumentEmpty() || FileAttribute(Name) == Value)
        return;
    // Set on the file as it is now: a merge with another writer's version carries the
    // notes across, not the root's attributes.
    Refresh();
    pugi::xml_node Root = FDocument->document_element();
    pugi::xml_attribute Attribute = Root.attribute(Name);
    if (!Attribute)
        Attribute = Root.append_attribute(Name);
    Attribute.set_value(Value.toUtf8().constData());
    SaveChange(true);
}

void TSimpleCalendarEvents::Assign(const TSimpleCalendarEvents* Source)
{
    if (!Source)
        return;
    FEnabled = Source->FEnabled;
    FFileName = Source->FFileName;
    FShowHints = Source->FShowHints;
    Changed();
}

void TSimpleCalendarEvents::Changed()
{
    if (OnChange)
        OnChange(this);
}

void TSimpleCalendarEvents::Notice(const QString& Message)
{
    if (OnNotice)
        OnNotice(this, Message);
}

void TSimpleCalendarEvents::OpenDocument()
{
    if (!FDocument)
        FDocument = std::make_unique<pugi::xml_document>();
    FDays.clear();
    FDocument->reset();
    FDocumentActive = false;
    FUnsaved = false;
    FSavePending = false;
    RememberFile({}, {});
    FFaultReported = false;
    if (!FHasFileName)
        return;
    // Taken before the read: a change during the read then shows at the next look.
    const TFileIdentity Identity = TFileIdentity::Of(FFileName);
    if (QFileInfo::exists(FFileName))
        LoadXMLFile(*FDocument, FFileName, ReadFailure(), ParseOptions, MaxDepth);
    if (!FDocument->document_element()) {
        FDocument->append_child(pugi::node_declaration).append_attribute("version") = "1.0";
        FDocument->append_child(RootName);
    }
    FDocumentActive = true;
    IndexDays();
    RememberFile(Identity, NotesOf(*FDocument));
}

void TSimpleCalendarEvents::ReleaseDocument()
{
    FDays.clear();
    FDocument.reset();
    FDocumentActive = false;
    FUnsaved = false;
    FSavePending = false;
    RememberFile({}, {});
}

bool TSimpleCalendarEvents::IsDocumentEmpty() const
{
    return !FDocument || !FDocumentActive || !FDocument->first_child();
}

pugi::xml_node TSimpleCalendarEvents::FindDay(Word Year, Word Month, Word Day) const
{
    if (IsDocumentEmpty())
        return {};
    const auto Found = FDays.find(DayKey(Year, Month, Day));
    return Found == FDays.end() ? pugi::xml_node() : Found->second;
}

pugi::xml_node TSimpleCalendarEvents::FindOrCreateDay(Word Year, Word Month, Word Day)
{
    if (IsDocumentEmpty())
        return {};
    if (const pugi::xml_node Found = FindDay(Year, Month, Day))
        return Found;
    const pugi::xml_node YearNode = FindChild(FDocument->document_element(), YearName, Year, true);
    const pugi::xml_node MonthNode = FindChild(YearNode, MonthName, Month, true);
    const pugi::xml_node DayNode = AddValueChild(MonthNode, DayName, ValueText(Day).Digits);
    FDays.emplace(DayKey(Year, Month, Day), DayNode);
    return DayNode;
}

// Another element with the same value may become the one lookups find: the index is
// made again.
void TSimpleCalendarEvents::RemoveDay(pugi::xml_node DayNode)
{
    pugi::xml_node MonthNode = DayNode.parent();
    pugi::xml_node YearNode = MonthNode.parent();
    MonthNode.remove_child(DayNode);
    if (!MonthNode.first_child()) {
        YearNode.remove_child(MonthNode);
        if (!YearNode.first_child())
            YearNode.parent().remove_child(YearNode);
    }
    IndexDays();
}

void TSimpleCalendarEvents::IndexDays()
{
    FDays.clear();
    if (!FDocument)
        return;
    ForEachReachableDay(FDocument->document_element(),
                        [this](Word Year, Word Month, Word Day, pugi::xml_node DayNode) {
                            FDays.emplace(DayKey(Year, Month, Day), DayNode);
                        });
}

// A file that is gone, or a folder in its place, holds no notes to take in: the next save
// puts the notes back, or says why it cannot. Losing the file is never read as the loss
// of every note.
TSimpleCalendarEvents::TDiskState TSimpleCalendarEvents::TakeInDiskChange()
{
    const TFileIdentity Found = TFileIdentity::Of(FFileName);
    if ((Found == FIdentity && !FIdentityUnsure) || !Found.RegularFile)
        return TDiskState::Known;
    auto Disk = std::make_unique<pugi::xml_document>();
    try {
        LoadXMLFile(*Disk, FFileName, ReadFailure(), ParseOptions, MaxDepth);
    } catch (const std::runtime_error& Error) {
        // A file caught in the middle of a write is looked at again once that write ends.
        if (!FFaultReported && TFileIdentity::Of(FFileName) == Found) {
            FFaultReported = true;
            Notice(QString::fromUtf8(Error.what()) + u'\n' +
                   QCoreApplication::translate("TSimpleCalendarEvents",
                                               "The notes are kept here and saved once the "
                                               "file can be read again."));
        }
        return TDiskState::Unreadable;
    }
    FFaultReported = false;
    return AdoptDocument(std::move(Disk), Found);
}

// The file's document takes the place of the tree, so that what another program put
// around the notes stays, and the days this side changed since the base are carried
// over.
TSimpleCalendarEvents::TDiskState
TSimpleCalendarEvents::AdoptDocument(std::unique_ptr<pugi::xml_document> Disk,
                                     const TFileIdentity& Identity)
{
    TNotes Theirs = NotesOf(*Disk);
    const TNotes Ours = NotesOf(*FDocument);
    // No note changed there (a copy of the file, or the file this store wrote, read again):
    // the tree stays as it is, with whatever else it holds.
    if (Theirs == FBase) {
        RememberFile(Identity, std::move(Theirs));
        return Ours == FBase ? TDiskState::Known : TDiskState::Combined;
    }
    const TNotesMerge Merge = MergeNotes(FBase, Ours, Theirs);
    FDocument = std::move(Disk);
    IndexDays();
    bool Differs = false;
    for (const auto& [Day, Text] : Merge.Result) {
        const auto Found = Theirs.find(Day);
        if (Found != Theirs.end() && Found->second == Text)
            continue;
        SetStoredText(FindOrCreateDay(Day.Year, Day.Month, Day.Day), Text);
        Differs = true;
    }
    for (const auto& Note : Theirs) {
        if (Merge.Result.count(Note.first))
            continue;
        RemoveDay(FindDay(Note.first.Year, Note.first.Month, Note.first.Day));
        Differs = true;
    }
    RememberFile(Identity, std::move(Theirs));
    if (!Merge.Conflicts.empty())
        Notice(ConflictMessage(Merge.Conflicts, FFileName));
    if (Differs)
        return TDiskState::Combined;
    return Merge.Result == Ours ? TDiskState::Known : TDiskState::TakenIn;
}

void TSimpleCalendarEvents::RememberFile(const TFileIdentity& Identity, TNotes Notes)
{
    FIdentity = Identity;
    FIdentityUnsure = Identity.ModifiedJustNow();
    FBase = std::move(Notes);
}

// The change stays in memory when the save fails; OnChange still runs so that the
// calendar shows what the store holds. While the file cannot be read, only a save the
// user asked for replaces it.
void TSimpleCalendarEvents::SaveChange(bool Explicit)
{
    if (FUpdateCount > 0) {
        FSavePending = true;
        return;
    }
    try {
        const TFolderLock Lock(FFileName);
        if (TakeInDiskChange() != TDiskState::Unreadable || Explicit)
            WriteFile();
    } catch (...) {
        FUnsaved = true;
        Changed();
        throw;
    }
    FUnsaved = false;
    Changed();
}

void TSimpleCalendarEvents::WriteFile()
{
    TAtomicFileSave File(FFileName);
    TCrLfFileWriter Writer(File);
    FDocument->save(Writer, "  ", SaveOptions, pugi::encoding_utf8);
    File.Commit(QCoreApplication::translate("TSimpleCalendarEvents",
                                            "Cannot save the notes file “%1”: %2."));
    // A writer that came right after this one shows in a size other than the one written;
    // an unknown identity then has the file read again at the next look.
    TFileIdentity Written = TFileIdentity::Of(FFileName);
    RememberFile(Written, NotesOf(*FDocument));
    FIdentityUnsure = FIdentityUnsure || Written.Size != std::int64_t(Writer.Written());
    FFaultReported = false;
}
