// iCalendar: importing a 10,000-event file into an empty notes file, and the
// read-only calendar lookups and the whole paint of a calendar with a
// 2,000-event holiday calendar attached, as one file or as a folder of one file
// per event.

#include "calendar/SimpleCal.h"
#include "core/SimpleCalEvents.h"
#include "ical/CalendarFolder.h"
#include "ical/ICalendarTransfer.h"
#include "ical/ReadOnlyCalendars.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QByteArray CalendarStart = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n";
const QByteArray CalendarEnd = "END:VCALENDAR\r\n";

// A whole-day event with a two-line text.
QByteArray DailyEvent(int Index, QDate Day)
{
    return "BEGIN:VEVENT\r\nUID:" + QByteArray::number(Index) +
           "@bench\r\nDTSTAMP:20261215T000000Z\r\nDTSTART;VALUE=DATE:" +
           Day.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\nSUMMARY:Event " +
           QByteArray::number(Index) + "\r\nDESCRIPTION:Event " + QByteArray::number(Index) +
           "\\nwith a second line\r\nEND:VEVENT\r\n";
}

// Count whole-day events, one a day from First on.
QByteArray DailyEvents(int Count, QDate First)
{
    QByteArray Text = CalendarStart;
    for (int Index = 0; Index < Count; ++Index)
        Text += DailyEvent(Index, First.addDays(Index));
    return Text + CalendarEnd;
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

// The same days as a folder of one file per event, as vdirsyncer keeps a calendar.
QString HolidayFolder(QTemporaryDir& Folder)
{
    const QString Path = Folder.filePath(QStringLiteral("holidays"));
    QDir().mkpath(Path);
    for (int Index = 0; Index < 2000; ++Index) {
        QFile File(Path + QStringLiteral("/%1.ics").arg(Index));
        if (File.open(QIODevice::WriteOnly))
            File.write(CalendarStart + DailyEvent(Index, QDate(2018, 1, 1).addDays(Index)) +
                       CalendarEnd);
    }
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

// The whole folder read for the first time, and read again after one of its files
// was written anew (the others are taken over unread).
void BM_ReadHolidayFolder(benchmark::State& State, bool OneChanged)
{
    QTemporaryDir Folder;
    const QString Path = HolidayFolder(Folder);
    std::vector<TCalendarPart> Read = ReadCalendarFolder(Path, {}).Parts;
    int Run = 0;
    for (auto _ : State) {
        if (OneChanged) {
            State.PauseTiming();
            QFile File(Path + QStringLiteral("/0.ics"));
            if (File.open(QIODevice::WriteOnly))
                File.write(CalendarStart + DailyEvent(++Run, QDate(2018, 1, 1)) + CalendarEnd);
            State.ResumeTiming();
        }
        benchmark::DoNotOptimize(
            ReadCalendarFolder(Path, OneChanged ? Read : std::vector<TCalendarPart>()).Parts);
    }
}
BENCHMARK_CAPTURE(BM_ReadHolidayFolder, first, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadHolidayFolder, one_changed, true)->Unit(benchmark::kMillisecond);

// The whole paint of the desktop calendar with the holiday calendar attached.
void BM_PaintWithHolidays(benchmark::State& State, QString (*Holidays)(QTemporaryDir&))
{
    QTemporaryDir Folder;
    TSimpleCalendar Calendar;
    Calendar.SetShowOtherMonths(true);
    Calendar.SetShowWeekNumbers(true);
    Calendar.SetDate(EncodeDate(2021, 6, 1));
    Calendar.ReadOnlyCalendars()->SetFiles({Holidays(Folder)});
    WaitUntilRead(*Calendar.ReadOnlyCalendars());
    QImage Surface(Calendar.size(), QImage::Format_ARGB32_Premultiplied);
    Calendar.render(&Surface);
    for (auto _ : State) {
        Surface.fill(Qt::darkCyan);
        Calendar.render(&Surface);
        benchmark::DoNotOptimize(Surface.constBits());
    }
}
BENCHMARK_CAPTURE(BM_PaintWithHolidays, file, &HolidayFile)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintWithHolidays, folder, &HolidayFolder)->Unit(benchmark::kMicrosecond);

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
