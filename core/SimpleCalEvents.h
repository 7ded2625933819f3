#pragma once

#include "core/NoteMerge.h"
#include "core/SharedFile.h"
#include "core/SimpleCalDates.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <pugixml.hpp>
#include <unordered_map>

// A note as the store keeps it: without the characters XML 1.0 cannot carry (C0
// controls other than tab, CR and LF), line breaks as single LF, as a parsed file
// holds them, and no trailing blanks or line breaks.
QString NoteStoredForm(const QString& Text);

// At most one text note per day, kept in an XML file that is rewritten whole after
// every change. The store does not test Enabled itself: its callers do.
// Other programs may write the file too: before every save, and on Refresh, a file that
// changed since it was last read or written is read again and merged day by day with the
// notes held here, the notes of that last read or write being the common base.
class TSimpleCalendarEvents
{
public:
    TSimpleCalendarEvents();
    virtual ~TSimpleCalendarEvents();
    TSimpleCalendarEvents(const TSimpleCalendarEvents&) = delete;
    TSimpleCalendarEvents& operator=(const TSimpleCalendarEvents&) = delete;

    bool Enabled() const { return FEnabled; }
    // Opening the file may throw std::runtime_error (unreadable or malformed file).
    // Releasing or reopening the document first saves a change a failed save left in
    // memory; when that fails too it throws and nothing changes.
    virtual void SetEnabled(bool Value);
    const QString& FileName() const { return FFileName; }
    virtual void SetFileName(const QString& Value);
    // A change is held in memory because its save failed.
    bool Unsaved() const { return FUnsaved; }
    // Tries again to save such a change; throws when that fails.
    void SaveUnsaved();
    bool HasFileName() const { return FHasFileName; }
    bool ShowHints() const { return FShowHints; }
    void SetShowHints(bool Value) { FShowHints = Value; }

    bool HasEvent(Word Year, Word Month, Word Day) const;
    // Line breaks come back as CR LF.
    QString GetEventText(Word Year, Word Month, Word Day) const;
    // Stores, changes or (for blank text) removes the note and saves the file at once.
    // Returns whether anything changed. A failed save throws; the change stays in memory.
    bool SetEventText(Word Year, Word Month, Word Day, const QString& Text);
    // SetEventText for a text typed over Base: when the note changed since, the two
    // changes are merged as MergeNote does, and a conflict is told through OnNotice. Once
    // the note holds the text (even when the save then fails) Text becomes the Base, so
    // that a retry merges nothing twice.
    bool MergeEventText(Word Year, Word Month, Word Day, QString& Base, const QString& Text);
    // Takes in what another program wrote to the file, and saves at once when the notes
    // held here then differ from it. Never throws: what goes wrong is told through OnNotice,
    // a file that cannot be read once until it can be read again; it is never overwritten
    // but by a note saved with SetEventText.
    void Refresh();
    // Calls Visit for every note, in the order of the file, with LF line breaks. A day
    // the file holds twice counts once, as lookups see it; days that do not exist are
    // passed over.
    void ForEachEvent(const std::function<void(Word Year, Word Month, Word Day,
                                               const QString& Text)>& Visit) const;
    // Between the two, changes are saved once, by the EndUpdate that closes the outer
    // pair (which throws when that save fails).
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    // Removes every note dated strictly before the given day. While the file another
    // program wrote cannot be read, the removal waits in memory.
    void DeleteEventsBefore(Word Year, Word Month, Word Day);
    // An attribute of the file's root element: what is said of the notes file as a
    // whole, kept through every save. Empty while no file is open; setting one saves.
    QString FileAttribute(const char* Name) const;
    void SetFileAttribute(const char* Name, const QString& Value);
    // Copies Enabled, FileName and ShowHints as plain values: nothing is reopened.
    void Assign(const TSimpleCalendarEvents* Source);

    std::function<void(TSimpleCalendarEvents* Sender)> OnChange;
    // Something the user should hear of without being stopped: both sides changed a note,
    // or the file another program wrote cannot be read.
    std::function<void(TSimpleCalendarEvents* Sender, const QString& Message)> OnNotice;

protected:
    void Changed();

private:
    // What the file held when it was looked at again.
    enum class TDiskState
    {
        // The notes held here are as they were.
        Known,
        // Taken in; the notes held here are the file's.
        TakenIn,
        // Taken in, and changes made here are still missing from the file.
        Combined,
        Unreadable,
    };

    void OpenDocument();
    void ReleaseDocument();
    bool IsDocumentEmpty() const;
    // The Day element a lookup finds: the first with the exact value text at each level.
    pugi::xml_node FindDay(Word Year, Word Month, Word Day) const;
    pugi::xml_node FindOrCreateDay(Word Year, Word Month, Word Day);
    // Removes the element, and its Month and Year when they are left empty.
    void RemoveDay(pugi::xml_node DayNode);
    void IndexDays();
    TDiskState TakeInDiskChange();
    TDiskState AdoptDocument(std::unique_ptr<pugi::xml_document> Disk,
                             const TFileIdentity& Identity);
    void RememberFile(const TFileIdentity& Identity, TNotes Notes);
    // Explicit: asked for by the user, so it also replaces a file that cannot be read.
    void SaveChange(bool Explicit);
    void WriteFile();
    void Notice(const QString& Message);

    std::unique_ptr<pugi::xml_document> FDocument;
    bool FDocumentActive = false;
    // The last save failed: the file lags behind the tree.
    bool FUnsaved = false;
    int FUpdateCount = 0;
    bool FSavePending = false;
    std::unordered_map<std::uint64_t, pugi::xml_node> FDays;
    // The file and its notes as last read or written: what tells another writer's change
    // and the base of the merge with it.
    TFileIdentity FIdentity;
    // The identity alone cannot tell: the file is read again at the next look.
    bool FIdentityUnsure = false;
    TNotes FBase;
    // The file changed into something that cannot be read, and that was told.
    bool FFaultReported = false;
    bool FEnabled = false;
    QString FFileName;
    bool FHasFileName = false;
    bool FShowHints = false;
};
