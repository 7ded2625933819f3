#pragma once

#include "core/SimpleCalDates.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// Calendars the user only looks at, such as the public holidays of a country:
// iCalendar files read with libical and never written. A file is read at the
// first lookup, and the days of a month are worked out when that month is first
// asked for; a file that changes on disk is read again. An event covers each day
// from its start to its end (at most a year), on the user's clock.
class TReadOnlyCalendars : public QObject
{
    Q_OBJECT

public:
    TReadOnlyCalendars();
    ~TReadOnlyCalendars() override;

    const QStringList& Files() const { return FFiles; }
    void SetFiles(const QStringList& Files);

    // Lookups read the files and work out months as they need them.
    bool HasEvents(Word Year, Word Month, Word Day) const;
    // The summaries of the day's events, file by file, in the order of each file.
    QStringList Summaries(Word Year, Word Month, Word Day) const;

    // A file changed on disk and will be read again.
    std::function<void(TReadOnlyCalendars* Sender)> OnChange;
    // A file that cannot be read or parsed, with the message to show; once per
    // file until it changes.
    std::function<void(const QString& Message)> OnBrokenFile;

private:
    struct TFile;
    using TMonthDays = std::array<QStringList, 32>;

    const TMonthDays& MonthOf(Word Year, Word Month) const;
    void Load(TFile& File) const;
    void FileChanged(const QString& Path);

    QStringList FFiles;
    std::vector<std::unique_ptr<TFile>> FCalendars;
    // The days of every month asked for, all files merged.
    mutable std::map<int, TMonthDays> FMonths;
    QFileSystemWatcher FWatcher;
};
