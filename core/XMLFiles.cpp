#include "core/XMLFiles.h"

#include "core/FileDescriptor.h"
#include "core/FileOwnership.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

QString SystemError(int Error)
{
    return QString::fromLocal8Bit(std::strerror(Error));
}

EFileError FileError(const QString& Failure, const QString& FileName, const QString& Reason,
                     const QString& Detail = QString())
{
    // One pass, so a file name holding "%2" stays as it is.
    return EFileError(Failure.arg(FileName, Reason), Detail);
}

// Line and column (both from 1, the column in characters) of a byte offset in UTF-8 text.
std::pair<int, int> LineAndColumn(const QByteArray& Text, qsizetype Offset)
{
    int Line = 1;
    int Column = 1;
    const qsizetype Stop = std::min(Offset, Text.size());
    for (qsizetype Index = 0; Index < Stop; ++Index) {
        const unsigned char Byte = static_cast<unsigned char>(Text[Index]);
        if (Byte == '\n') {
            ++Line;
            Column = 1;
        } else if ((Byte & 0xC0) != 0x80) {
            ++Column;
        }
    }
    return {Line, Column};
}

// Reason has the line as %1 and the column as %2.
EFileError PositionedError(const QString& Failure, const QString& FileName, const QByteArray& Text,
                           qsizetype Offset, const QString& Reason, const QString& Detail)
{
    const auto [Line, Column] = LineAndColumn(Text, Offset);
    return FileError(Failure, FileName, Reason.arg(Line).arg(Column), Detail);
}

// The first node deeper than MaxDepth; pugixml walks the tree without recursion.
pugi::xml_node TooDeepNode(pugi::xml_document& Document, int MaxDepth)
{
    struct TWalker : pugi::xml_tree_walker
    {
        int MaxDepth = 0;
        pugi::xml_node Found;
        bool for_each(pugi::xml_node& Node) override
        {
            if (depth() < MaxDepth)
                return true;
            Found = Node;
            return false;
        }
    } Walker;
    Walker.MaxDepth = MaxDepth;
    Document.traverse(Walker);
    return Walker.Found;
}

// The tree holds UTF-8 whatever the file was written in, and every save writes UTF-8
// without a byte order mark. The parser takes an encoding from wherever the declaration
// mentions one, so a declaration that still did, or a file read in another encoding,
// would garble the file on the next read: its declaration becomes a plain one.
void DeclareUtf8(pugi::xml_document& Document, pugi::xml_encoding Read)
{
    pugi::xml_node Declaration = Document.first_child();
    if (Declaration.type() != pugi::node_declaration)
        return;
    bool NamesOtherEncoding = false;
    for (pugi::xml_attribute Attribute : Declaration.attributes()) {
        const bool SaysUtf8 =
            std::strcmp(Attribute.name(), "encoding") == 0 &&
            QByteArray(Attribute.value()).compare("UTF-8", Qt::CaseInsensitive) == 0;
        NamesOtherEncoding =
            NamesOtherEncoding || (!SaysUtf8 && (std::strstr(Attribute.name(), "encoding") ||
                                                 std::strstr(Attribute.value(), "encoding")));
    }
    if (!NamesOtherEncoding && Read == pugi::encoding_utf8)
        return;
    while (Declaration.first_attribute())
        Declaration.remove_attribute(Declaration.first_attribute());
    Declaration.append_attribute("version") = "1.0";
}

} // namespace

EFileError::EFileError(const QString& Message, const QString& Detail)
    : std::runtime_error(Message.toStdString()), FDetail(Detail)
{
}

QString FileErrorDetail(const std::exception& Error)
{
    const auto* FileError = dynamic_cast<const EFileError*>(&Error);
    return FileError ? FileError->Detail() : QString();
}

void LoadXMLFile(pugi::xml_document& Document, const QString& FileName, const QString& Failure,
                 unsigned ParseOptions, int MaxDepth)
{
    Document.reset();
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        throw FileError(Failure, FileName, File.errorString());
    // Read straight into a buffer the document takes over and parses in place: a large
    // file is then neither copied nor held twice.
    const qint64 Size = File.size();
    char* Buffer = static_cast<char*>(pugi::get_memory_allocation_function()(Size + 1));
    if (!Buffer)
        throw std::bad_alloc();
    const qint64 Read = File.read(Buffer, Size);
    if (Read < 0) {
        pugi::get_memory_deallocation_function()(Buffer);
        throw FileError(Failure, FileName, File.errorString());
    }
    const pugi::xml_parse_result Result =
        Document.load_buffer_inplace_own(Buffer, static_cast<size_t>(Read), ParseOptions);
    std::ptrdiff_t FaultOffset = Result.offset;
    QString Reason =
        QCoreApplication::translate("XMLFiles", "line %1, column %2 is not well-formed XML");
    QString Detail = QString::fromUtf8(Result.description());
    if (Result) {
        const pugi::xml_node TooDeep =
            MaxDepth > 0 ? TooDeepNode(Document, MaxDepth) : pugi::xml_node();
        if (!TooDeep) {
            DeclareUtf8(Document, Result.encoding);
            return;
        }
        FaultOffset = TooDeep.offset_debug();
        Reason = QCoreApplication::translate("XMLFiles",
                                             "line %1, column %2 nests elements more than %3 deep")
                     .arg(QStringLiteral("%1"), QStringLiteral("%2"), QString::number(MaxDepth));
        Detail.clear();
    }
    Document.reset();
    // The parse changed the buffer; the file itself gives the position.
    File.seek(0);
    throw PositionedError(Failure, FileName, File.readAll(), FaultOffset, Reason, Detail);
}

void ThrowXMLFileFault(const QString& FileName, const QString& Failure, pugi::xml_node Node,
                       const QString& Reason)
{
    QFile File(FileName);
    const QByteArray Text = File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    throw PositionedError(
        Failure, FileName, Text, std::max<std::ptrdiff_t>(Node.offset_debug(), 0),
        QCoreApplication::translate("XMLFiles", "line %1, column %2 is not what this file holds"),
        Reason);
}

// Unbuffered, and each piece written until all of it is out: with a buffer, commit() does
// not notice that the disk refused the rest, and puts a cut-off file in place of the old.
TAtomicFileSave::TAtomicFileSave(const QString& FileName, const QString& ModeOf)
    : FFile(FileName), FWritten(FFile.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
{
    if (!FWritten)
        return;
    if (!GiveOwnerOfPlace(FFile.handle(), FileName))
        FFault = SystemError(errno);
    else if (!ModeOf.isEmpty())
        TakeModeOf(ModeOf);
}

void TAtomicFileSave::TakeModeOf(const QString& Other)
{
    struct stat Model;
    if (::stat(QFile::encodeName(Other).constData(), &Model) != 0)
        return;
    if (::fchmod(FFile.handle(), Model.st_mode & 0777) != 0)
        FFault = SystemError(errno);
}

void TAtomicFileSave::Write(std::string_view Bytes)
{
    for (std::size_t Done = 0; FWritten && Done < Bytes.size();) {
        const qint64 Part = FFile.write(Bytes.data() + Done, qint64(Bytes.size() - Done));
        FWritten = Part > 0;
        Done += std::size_t(std::max<qint64>(Part, 0));
    }
}

void TAtomicFileSave::Commit(const QString& Failure)
{
    if (!FFault.isEmpty())
        throw FileError(Failure, FFile.fileName(), FFault);
    if (!FWritten || !FFile.commit())
        throw FileError(Failure, FFile.fileName(), FFile.errorString());
    if (!SyncFolderOf(FFile.fileName()))
        throw FileError(Failure, FFile.fileName(), SystemError(errno));
}

bool SyncFolderOf(const QString& FileName)
{
    // A link to the file names the folder its target was put in.
    const QFileInfo File(FileName);
    const QString Target = File.canonicalFilePath();
    const QString Folder = QFileInfo(Target.isEmpty() ? File.absoluteFilePath() : Target).path();
    const TFileDescriptor Handle(
        ::open(QFile::encodeName(Folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that may not be read cannot be flushed by this user at all.
    if (!Handle.IsOpen())
        return errno == EACCES;
    // EINVAL: a file system with nothing to flush for folders.
    return ::fsync(Handle.Get()) == 0 || errno == EINVAL;
}
