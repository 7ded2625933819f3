#pragma once

#include "core/SimpleCalDates.h"

#include <QString>
#include <optional>
#include <vector>

// What an open note editor holds, kept on disk while it differs from the stored note, so
// that an ending no handler sees (a kill, a crash, power loss) loses at most the last
// moment of typing. Texts have LF line breaks.
struct TNoteDraft
{
    Word Year = 0;
    Word Month = 0;
    Word Day = 0;
    // The note as it was stored when the editor opened.
    QString Stored;
    // The editor's text.
    QString Typed;

    bool operator==(const TNoteDraft&) const = default;
};

// A draft file beside a notes file, written whole or not at all. Each running copy of the
// program has a draft of its own, named after its host and process like an editor's swap
// file, so that copies sharing a notes file never take each other's drafts.
class TNoteDraftFile
{
public:
    // The draft takes the permissions of NotesFileName, when given and there.
    explicit TNoteDraftFile(QString FileName, QString NotesFileName = QString())
        : FFileName(std::move(FileName)), FNotesFileName(std::move(NotesFileName))
    {
    }
    // "ZorvellEvents.xml" gives "ZorvellEvents.draft.xml" in the same folder: the one
    // draft of versions before drafts had owners.
    static TNoteDraftFile Beside(const QString& NotesFileName);
    // "ZorvellEvents.xml" gives "ZorvellEvents.draft.<host>.<process id>.xml" for this
    // copy of the program.
    static TNoteDraftFile OfThisCopy(const QString& NotesFileName);
    // The drafts beside the notes file that no running copy owns: this copy's own (left
    // by an earlier process with the same id), those of copies on this host that no longer
    // run, and the draft of older versions. Drafts of other hosts are left to them.
    static std::vector<TNoteDraftFile> Abandoned(const QString& NotesFileName);

    const QString& FileName() const { return FFileName; }
    // Throws std::runtime_error naming the file and the reason when the disk refuses it.
    void Write(const TNoteDraft& Draft) const;
    // Nothing when there is no draft. A damaged draft throws std::runtime_error
    //   Cannot read the note draft "<file>": line <l>, column <c> ... (<reason>)
    std::optional<TNoteDraft> Read() const;
    void Remove() const;
    // Moves a damaged draft out of the way as "<file>.bad", replacing an older one, and
    // returns the new name.
    QString SetAside() const;

private:
    std::optional<TNoteDraft> ReadFile() const;

    QString FFileName;
    QString FNotesFileName;
};
