// iCalendar: importing a 10,000-event file into an empty notes file, and the
// read-only calendar lookups and the whole paint of a calendar with a
// 2,000-event holiday calendar attached.

#include "calendar/SimpleCal.h"
#include "core/SimpleCalEvents.h"
#include "ical/ICalendarTransfer.h"
#include "ical/ReadOnlyCalendars.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Count whole-day events, one a day from First on, each with a two-line text.
QByteArray DailyEvents(int Count, QDate First)
{
    QByteArray Text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n";
    QDate Day = First;
    for (int Index = 0; Index < Count; ++Index, Day = Day.addDays(1))
        Text += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(Index) +
                "@bench\r\nDTSTAMP:20261215T000000Z\r\nDTSTART;VALUE=DATE:" +
                Day.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\nSUMMARY:Event " +
                QByteArray::number(Index) + "\r\nDESCRIPTION:Event " + QByteArray::number(Index) +
                "\\nwith a second line\r\nEND:VEVENT\r\n";
    return Text + "END:VCALENDAR\r\n";
}

void BM_Import10000Events(benchmark::State& State)
{
    QTemporaryDir Folder;
    const QByteArray Text = DailyEvents(10000, QDate(2000, 1, 1));
    int Run = 0;
    for (auto _ : State) {
        TSimpleCalendarEvents Events;
        Events.SetFileName(Folder.filePath(QStringLiteral("notes%1.xml").arg(++Run)));
        Events.SetEnabled(true);
        const TICalendarImportResult Result = TICalendarTransfer::ImportText(
            Events, Text, QStringLiteral("bench.ics"), QDate(2026, 12, 15));
        benchmark::DoNotOptimize(Result.NotesAdded);
    }
}
BENCHMARK(BM_Import10000Events)->Unit(benchmark::kMillisecond);

// A holiday calendar of 2,000 days from 2018 to 2023, the shown month among them.
QString HolidayFile(QTemporaryDir& Folder)
{
    const QString Path = Folder.filePath(QStringLiteral("holidays.ics"));
    QFile File(Path);
    if (File.open(QIODevice::WriteOnly))
        File.write(DailyEvents(2000, QDate(2018, 1, 1)));
    return Path;
}

// A file this large is read off the GUI thread: the lookups find its days once it is in.
void WaitUntilRead(const TReadOnlyCalendars& Calendars)
{
    while (!Calendars.HasEvents(2021, 6, 1))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The 42 lookups of one paint (three months), once the months have been worked out.
void BM_HolidayLookupsOfAPaint(benchmark::State& State)
{
    QTemporaryDir Folder;
    TReadOnlyCalendars Calendars;
    Calendars.SetFiles({HolidayFile(Folder)});
    WaitUntilRead(Calendars);
    const TSimpleCalendarWalk Walk = WalkMonth(2021, 6, 1);
    for (auto _ : State)
        for (const TSimpleCalendarWalkEntry& Cell : Walk)
            benchmark::DoNotOptimize(Calendars.HasEvents(Cell.Year, Cell.Month, Cell.Day));
}
BENCHMARK(BM_HolidayLookupsOfAPaint)->Unit(benchmark::kMicrosecond);

// A month worked out for the first time: the file is read once, then every month costs this.
void BM_HolidayNewMonth(benchmark::State& State)
{
    QTemporaryDir Folder;
    TReadOnlyCalendars Calendars;
    Calendars.SetFiles({HolidayFile(Folder)});
    WaitUntilRead(Calendars);
    Word Year = 1900;
    for (auto _ : State)
        benchmark::DoNotOptimize(Calendars.HasEvents(++Year, 6, 1));
}
BENCHMARK(BM_HolidayNewMonth)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// The whole paint of the desktop calendar with the holiday calendar attached.
void BM_PaintWithHolidays(benchmark::State& State)
{
    QTemporaryDir Folder;
    TSimpleCalendar Calendar;
    Calendar.SetShowOtherMonths(true);
    Calendar.SetShowWeekNumbers(true);
    Calendar.SetDate(EncodeDate(2021, 6, 1));
    Calendar.ReadOnlyCalendars()->SetFiles({HolidayFile(Folder)});
    WaitUntilRead(*Calendar.ReadOnlyCalendars());
    QImage Surface(Calendar.size(), QImage::Format_ARGB32_Premultiplied);
    Calendar.render(&Surface);
    for (auto _ : State) {
        Surface.fill(Qt::darkCyan);
        Calendar.render(&Surface);
        benchmark::DoNotOptimize(Surface.constBits());
    }
}
BENCHMARK(BM_PaintWithHolidays)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
