#include "core/SimpleCalEvents.h"
#include "tests/fuzz/FuzzTargets.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>
#include <vector>

using namespace FuzzSupport;

namespace {

struct TDate
{
    Word Year = 0;
    Word Month = 0;
    Word Day = 0;
    auto operator<=>(const TDate&) const = default;
};

// A note as the store gives it, or nothing when the store refuses to read it (a Day
// holding more than plain text).
using TReading = std::optional<QString>;
using TReadings = std::map<TDate, TReading>;

TReading Read(const TSimpleCalendarEvents& Events, TDate Date)
{
    try {
        return Events.GetEventText(Date.Year, Date.Month, Date.Day);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::optional<Word> DateNumber(pugi::xml_node Element)
{
    const char* Text = Element.attribute("value").value();
    const char* End = Text + std::strlen(Text);
    Word Number = 0;
    const auto [Stop, Error] = std::from_chars(Text, End, Number);
    if (Error != std::errc() || Stop != End || Number == 0)
        return std::nullopt;
    return Number;
}

// Whether two siblings of this name carry the same value text: then the second one
// comes into view when the first goes, and other dates may legitimately change.
bool HasTwins(pugi::xml_node Parent, const char* Name)
{
    std::set<std::string> Values;
    for (pugi::xml_node Child : Parent.children(Name))
        if (!Values.insert(Child.attribute("value").value()).second)
            return true;
    return false;
}

struct TProbe
{
    std::vector<TDate> Dates;
    bool Twins = false;
};

// The dates the input names along the path the store searches, and a few fixed ones,
// so that lookups, changes and purges meet the elements the file holds.
TProbe ProbeDates(const std::uint8_t* Data, std::size_t Size)
{
    std::set<TDate> Dates{{2008, 3, 14}, {2008, 3, 15}, {2024, 2, 29}};
    TProbe Probe;
    pugi::xml_document Document;
    if (Document.load_buffer(Data, Size)) {
        const pugi::xml_node Root = Document.document_element();
        Probe.Twins = HasTwins(Root, "Year");
        for (pugi::xml_node Year : Root.children("Year")) {
            Probe.Twins = Probe.Twins || HasTwins(Year, "Month");
            for (pugi::xml_node Month : Year.children("Month")) {
                Probe.Twins = Probe.Twins || HasTwins(Month, "Day");
                for (pugi::xml_node Day : Month.children("Day")) {
                    const auto Y = DateNumber(Year), M = DateNumber(Month), D = DateNumber(Day);
                    if (Y && M && D && Dates.size() < 32)
                        Dates.insert({*Y, *M, *D});
                }
            }
        }
    }
    Probe.Dates.assign(Dates.begin(), Dates.end());
    return Probe;
}

TReadings ReadAll(const TSimpleCalendarEvents& Events, const std::vector<TDate>& Dates)
{
    TReadings Readings;
    for (TDate Date : Dates) {
        Readings[Date] = Read(Events, Date);
        if (!Events.HasEvent(Date.Year, Date.Month, Date.Day))
            Require(Readings[Date] == QString(), "a date without a note reads as empty");
    }
    return Readings;
}

// A file that could not be read must never be written over.
void CheckDamagedFileKept(TSimpleCalendarEvents& Events, const QString& Path,
                          const QByteArray& Original)
{
    Require(!Events.HasEvent(2008, 3, 15), "a store that failed to open holds no notes");
    Require(!Events.SetEventText(2008, 3, 15, QStringLiteral("note")),
            "a store that failed to open takes no note");
    Events.DeleteEventsBefore(9999, 12, 31);
    Require(ReadFile(Path) == Original, "a file that failed to open is left as it was");
}

// A note stored is read back as it will be read from the file, and storing what was
// read back changes nothing.
void CheckChange(TSimpleCalendarEvents& Events, TDate Date, const QString& Text)
{
    try {
        Events.SetEventText(Date.Year, Date.Month, Date.Day, Text);
    } catch (const std::runtime_error&) {
        return; // the Day there holds more than text; the store refuses to touch it
    }
    const TReading Stored = Read(Events, Date);
    if (Stored && !Stored->isEmpty())
        Require(!Events.SetEventText(Date.Year, Date.Month, Date.Day, *Stored),
                "storing the text read back changes nothing");
}

void CheckOthersKept(const TReadings& Before, const TReadings& After, TDate Changed)
{
    for (const auto& [Date, Reading] : Before)
        if (Date != Changed)
            Require(After.at(Date) == Reading, "a change of one date leaves the others alone");
}

void CheckPurge(const TReadings& Before, const TReadings& After, TDate Limit, bool Twins)
{
    for (const auto& [Date, Reading] : Before) {
        if (Date < Limit)
            Require(After.at(Date) == QString(), "a purge removes every earlier note");
        else if (!Twins && Reading) // a purge may take elements out of a Day that held them
            Require(After.at(Date) == Reading, "a purge keeps the limit day and later ones");
    }
}

} // namespace

int FuzzEventsFile(const std::uint8_t* Data, std::size_t Size)
{
    const QString Path = ScratchFile(QStringLiteral("ZorvellEvents.xml"));
    WriteFile(Path, Data, Size);
    const QByteArray Original = ReadFile(Path);

    TSimpleCalendarEvents Events;
    Events.SetEnabled(true);
    try {
        Events.SetFileName(Path);
    } catch (const std::runtime_error&) {
        CheckDamagedFileKept(Events, Path, Original);
        return 0;
    }

    const TProbe Probe = ProbeDates(Data, Size);
    const std::vector<TDate>& Dates = Probe.Dates;
    const TReadings Opened = ReadAll(Events, Dates);

    const TDate Changed = Dates[Size % Dates.size()];
    const std::size_t TextLength = std::min<std::size_t>(Size, 48);
    CheckChange(Events, Changed,
                QString::fromUtf8(reinterpret_cast<const char*>(Data + Size - TextLength),
                                  qsizetype(TextLength)));
    const TReadings AfterChange = ReadAll(Events, Dates);
    if (!Probe.Twins)
        CheckOthersKept(Opened, AfterChange, Changed);

    const TDate Limit = Dates[(Size / 3) % Dates.size()];
    Events.DeleteEventsBefore(Limit.Year, Limit.Month, Limit.Day);
    const TReadings AfterPurge = ReadAll(Events, Dates);
    CheckPurge(AfterChange, AfterPurge, Limit, Probe.Twins);

    Events.SetEnabled(false);
    try {
        Events.SetEnabled(true);
    } catch (const std::runtime_error&) {
        Require(false, "a file the store wrote reads back");
    }
    const TReadings Reopened = ReadAll(Events, Dates);
    for (const auto& [Date, Reading] : AfterPurge)
        if (Reopened.at(Date) != Reading)
            std::fprintf(stderr, "%d-%d-%d showed \"%s\", reads back \"%s\"\n", Date.Year,
                         Date.Month, Date.Day, qPrintable(Reading.value_or(u"(refused)"_qs)),
                         qPrintable(Reopened.at(Date).value_or(u"(refused)"_qs)));
    Require(Reopened == AfterPurge, "the file holds what the store showed");
    return 0;
}
