#include "core/SimpleCalEvents.h"

#include "core/TolvaneGenUtils.h"
#include "core/XMLFiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <charconv>
#include <cstring>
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

// The day a "value" text names when it is written the way lookups ask for it: decimal
// digits without a leading zero, 1 to 31. Any other text gives 0.
std::size_t IndexedDay(const char* Text)
{
    if (Text[0] < '1' || Text[0] > '9')
        return 0;
    std::size_t Day = static_cast<std::size_t>(Text[0] - '0');
    if (Text[1] == 0)
        return Day;
    if (Text[1] < '0' || Text[1] > '9' || Text[2] != 0)
        return 0;
    Day = Day * 10 + static_cast<std::size_t>(Text[1] - '0');
    return Day <= 31 ? Day : 0;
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
    }

private:
    TAtomicFileSave& FFile;
    std::string FChunk;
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
    return Locate(Year, Month, Day, false);
}

QString TSimpleCalendarEvents::GetEventText(Word Year, Word Month, Word Day) const
{
    if (!Locate(Year, Month, Day, false))
        return {};
    return StoredText(FCache.DayNode, FFileName).replace(u'\n', QStringLiteral("\r\n"));
}

bool TSimpleCalendarEvents::SetEventText(Word Year, Word Month, Word Day, const QString& Text)
{
    const QString Note = NoteStoredForm(Text);
    // After a failed save the file lags behind the tree, so asking again for what the tree
    // already holds saves it: a retry of the same note must reach the disk.
    if (FDocument && TrimmedLength(Note) == 0) {
        if (Locate(Year, Month, Day, false))
            RemoveLocatedDay();
        else if (!FUnsaved)
            return false;
    } else {
        if (!Locate(Year, Month, Day, true))
            return false;
        // Compared as the store would hold it: a note this store did not write (read from
        // the file) may carry characters the stored form drops, and those alone are no change.
        if (NoteStoredForm(StoredText(FCache.DayNode, FFileName)) != Note)
            SetStoredText(FCache.DayNode, Note);
        else if (!FUnsaved)
            return false;
    }
    SaveChange();
    return true;
}

void TSimpleCalendarEvents::SaveUnsaved()
{
    if (FUnsaved)
        SaveChange();
}

void TSimpleCalendarEvents::ForEachEvent(
    const std::function<void(Word Year, Word Month, Word Day, const QString& Text)>& Visit) const
{
    if (IsDocumentEmpty())
        return;
    const auto Children = [](pugi::xml_node Parent, const char* Name) {
        return Parent.children(Name);
    };
    for (const pugi::xml_node YearNode : Children(FDocument->document_element(), YearName)) {
        const long long Year = ValueNumber(YearNode.attribute(ValueName).value());
        for (const pugi::xml_node MonthNode : Children(YearNode, MonthName)) {
            const long long Month = ValueNumber(MonthNode.attribute(ValueName).value());
            for (const pugi::xml_node DayNode : Children(MonthNode, DayName)) {
                const long long Day = ValueNumber(DayNode.attribute(ValueName).value());
                if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 ||
                    Day > DaysInMonth(Word(Year), Word(Month)))
                    continue;
                // Only the element a lookup finds: the first of its year, month and day.
                if (!Locate(Word(Year), Word(Month), Word(Day), false) || FCache.DayNode != DayNode)
                    continue;
                Visit(Word(Year), Word(Month), Word(Day), StoredText(DayNode, FFileName));
            }
        }
    }
}

void TSimpleCalendarEvents::EndUpdate()
{
    if (FUpdateCount == 0 || --FUpdateCount > 0 || !FSavePending)
        return;
    FSavePending = false;
    SaveChange();
}

void TSimpleCalendarEvents::DeleteEventsBefore(Word Year, Word Month, Word Day)
{
    if (!FDocument)
        return;
    const pugi::xml_node Root = FDocument->document_element();
    if (!Root || !PurgeNode(Root, Year, Month, Day))
        return;
    FCache = {};
    SaveChange();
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
    pugi::xml_node Root = FDocument->document_element();
    pugi::xml_attribute Attribute = Root.attribute(Name);
    if (!Attribute)
        Attribute = Root.append_attribute(Name);
    Attribute.set_value(Value.toUtf8().constData());
    SaveChange();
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

void TSimpleCalendarEvents::OpenDocument()
{
    if (!FDocument)
        FDocument = std::make_unique<pugi::xml_document>();
    FCache = {};
    FDocument->reset();
    FDocumentActive = false;
    FUnsaved = false;
    FSavePending = false;
    if (!FHasFileName)
        return;
    if (QFileInfo::exists(FFileName))
        LoadXMLFile(
            *FDocument, FFileName,
            QCoreApplication::translate("TSimpleCalendarEvents", "Cannot read the notes file"),
            ParseOptions, MaxDepth);
    if (!FDocument->document_element()) {
        FDocument->append_child(pugi::node_declaration).append_attribute("version") = "1.0";
        FDocument->append_child(RootName);
    }
    FDocumentActive = true;
}

void TSimpleCalendarEvents::ReleaseDocument()
{
    FCache = {};
    FDocument.reset();
    FDocumentActive = false;
    FUnsaved = false;
    FSavePending = false;
}

bool TSimpleCalendarEvents::IsDocumentEmpty() const
{
    return !FDocument || !FDocumentActive || !FDocument->first_child();
}

bool TSimpleCalendarEvents::Locate(Word Year, Word Month, Word Day, bool Create) const
{
    if (IsDocumentEmpty())
        return false;
    if (Year != FCache.Year || (!FCache.YearNode && Create)) {
        FCache = {};
        FCache.Year = Year;
        FCache.YearNode = FindChild(FDocument->document_element(), YearName, Year, Create);
    }
    if (Month != FCache.Month || (!FCache.MonthNode && Create)) {
        FCache.Month = Month;
        FCache.Day = 0;
        FCache.DayNode = {};
        FCache.MonthNode = FindChild(FCache.YearNode, MonthName, Month, Create);
        FCache.IndexDaysOfMonth();
    }
    if (Day != FCache.Day || (!FCache.DayNode && Create)) {
        FCache.Day = Day;
        FCache.DayNode = FCache.FindDay(Day, Create);
    }
    return static_cast<bool>(FCache.DayNode);
}

void TSimpleCalendarEvents::TLookupCache::IndexDaysOfMonth()
{
    DaysOfMonth = {};
    for (pugi::xml_node Child = MonthNode.first_child(); Child; Child = Child.next_sibling()) {
        if (Child.type() != pugi::node_element || std::strcmp(Child.name(), DayName) != 0)
            continue;
        const std::size_t Value = IndexedDay(Child.attribute(ValueName).value());
        if (Value != 0 && !DaysOfMonth[Value])
            DaysOfMonth[Value] = Child;
    }
}

pugi::xml_node TSimpleCalendarEvents::TLookupCache::FindDay(Word Value, bool Create)
{
    if (!MonthNode || Value < 1 || Value >= DaysOfMonth.size())
        return FindChild(MonthNode, DayName, Value, Create);
    pugi::xml_node& Found = DaysOfMonth[Value];
    if (!Found && Create)
        Found = AddValueChild(MonthNode, DayName, ValueText(Value).Digits);
    return Found;
}

// Removes the Day element the cache points at, then its Month and Year when they are
// left empty. The cache forgets every level it no longer holds, so a second element
// with the same value is found by the next lookup.
void TSimpleCalendarEvents::RemoveLocatedDay()
{
    TLookupCache& Cache = FCache;
    Cache.MonthNode.remove_child(Cache.DayNode);
    Cache.Day = 0;
    Cache.DayNode = {};
    if (Cache.MonthNode.first_child()) {
        Cache.IndexDaysOfMonth();
        return;
    }
    Cache.YearNode.remove_child(Cache.MonthNode);
    Cache.Month = 0;
    Cache.MonthNode = {};
    Cache.IndexDaysOfMonth();
    if (Cache.YearNode.first_child())
        return;
    FDocument->document_element().remove_child(Cache.YearNode);
    Cache = {};
}

// The change stays in memory when the save fails; OnChange still runs so that the
// calendar shows what the store holds.
void TSimpleCalendarEvents::SaveChange()
{
    if (FUpdateCount > 0) {
        FSavePending = true;
        return;
    }
    try {
        SaveDocument();
    } catch (...) {
        FUnsaved = true;
        Changed();
        throw;
    }
    FUnsaved = false;
    Changed();
}

void TSimpleCalendarEvents::SaveDocument() const
{
    TAtomicFileSave File(FFileName);
    TCrLfFileWriter Writer(File);
    FDocument->save(Writer, "  ", SaveOptions, pugi::encoding_utf8);
    File.Commit(QCoreApplication::translate("TSimpleCalendarEvents", "Cannot save the notes file"));
}
