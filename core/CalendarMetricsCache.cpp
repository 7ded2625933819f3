/*
 * Keeps the calendar's measures per font key from one run to the next in a text file, one line per
 * key. Load fills FKept from the file. MetricsFor answers from FUsed first, then from FKept,
 * recording the font in FUnconfirmed; failing both, it measures with MeasureCalendar. Confirm
 * measures the stood-in entries again and overwrites them in FUsed. Save writes FUsed through a
 * QSaveFile when it differs from FKept. Load must come first, since Save does nothing while
 * FFileName is empty.
 */
#include "core/CalendarMetricsCache.h"

#include "core/FileOwnership.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QSaveFile>
#include <QScreen>
#include <QTextStream>
#include <array>

namespace {

// Far beyond any font a calendar is read in; a file claiming more is not believed.
constexpr int LargestMeasure = 2000;

// One line per font: the five measures in this order, a tab, the font's key.
std::array<int*, 5> Fields(TSimpleCalendarMetrics& Metrics)
{
    // The order here is the column order of the file, and both ReadLine and WrittenLine go through
    // it. Reordering would make an old file load its numbers into the wrong fields, and since they
    // stay within range they would be accepted.
    return {&Metrics.CellWidth, &Metrics.CellHeight, &Metrics.DayNameHeight, &Metrics.HeaderHeight,
            &Metrics.WeekNumberWidth};
}

// Everything after the first tab is the key, so a key may itself hold tabs. "20 18 15 24 22\tK"
// gives key "K" and the five measures in Fields order. The line is refused when it has no tab, an
// empty key, anything but five single-blank-separated numbers, or a number outside
// 1..LargestMeasure. Metrics may be partly written on refusal, and Load then drops it.
bool ReadLine(const QString& Line, QString& Key, TSimpleCalendarMetrics& Metrics)
{
    const qsizetype Tab = Line.indexOf('\t');
    if (Tab < 0)
        return false;
    Key = Line.mid(Tab + 1);
    const QStringList Numbers = Line.left(Tab).split(' ');
    const std::array<int*, 5> Targets = Fields(Metrics);
    if (Key.isEmpty() || Numbers.size() != qsizetype(Targets.size()))
        return false;
    for (std::size_t Index = 0; Index < Targets.size(); ++Index) {
        bool Number = false;
        *Targets[Index] = Numbers[qsizetype(Index)].toInt(&Number);
        if (!Number || *Targets[Index] < 1 || *Targets[Index] > LargestMeasure)
            return false;
    }
    return true;
}

// Metrics is taken by value because Fields needs a non-const reference.
QString WrittenLine(const QString& Key, TSimpleCalendarMetrics Metrics)
{
    QStringList Numbers;
    for (const int* Field : Fields(Metrics))
        Numbers.append(QString::number(*Field));
    return Numbers.join(' ') + '\t' + Key + '\n';
}

} // namespace

TCalendarMetricsCache& TCalendarMetricsCache::Instance()
{
    static TCalendarMetricsCache Cache;
    return Cache;
}

// A change of font, locale or logical DPI gives a new key, for example "…|de_DE|96", so such a
// change leads to measuring again rather than reusing stale values. Without a screen the
// resolution part is 0.
QString TCalendarMetricsCache::KeyOf(const QFont& Font)
{
    // The names measured are the locale's; a point size turns into pixels by the
    // screen's resolution.
    const QScreen* Screen = QGuiApplication::primaryScreen();
    const qreal Resolution = Screen ? Screen->logicalDotsPerInchY() : 0;
    return Font.toString() + '|' + QLocale::system().name() + '|' + QString::number(Resolution);
}

// All three maps are cleared even when the file then fails to open, so nothing from before stands
// in. A later line with the same key replaces the earlier one, because QHash::insert overwrites.
void TCalendarMetricsCache::Load(const QString& FileName)
{
    FFileName = FileName;
    FKept.clear();
    FUsed.clear();
    FUnconfirmed.clear();
    if (FileName.isEmpty())
        return;
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream Stream(&File);
    QString Line;
    while (Stream.readLineInto(&Line)) {
        QString Key;
        TSimpleCalendarMetrics Metrics;
        if (ReadLine(Line, Key, Metrics))
            FKept.insert(Key, Metrics);
    }
}

// A key found in the file is recorded for Confirm only on its first use; later calls are answered
// from FUsed and record nothing more.
TSimpleCalendarMetrics TCalendarMetricsCache::MetricsFor(const QFont& Font)
{
    const QString Key = KeyOf(Font);
    if (const auto Used = FUsed.constFind(Key); Used != FUsed.cend())
        return *Used;
    if (const auto Kept = FKept.constFind(Key); Kept != FKept.cend()) {
        FUnconfirmed.insert(Key, Font);
        return FUsed[Key] = *Kept;
    }
    return FUsed[Key] = MeasureCalendar(Font);
}

// Clears FUnconfirmed, so a second Confirm measures nothing until another kept entry is used. A
// true result tells the caller that layout drawn with the stood-in measures is now out of date.
bool TCalendarMetricsCache::Confirm()
{
    bool Differed = false;
    for (auto Entry = FUnconfirmed.cbegin(); Entry != FUnconfirmed.cend(); ++Entry) {
        const TSimpleCalendarMetrics Measured = MeasureCalendar(Entry.value());
        TSimpleCalendarMetrics& Used = FUsed[Entry.key()];
        Differed = Differed || Measured != Used;
        Used = Measured;
    }
    FUnconfirmed.clear();
    return Differed;
}

// The whole hashes are compared, so a run that used only some of the kept keys still rewrites the
// file, and the unused keys drop out of it. The result of MakeFolders is ignored; a failed open or
// commit leaves the old file in place.
void TCalendarMetricsCache::Save()
{
    if (FFileName.isEmpty() || FUsed == FKept)
        return;
    // Only a cache: a start that cannot keep it measures again next time.
    MakeFolders(QFileInfo(FFileName).absolutePath());
    QSaveFile File(FFileName);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream Stream(&File);
    for (auto Entry = FUsed.cbegin(); Entry != FUsed.cend(); ++Entry) {
        // A key holding a line break would split its line and could not be read back.
        if (Entry.key().contains('\n'))
            continue;
        Stream << WrittenLine(Entry.key(), Entry.value());
    }
    Stream.flush();
    // Only after a successful commit does FKept match FUsed, which turns a repeated Save into a
    // no-op.
    if (File.commit())
        FKept = FUsed;
}
