// One full paint of the default-size calendar showing a month with notes on ten days.

#include "calendar/SimpleCal.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_CalendarPaint(benchmark::State& State)
{
    QTemporaryDir folder;
    TSimpleCalendar calendar;
    calendar.SetShowOtherMonths(true);
    calendar.Events()->SetFileName(folder.filePath(QStringLiteral("ZorvellEvents.xml")));
    calendar.Events()->SetEnabled(true);
    // Days 1, 4, 7 and so on up to 28 give the ten noted days, and every month has all of them, so
    // the benchmark runs in any current month.
    for (Word day = 1; day <= 28; day += 3)
        calendar.Events()->SetEventText(calendar.TodayYear(), calendar.TodayMonth(), day,
                                        QStringLiteral("Note"));
    // The surface is made once at the widget's size; each round fills it first, so every render
    // starts from the same background.
    QImage surface(calendar.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : State) {
        surface.fill(Qt::darkCyan);
        calendar.render(&surface);
        // Reading the bits keeps the compiler from discarding the render as unused.
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BM_CalendarPaint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Falls back to the offscreen platform so the benchmark runs without a display, unless the
    // caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // QApplication takes Qt's own switches out of argv first; benchmark::Initialize then takes its
    // flags from what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
