#pragma once

#include <QSaveFile>
#include <QString>
#include <pugixml.hpp>
#include <string_view>

// Reading and writing the program's XML files, so that every file reports a broken
// copy the same way and none is ever left half written.

// Fills Document from the file, parsed in place with ParseOptions. The tree holds UTF-8,
// and a declaration that names another encoding is made a plain one, since every save
// writes UTF-8. A file that cannot be read throws
//   <Failure> "<file>": <reason>
// and one that cannot be parsed, or nests elements deeper than MaxDepth (0: no limit),
//   <Failure> "<file>": line <l>, column <c>: <reason>
// with the column counted in characters. Document is left empty after a failure.
void LoadXMLFile(pugi::xml_document& Document, const QString& FileName, const QString& Failure,
                 unsigned ParseOptions, int MaxDepth = 0);

// Throws "<Failure> "<file>": line <l>, column <c>: <reason>" for a fault found at Node of
// a document LoadXMLFile read from FileName: a file that parses but does not hold what
// its reader expects is reported like one that does not parse.
[[noreturn]] void ThrowXMLFileFault(const QString& FileName, const QString& Failure,
                                    pugi::xml_node Node, const QString& Reason);

// A file saved whole or not at all: what is written goes to a temporary file, which takes
// the place of the old one on Commit, and only when every byte of it reached the disk.
class TAtomicFileSave
{
public:
    explicit TAtomicFileSave(const QString& FileName);

    // Writes all of Bytes; after a failure nothing more is written.
    void Write(std::string_view Bytes);
    // Puts the file in place, or throws "<Failure> "<file>": <reason>" and leaves the old
    // file as it was.
    void Commit(const QString& Failure);

private:
    QSaveFile FFile;
    bool FWritten;
};
