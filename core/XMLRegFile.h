#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

// A small key/value store in the manner of the Windows registry, kept in one XML
// file: open a key by a backslash-separated path, then read and write its values
// as text, integers or Yes/No flags. The file is read whole on construction and
// written whole on destruction, and only when a value was written in between.
//
// Names and values are UTF-8. Keys are nested elements beneath the document
// element; a value is a child element of its key holding the value's text.
class TXMLRegistryFile
{
public:
    // Receives the message, in the user's language, when the save on destruction
    // fails. The application points it at an error box; until then the message goes
    // to standard error.
    static std::function<void(const std::string& Message)> ReportSaveError;

    // Loads the file when it exists; one of nothing but blanks counts as missing. A
    // file that cannot be read or parsed throws an error naming the file, the
    // position and the reason.
    explicit TXMLRegistryFile(const QString& AFileName);
    // Saves the whole file when a value was written. Never throws: a failed save
    // goes to ReportSaveError and the changes are lost.
    virtual ~TXMLRegistryFile();

    TXMLRegistryFile(const TXMLRegistryFile&) = delete;
    TXMLRegistryFile& operator=(const TXMLRegistryFile&) = delete;

    // Makes the element of the key path the open key; with CanCreate the missing
    // elements are added. Creating a key does not by itself cause a save.
    bool OpenKey(const std::string& Key, bool CanCreate);
    void CloseKey();

    // With no key open, values do not exist, reads give empty text (0, false)
    // and writes do nothing.
    bool ValueExists(const std::string& Name) const;
    // The value's text with every LF turned into CR LF; empty when there is none.
    virtual std::string ReadString(const std::string& Name) const;
    virtual void WriteString(const std::string& Name, const std::string& Value);
    // Leading blanks, an optional sign, then decimal digits or hexadecimal digits
    // after "$", "x" or "0x"; 0 for anything else or a number beyond 32 bits.
    std::int32_t ReadInteger(const std::string& Name) const;
    void WriteInteger(const std::string& Name, std::int32_t Value);
    bool ReadBool(const std::string& Name) const;
    void WriteBool(const std::string& Name, bool Value);
    virtual std::string BoolToText(bool Value) const;
    virtual bool TextToBool(const std::string& Text) const;

private:
    void Save() const;
    pugi::xml_node FindKeyNode(const std::vector<std::string>& Names) const;
    pugi::xml_node CreateKeyNode(const std::vector<std::string>& Names);
    pugi::xml_node AppendIndentedChild(pugi::xml_node Parent, const std::string& Name);
    pugi::xml_node ValueNode(const std::string& Name) const;

    pugi::xml_document FDocument;
    pugi::xml_node FCurrentKey;
    QString FFileName;
    bool FModified = false;
};

// The integer syntax of ReadInteger: leading blanks, an optional sign, then
// decimal digits within the 32-bit range, or hexadecimal digits after "$", "x"
// or "0x" making any 32-bit pattern. Nothing for any other text.
std::optional<std::int32_t> TextToInteger(std::string_view Text);
