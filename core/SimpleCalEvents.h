#pragma once

#include "core/SimpleCalDates.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <pugixml.hpp>

// A note as the store keeps it: without the characters XML 1.0 cannot carry (C0
// controls other than tab, CR and LF), line breaks as single LF, as a parsed file
// holds them, and no trailing blanks or line breaks.
QString NoteStoredForm(const QString& Text);

// At most one text note per day, kept in an XML file that is rewritten whole after
// every change. The store does not test Enabled itself: its callers do.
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
    // Calls Visit for every note, in the order of the file, with LF line breaks. A day
    // the file holds twice counts once, as lookups see it; days that do not exist are
    // passed over.
    void ForEachEvent(const std::function<void(Word Year, Word Month, Word Day,
                                               const QString& Text)>& Visit) const;
    // Between the two, changes are saved once, by the EndUpdate that closes the outer
    // pair (which throws when that save fails).
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    // Removes every note dated strictly before the given day.
    void DeleteEventsBefore(Word Year, Word Month, Word Day);
    // An attribute of the file's root element: what is said of the notes file as a
    // whole, kept through every save. Empty while no file is open; setting one saves.
    QString FileAttribute(const char* Name) const;
    void SetFileAttribute(const char* Name, const QString& Value);
    // Copies Enabled, FileName and ShowHints as plain values: nothing is reopened.
    void Assign(const TSimpleCalendarEvents* Source);

    std::function<void(TSimpleCalendarEvents* Sender)> OnChange;

protected:
    void Changed();

private:
    // The last path walked, including paths that found nothing, so that a month without
    // notes is not searched again on every paint. DaysOfMonth holds the first Day element
    // of the cached month for each value "1" to "31", so that the days of a paint are
    // found without walking the month once per day.
    struct TLookupCache
    {
        Word Year = 0;
        Word Month = 0;
        Word Day = 0;
        pugi::xml_node YearNode;
        pugi::xml_node MonthNode;
        pugi::xml_node DayNode;
        std::array<pugi::xml_node, 32> DaysOfMonth;

        void IndexDaysOfMonth();
        pugi::xml_node FindDay(Word Value, bool Create);
    };

    void OpenDocument();
    void ReleaseDocument();
    bool IsDocumentEmpty() const;
    bool Locate(Word Year, Word Month, Word Day, bool Create) const;
    void RemoveLocatedDay();
    void SaveChange();
    void SaveDocument() const;

    std::unique_ptr<pugi::xml_document> FDocument;
    bool FDocumentActive = false;
    // The last save failed: the file lags behind the tree.
    bool FUnsaved = false;
    int FUpdateCount = 0;
    bool FSavePending = false;
    mutable TLookupCache FCache;
    bool FEnabled = false;
    QString FFileName;
    bool FHasFileName = false;
    bool FShowHints = false;
};
