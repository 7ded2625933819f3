// Notes files of 1,000, 10,000 and 100,000 notes spread evenly over the 300 years
// 1800 to 2099: opening, the lookups of one paint, one saved change, one purge.
#include "core/SimpleCalEvents.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

constexpr Word FirstYear = 1800;
constexpr Word LastYear = 2099;

// Writes the file directly in the store's layout; saving note by note would take hours.
QByteArray NotesFile(int Count)
{
    const TDateTime First = EncodeDate(FirstYear, 1, 1);
    // Span is the number of days from the first date to the last. Note Index lands at First + Span
    // * Index / Count, about 109.6 days apart for 1,000 notes and about 1.1 days apart for
    // 100,000, so even the largest file never puts two notes on one day.
    const double Span = EncodeDate(LastYear, 12, 31) - First;
    QByteArray Content = "<?xml version=\"1.0\"?>\r\n<Events>\r\n";
    // Zero means no element is open yet. The dates only grow, so each Year and Month element is
    // opened once.
    Word OpenYear = 0, OpenMonth = 0;
    for (int Index = 0; Index < Count; ++Index) {
        Word Year, Month, Day;
        DecodeDate(First + Span * Index / Count, Year, Month, Day);
        if (Year != OpenYear || Month != OpenMonth) {
            // A new month always closes the open one, but the Year element is closed only when the
            // year changes as well.
            if (OpenMonth != 0)
                Content += "    </Month>\r\n";
            if (Year != OpenYear) {
                if (OpenYear != 0)
                    Content += "  </Year>\r\n";
                Content += "  <Year value=\"" + QByteArray::number(Year) + "\">\r\n";
            }
            Content += "    <Month value=\"" + QByteArray::number(Month) + "\">\r\n";
            OpenYear = Year;
            OpenMonth = Month;
        }
        // Each note holds a line break, so the store reads two-line notes.
        Content += "      <Day value=\"" + QByteArray::number(Day) + "\">Note " +
                   QByteArray::number(Index) + "\r\nsecond line</Day>\r\n";
    }
    // Closes the last open month and year; with a Count of zero nothing was opened and nothing is
    // closed.
    if (OpenMonth != 0)
        Content += "    </Month>\r\n  </Year>\r\n";
    return Content + "</Events>\r\n";
}

// One temporary folder per size, holding the pristine file and a working copy.
class TFixture
{
public:
    explicit TFixture(int Count) : FContent(NotesFile(Count))
    {
        if (!FDir.isValid())
            throw std::runtime_error("No temporary folder");
    }

    // Overwrites the working copy with the pristine content, so every store starts from the same
    // notes even after BM_ChangeSaved or BM_DeleteEventsBefore has changed the file.
    QString Reset()
    {
        const QString Path = FDir.filePath("ZorvellEvents.xml");
        QFile File(Path);
        if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            File.write(FContent) != FContent.size())
            throw std::runtime_error("Cannot write the benchmark file");
        return Path;
    }

    std::unique_ptr<TSimpleCalendarEvents> Open()
    {
        auto Store = std::make_unique<TSimpleCalendarEvents>();
        Store->SetEnabled(true);
        Store->SetFileName(Reset());
        return Store;
    }

private:
    QTemporaryDir FDir;
    QByteArray FContent;
};

TFixture& FixtureFor(int Count)
{
    // One fixture per size, built on first use and kept until exit, so each file is generated once
    // however many benchmarks and repetitions use it.
    static std::map<int, std::unique_ptr<TFixture>> Fixtures;
    auto& Fixture = Fixtures[Count];
    if (!Fixture)
        Fixture = std::make_unique<TFixture>(Count);
    return *Fixture;
}

int PaintLookups(const TSimpleCalendarEvents& Store, const TSimpleCalendarWalk& Walk)
{
    int Found = 0;
    for (const TSimpleCalendarWalkEntry& Cell : Walk)
        Found += Store.HasEvent(Cell.Year, Cell.Month, Cell.Day);
    return Found;
}

void BM_Open(benchmark::State& State)
{
    TFixture& Fixture = FixtureFor(static_cast<int>(State.range(0)));
    // Reset runs before the loop, outside the timing. Each round builds a fresh store, and the
    // lookup inside the loop counts whatever the store needs to answer it.
    const QString Path = Fixture.Reset();
    for (auto _ : State) {
        TSimpleCalendarEvents Store;
        Store.SetEnabled(true);
        Store.SetFileName(Path);
        benchmark::DoNotOptimize(Store.HasEvent(2008, 11, 5));
    }
}

// Every paint after switching between two months far apart: nothing is cached.
void BM_PaintColdCache(benchmark::State& State)
{
    auto Store = FixtureFor(static_cast<int>(State.range(0))).Open();
    const TSimpleCalendarWalk Walks[2] = {WalkMonth(1850, 6, 1), WalkMonth(2050, 11, 1)};
    int Turn = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(PaintLookups(*Store, Walks[Turn++ & 1]));
}

// The same month painted again and again.
void BM_PaintWarmCache(benchmark::State& State)
{
    auto Store = FixtureFor(static_cast<int>(State.range(0))).Open();
    const TSimpleCalendarWalk Walk = WalkMonth(2008, 11, 1);
    for (auto _ : State)
        benchmark::DoNotOptimize(PaintLookups(*Store, Walk));
}

// One edited note, including writing the whole file to disk.
void BM_ChangeSaved(benchmark::State& State)
{
    auto Store = FixtureFor(static_cast<int>(State.range(0))).Open();
    // Two texts take turns so that every call really changes the note; the same text twice might
    // not count as a change and would end the run with an error.
    const QString Texts[2] = {"First text\r\nof the note", "Second text\r\nof the note"};
    int Turn = 0;
    for (auto _ : State)
        if (!Store->SetEventText(2008, 11, 5, Texts[Turn++ & 1]))
            State.SkipWithError("The note did not change");
}

// Removes the notes of the first 150 years, including the save.
void BM_DeleteEventsBefore(benchmark::State& State)
{
    TFixture& Fixture = FixtureFor(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        // Opening and destroying the store are left out of the timing. A fresh store each round is
        // needed because the previous purge already removed the old notes from the file.
        State.PauseTiming();
        auto Store = Fixture.Open();
        State.ResumeTiming();
        Store->DeleteEventsBefore(1950, 1, 1);
        State.PauseTiming();
        Store.reset();
        State.ResumeTiming();
    }
}

void Sizes(benchmark::internal::Benchmark* Benchmark)
{
    // Runs each benchmark once per file size: 1,000, 10,000 and 100,000 notes.
    Benchmark->Arg(1000)->Arg(10000)->Arg(100000);
}

} // namespace

BENCHMARK(BM_Open)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintColdCache)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintWarmCache)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeSaved)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteEventsBefore)->Apply(Sizes)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
