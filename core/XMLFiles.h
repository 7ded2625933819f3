#pragma once

#include <QSaveFile>
#include <QString>
#include <pugixml.hpp>
#include <stdexcept>
#include <string_view>

// Reading and writing the program's XML files, so that every file reports a broken
// copy the same way and none is ever left half written.

// A file that cannot be read, parsed or written. what() is the whole message for the user,
// in their language: the caller's Failure sentence, whose %1 is the file's name and %2 the
// reason. Detail() keeps what the XML parser said, in English, for the log; empty when
// the reason says it all.
class EFileError : public std::runtime_error
{
public:
    EFileError(const QString& Message, const QString& Detail);
    const QString& Detail() const { return FDetail; }

private:
    QString FDetail;
};

// Error's Detail() when it is an EFileError, else nothing.
QString FileErrorDetail(const std::exception& Error);

// Fills Document from the file, parsed in place with ParseOptions. The tree holds UTF-8,
// and a declaration that names another encoding is made a plain one, since every save
// writes UTF-8. A file that cannot be read throws EFileError with the system's reason;
// one that cannot be parsed, or nests elements deeper than MaxDepth (0: no limit), with
// a reason naming the line and the column (counted in characters). Document is left
// empty after a failure.
void LoadXMLFile(pugi::xml_document& Document, const QString& FileName, const QString& Failure,
                 unsigned ParseOptions, int MaxDepth = 0);

// Throws EFileError for a fault found at Node of a document LoadXMLFile read from
// FileName: a file that parses but does not hold what its reader expects is reported
// like one that does not parse, naming the line and the column; Reason is the detail.
[[noreturn]] void ThrowXMLFileFault(const QString& FileName, const QString& Failure,
                                    pugi::xml_node Node, const QString& Reason);

// A file saved whole or not at all: what is written goes to a temporary file, which takes
// the place of the old one on Commit, and only when every byte of it reached the disk,
// and the folder's record of it too. The file keeps the permissions of the one it
// replaces, or takes those of ModeOf when that file exists (a draft of a private file
// stays private); a new file otherwise follows the umask. Root keeps the owner of the
// place (see FileOwnership.h).
class TAtomicFileSave
{
public:
    explicit TAtomicFileSave(const QString& FileName, const QString& ModeOf = QString());

    // Writes all of Bytes; after a failure nothing more is written.
    void Write(std::string_view Bytes);
    // Puts the file in place, or throws EFileError (Failure with the system's reason) and
    // leaves the old file as it was; or, when the folder cannot be flushed after, throws
    // the same with the new file in place but not yet safe from a power loss.
    void Commit(const QString& Failure);

private:
    void TakeModeOf(const QString& Other);

    QSaveFile FFile;
    bool FWritten;
    // Why the file cannot be given its owner or mode; empty when it can.
    QString FFault;
};

// Flushes the folder holding FileName, so that a file just renamed or linked there is
// still there after a power loss. False, with errno set, when that failed; a folder this
// user may not read, and so cannot flush at all, counts as flushed.
bool SyncFolderOf(const QString& FileName);
