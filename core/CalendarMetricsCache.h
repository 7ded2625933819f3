#pragma once

#include "core/SimpleCalLayout.h"

#include <QFont>
#include <QHash>
#include <QString>

// The calendar's measures per font, kept from one run to the next. Measuring loads
// the font, which would hold the window back from the screen for several
// milliseconds at every start; measures read from the last run stand in until
// Confirm() takes them again, as the window manager maps the window and before the
// first paint, where a font or a language changed since then shows.
class TCalendarMetricsCache
{
public:
    // The one the calendars of the program measure through.
    static TCalendarMetricsCache& Instance();

    // Forgets this run's measures and reads what the last run kept. A missing or
    // damaged file leaves nothing to stand in.
    void Load(const QString& FileName);
    TSimpleCalendarMetrics MetricsFor(const QFont& Font);
    // Measures again what stood in from the file; true when anything differed.
    bool Confirm();
    // Keeps the measures of this run for the next one, when they differ from the file.
    void Save();

private:
    static QString KeyOf(const QFont& Font);

    QString FFileName;
    QHash<QString, TSimpleCalendarMetrics> FKept;
    QHash<QString, TSimpleCalendarMetrics> FUsed;
    // What stood in from the file, with the font to measure it in.
    QHash<QString, QFont> FUnconfirmed;
};
