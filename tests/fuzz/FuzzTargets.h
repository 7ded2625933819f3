#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

// Each target takes the bytes of a file, puts them where the store reads them, runs the
// store's operations and checks that what it reports stays consistent. A broken rule
// aborts, which libFuzzer records as a crash and the replay test as a failure.
int FuzzEventsFile(const std::uint8_t* Data, std::size_t Size);
int FuzzSettingsFile(const std::uint8_t* Data, std::size_t Size);
int FuzzICalendarImport(const std::uint8_t* Data, std::size_t Size);

namespace FuzzSupport {

// A file in a private temporary folder that lives as long as the process.
QString ScratchFile(const QString& Name);
void WriteFile(const QString& Path, const std::uint8_t* Data, std::size_t Size);
QByteArray ReadFile(const QString& Path);
// Prints What and aborts unless Condition holds.
void Require(bool Condition, const char* What);

} // namespace FuzzSupport
