#include "core/XMLRegFile.h"

#include "core/XMLFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <stdexcept>

std::function<void(const std::string& Message)> TXMLRegistryFile::ReportSaveError =
    [](const std::string& Message) { std::fprintf(stderr, "%s\n", Message.c_str()); };

namespace {

// Everything a loaded file holds is kept, whitespace between elements included,
// so that a file read and saved again keeps its layout.
constexpr unsigned ParseOptions = pugi::parse_full | pugi::parse_ws_pcdata;

bool IsNameStart(unsigned char Char)
{
    return (Char >= 'A' && Char <= 'Z') || (Char >= 'a' && Char <= 'z') || Char == '_' ||
           Char == ':' || Char >= 0x80;
}

bool IsNameChar(unsigned char Char)
{
    return IsNameStart(Char) || (Char >= '0' && Char <= '9') || Char == '-' || Char == '.';
}

// Element names that XML can carry; anything else would make a file that
// cannot be read back.
bool IsValidElementName(const std::string& Name)
{
    if (Name.empty() || !IsNameStart(Name.front()))
        return false;
    for (unsigned char Char : Name)
        if (!IsNameChar(Char))
            return false;
    return true;
}

void RequireValidElementName(const std::string& Name)
{
    if (!IsValidElementName(Name))
        throw std::runtime_error("\"" + Name + "\" is not a valid name for a settings element");
}

// The first child element of that exact name; text, comments and processing
// instructions of the same name are passed over.
pugi::xml_node FirstChildElement(pugi::xml_node Parent, const std::string& Name)
{
    for (pugi::xml_node Child : Parent.children())
        if (Child.type() == pugi::node_element && Name == Child.name())
            return Child;
    return {};
}

bool HoldsOnlyText(pugi::xml_node Element)
{
    for (pugi::xml_node Child : Element.children())
        if (Child.type() != pugi::node_pcdata && Child.type() != pugi::node_cdata)
            return false;
    return true;
}

QString ReadFailure()
{
    return QCoreApplication::translate("TXMLRegistryFile",
                                       "Cannot read the settings file “%1”: %2.");
}

// A value holding markup is a fault of the file, told like one that does not parse.
void RequireTextElement(pugi::xml_node Element, const QString& FileName)
{
    if (!HoldsOnlyText(Element))
        ThrowXMLFileFault(FileName, ReadFailure(), Element,
                          QStringLiteral("The settings element \"%1\" holds more than text")
                              .arg(QString::fromUtf8(Element.name())));
}

int Depth(pugi::xml_node Element)
{
    int Result = 0;
    for (pugi::xml_node Node = Element; Node.type() == pugi::node_element; Node = Node.parent())
        ++Result;
    return Result;
}

std::vector<std::string> SplitKeyPath(const std::string& Key)
{
    std::vector<std::string> Names;
    if (Key.empty())
        return Names;
    std::string::size_type Start = 0;
    for (;;) {
        const auto Separator = Key.find('\\', Start);
        Names.push_back(Key.substr(Start, Separator - Start));
        if (Separator == std::string::npos)
            return Names;
        Start = Separator + 1;
    }
}

// Every LF becomes CR LF; a CR already in front of an LF (a value that holds
// CR LF) is not doubled.
std::string WithCrLf(const std::string& Text)
{
    std::string Result;
    Result.reserve(Text.size() + Text.size() / 16);
    for (std::string::size_type I = 0; I < Text.size(); ++I) {
        if (Text[I] == '\n' && (I == 0 || Text[I - 1] != '\r'))
            Result += '\r';
        Result += Text[I];
    }
    return Result;
}

// The file's line breaks are CR LF. A CR that is part of a value is written as
// a character reference, since a parser would turn a raw one into a line break.
std::string FileText(const std::string& Serialized)
{
    std::string Result;
    Result.reserve(Serialized.size() + Serialized.size() / 16);
    for (char Char : Serialized) {
        if (Char == '\r')
            Result += "&#13;";
        else if (Char == '\n')
            Result += "\r\n";
        else
            Result += Char;
    }
    return Result;
}

struct TStringWriter : pugi::xml_writer
{
    std::string Text;
    void write(const void* Data, size_t Size) override
    {
        Text.append(static_cast<const char*>(Data), Size);
    }
};

int DigitValue(char Char, int Base)
{
    int Value = 99;
    if (Char >= '0' && Char <= '9')
        Value = Char - '0';
    else if (Char >= 'a' && Char <= 'f')
        Value = Char - 'a' + 10;
    else if (Char >= 'A' && Char <= 'F')
        Value = Char - 'A' + 10;
    return Value < Base ? Value : -1;
}

// True for a file of nothing but blanks and line breaks, such as the empty file a
// user puts beside the program to start a portable copy. A file that cannot be
// read gives false, so that loading it reports why.
bool HoldsOnlyBlanks(const QString& FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        return false;
    char Char;
    while (File.getChar(&Char))
        if (Char != ' ' && Char != '\t' && Char != '\r' && Char != '\n')
            return false;
    return File.atEnd();
}

} // namespace

std::optional<std::int32_t> TextToInteger(std::string_view Text)
{
    std::string_view::size_type I = 0;
    while (I < Text.size() && Text[I] == ' ')
        ++I;
    bool Negative = false;
    if (I < Text.size() && (Text[I] == '+' || Text[I] == '-')) {
        Negative = Text[I] == '-';
        ++I;
    }
    int Base = 10;
    if (I < Text.size() && (Text[I] == '$' || Text[I] == 'x' || Text[I] == 'X')) {
        Base = 16;
        ++I;
    } else if (I + 1 < Text.size() && Text[I] == '0' &&
               (Text[I + 1] == 'x' || Text[I + 1] == 'X')) {
        Base = 16;
        I += 2;
    }
    if (I == Text.size())
        return std::nullopt;
    std::uint64_t Magnitude = 0;
    for (; I < Text.size(); ++I) {
        const int Digit = DigitValue(Text[I], Base);
        if (Digit < 0)
            return std::nullopt;
        Magnitude = Magnitude * Base + Digit;
        if (Magnitude > 0xFFFFFFFFu)
            return std::nullopt;
    }
    if (Base == 16) {
        // Hexadecimal text names a bit pattern, so "$FF00000F" is a system colour.
        auto Bits = static_cast<std::uint32_t>(Magnitude);
        if (Negative)
            Bits = 0u - Bits;
        return static_cast<std::int32_t>(Bits);
    }
    const std::uint64_t Limit = Negative ? 2147483648u : 2147483647u;
    if (Magnitude > Limit)
        return std::nullopt;
    return static_cast<std::int32_t>(Negative ? -static_cast<std::int64_t>(Magnitude)
                                              : static_cast<std::int64_t>(Magnitude));
}

TXMLRegistryFile::TXMLRegistryFile(const QString& AFileName) : FFileName(AFileName)
{
    // A blank file holds no settings, like a missing one.
    if (QFileInfo::exists(FFileName) && !HoldsOnlyBlanks(FFileName))
        LoadXMLFile(FDocument, FFileName, ReadFailure(), ParseOptions);
    if (!FDocument.document_element()) {
        auto Declaration = FDocument.prepend_child(pugi::node_declaration);
        Declaration.append_attribute("version") = "1.0";
        FDocument.append_child("Settings");
    }
}

TXMLRegistryFile::~TXMLRegistryFile()
{
    if (!FModified || FFileName.isEmpty())
        return;
    std::string Message;
    try {
        Save();
        return;
    } catch (const std::exception& Error) {
        Message = Error.what();
    } catch (...) {
        Message =
            QCoreApplication::translate("TXMLRegistryFile", "Unable to save the settings to “%1”.")
                .arg(FFileName)
                .toStdString();
    }
    try {
        if (ReportSaveError)
            ReportSaveError(Message);
    } catch (...) {
        // A destructor must not throw; the report was the last thing to do.
    }
}

void TXMLRegistryFile::Save() const
{
    // Top-level nodes go one to a line; inside the document element the layout
    // is what the tree holds.
    TStringWriter Writer;
    for (pugi::xml_node Node : FDocument.children()) {
        Node.print(Writer, "", pugi::format_raw, pugi::encoding_utf8);
        Writer.Text += '\n';
    }
    TAtomicFileSave File(FFileName);
    File.Write(FileText(Writer.Text));
    File.Commit(QCoreApplication::translate("TXMLRegistryFile",
                                            "Unable to save the settings to “%1”: %2."));
}

bool TXMLRegistryFile::OpenKey(const std::string& Key, bool CanCreate)
{
    FCurrentKey = {};
    const auto Names = SplitKeyPath(Key);
    FCurrentKey = FindKeyNode(Names);
    if (!FCurrentKey && CanCreate)
        FCurrentKey = CreateKeyNode(Names);
    return bool(FCurrentKey);
}

void TXMLRegistryFile::CloseKey()
{
    FCurrentKey = {};
}

pugi::xml_node TXMLRegistryFile::FindKeyNode(const std::vector<std::string>& Names) const
{
    pugi::xml_node Node = FDocument.document_element();
    if (!Node || Names.empty())
        return {};
    for (const auto& Name : Names) {
        Node = FirstChildElement(Node, Name);
        if (!Node)
            return {};
    }
    return Node;
}

pugi::xml_node TXMLRegistryFile::CreateKeyNode(const std::vector<std::string>& Names)
{
    pugi::xml_node Node = FDocument.document_element();
    if (!Node || Names.empty())
        return {};
    for (const auto& Name : Names) {
        pugi::xml_node Child = FirstChildElement(Node, Name);
        Node = Child ? Child : AppendIndentedChild(Node, Name);
    }
    return Node;
}

// Added elements stand on lines of their own, two spaces deeper than their
// parent, so the file stays readable.
pugi::xml_node TXMLRegistryFile::AppendIndentedChild(pugi::xml_node Parent, const std::string& Name)
{
    RequireValidElementName(Name);
    std::string ParentIndent = "\n";
    ParentIndent.append(2 * (Depth(Parent) - 1), ' ');
    if (!Parent.first_child())
        Parent.append_child(pugi::node_pcdata).set_value(ParentIndent.c_str());
    Parent.append_child(pugi::node_pcdata).set_value("  ");
    pugi::xml_node Child = Parent.append_child(Name.c_str());
    Parent.append_child(pugi::node_pcdata).set_value(ParentIndent.c_str());
    return Child;
}

pugi::xml_node TXMLRegistryFile::ValueNode(const std::string& Name) const
{
    return FCurrentKey ? FirstChildElement(FCurrentKey, Name) : pugi::xml_node();
}

bool TXMLRegistryFile::ValueExists(const std::string& Name) const
{
    return bool(ValueNode(Name));
}

std::string TXMLRegistryFile::ReadString(const std::string& Name) const
{
    const pugi::xml_node Value = ValueNode(Name);
    if (!Value)
        return {};
    RequireTextElement(Value, FFileName);
    std::string Text;
    for (pugi::xml_node Child : Value.children())
        Text += Child.value();
    // The parser hands every line end of the file over as a single LF.
    return WithCrLf(Text);
}

void TXMLRegistryFile::WriteString(const std::string& Name, const std::string& Value)
{
    if (!FCurrentKey)
        return;
    pugi::xml_node Element = FirstChildElement(FCurrentKey, Name);
    if (Element) {
        RequireTextElement(Element, FFileName);
        while (Element.first_child())
            Element.remove_child(Element.first_child());
    } else {
        Element = AppendIndentedChild(FCurrentKey, Name);
    }
    Element.append_child(pugi::node_pcdata).set_value(Value.c_str());
    FModified = true;
}

std::int32_t TXMLRegistryFile::ReadInteger(const std::string& Name) const
{
    return TextToInteger(ReadString(Name)).value_or(0);
}

void TXMLRegistryFile::WriteInteger(const std::string& Name, std::int32_t Value)
{
    WriteString(Name, std::to_string(Value));
}

bool TXMLRegistryFile::ReadBool(const std::string& Name) const
{
    return TextToBool(ReadString(Name));
}

void TXMLRegistryFile::WriteBool(const std::string& Name, bool Value)
{
    WriteString(Name, BoolToText(Value));
}

std::string TXMLRegistryFile::BoolToText(bool Value) const
{
    return Value ? "Yes" : "No";
}

bool TXMLRegistryFile::TextToBool(const std::string& Text) const
{
    return Text == "Yes";
}
