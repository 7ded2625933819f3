/*
 * Feeds any bytes to the settings store as its file and checks what it reports. Each value under
 * the Zorvell key must read alike as string, integer and bool. A file that fails to open must be
 * left byte for byte. After one integer is written, a second store on the same file must read that
 * value and every other value as before. A failed save aborts through ReportSaveError.
 */
#include "core/XMLRegFile.h"
#include "tests/SettingNames.h"
#include "tests/fuzz/FuzzTargets.h"

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

using namespace FuzzSupport;

namespace {

// A value as the store gives it, or nothing when it refuses to read it (an element that
// holds more than text).
using TReading = std::optional<std::string>;
using TReadings = std::map<std::string, TReading>;

TReadings ReadEveryValue(TXMLRegistryFile& Settings)
{
    TReadings Readings;
    // A file without the Zorvell key gives no readings, so the later comparison over Before checks
    // nothing.
    if (!Settings.OpenKey("Zorvell", false))
        return Readings;
    for (const char* Name : SettingNames) {
        TReading Reading;
        try {
            Reading = Settings.ReadString(Name);
            const std::int32_t Number = Settings.ReadInteger(Name);
            // Text that TextToInteger rejects must read as the integer 0.
            Require(Number == TextToInteger(*Reading).value_or(0), "integers read as their text");
            Require(Settings.ReadBool(Name) == (*Reading == "Yes"), "only Yes reads as true");
        } catch (const std::runtime_error&) {
            // A refusal by any of the three reads marks the value as refused, even when ReadString
            // succeeded.
            Reading.reset();
        }
        // A missing value that was refused fails here too, since a refused reading is not an empty
        // string.
        if (!Settings.ValueExists(Name))
            Require(Reading == std::string(), "a missing value reads as empty");
        Readings[Name] = Reading;
    }
    Settings.CloseKey();
    return Readings;
}

} // namespace

int FuzzSettingsFile(const std::uint8_t* Data, std::size_t Size)
{
    const QString Path = ScratchFile(QStringLiteral("Zorvell.xml"));
    WriteFile(Path, Data, Size);
    const QByteArray Original = ReadFile(Path);
    TXMLRegistryFile::ReportSaveError = [](const std::string&) {
        Require(false, "settings in a writable folder are saved");
    };

    TReadings Before;
    bool Written = false;
    try {
        TXMLRegistryFile Settings(Path);
        Before = ReadEveryValue(Settings);
        // One value written (as a Preferences save would), the rest must survive the save.
        if (Settings.OpenKey("Zorvell", true)) {
            try {
                Settings.WriteInteger("XPos", 1234);
                Written = true;
            } catch (const std::runtime_error&) {
            }
        }
    } catch (const std::runtime_error&) {
        Require(ReadFile(Path) == Original, "a file that failed to open is left as it was");
        return 0;
    }

    try {
        TXMLRegistryFile Settings(Path);
        TReadings After = ReadEveryValue(Settings);
        if (Written) {
            Require(After["XPos"] == "1234", "the written value reads back");
            // XPos is set back to its earlier reading so that the loop below checks only the
            // values left unwritten.
            After["XPos"] = Before["XPos"];
        }
        for (const auto& [Name, Reading] : Before)
            Require(After[Name] == Reading, "a save keeps the values it did not change");
    } catch (const std::runtime_error&) {
        Require(false, "a file the store wrote reads back");
    }
    return 0;
}
