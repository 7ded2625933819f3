#include "ical/ICalendarTransfer.h"

#include "ical/ICalendarEvents.h"
#include "core/SimpleCalEvents.h"
#include "core/XMLFiles.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTime>
#include <algorithm>
#include <map>
#include <vector>

namespace {

const char* const ProductId = "-//Tolvane//Zorvell//EN";

QString FirstLine(const QString& Text)
{
    const qsizetype Break = Text.indexOf(u'\n');
    return Break < 0 ? Text : Text.left(Break);
}

// The notes an import works on, each read from the store once and written back once,
// so that a long series of events on one day does not rewrite a growing note each time.
class TImportedNotes
{
public:
    explicit TImportedNotes(TSimpleCalendarEvents& Events) : FEvents(Events) {}

    // Adds Text as lines of its own to the note of Date, unless they are there already.
    bool Add(QDate Date, const QString& Text)
    {
        auto [Found, IsNew] = FNotes.try_emplace(Date);
        TNote& Note = Found->second;
        if (IsNew)
            Note.Append(NoteStoredForm(
                FEvents.GetEventText(Word(Date.year()), Word(Date.month()), Word(Date.day()))));
        if (Note.Holds(Text))
            return false;
        Note.Append(Text);
        if (!Note.Changed)
            FChangeOrder.push_back(Date);
        Note.Changed = true;
        return true;
    }

    // In the order the days first changed, which is where the store puts new days.
    void Store()
    {
        for (const QDate Date : FChangeOrder)
            FEvents.SetEventText(Word(Date.year()), Word(Date.month()), Word(Date.day()),
                                 FNotes.at(Date).Lines.join(u'\n'));
    }

private:
    // A note and its lines, indexed, so that a day that gathers many events costs time
    // in proportion to them rather than to their square.
    struct TNote
    {
        QStringList Lines;
        QHash<QString, QList<qsizetype>> LineIndexes;
        bool Changed = false;

        void Append(const QString& More)
        {
            if (More.isEmpty())
                return;
            for (const QString& Line : More.split(u'\n')) {
                LineIndexes[Line].append(Lines.size());
                Lines.append(Line);
            }
        }

        // Whether the lines of Wanted follow each other somewhere in the note.
        bool Holds(const QString& Wanted) const
        {
            const QStringList WantedLines = Wanted.split(u'\n');
            const auto Starts = LineIndexes.constFind(WantedLines.first());
            if (Starts == LineIndexes.cend())
                return false;
            return std::any_of(Starts->begin(), Starts->end(), [&](qsizetype Start) {
                return Start + WantedLines.size() <= Lines.size() &&
                       std::equal(WantedLines.begin(), WantedLines.end(), Lines.begin() + Start);
            });
        }
    };
    TSimpleCalendarEvents& FEvents;
    std::map<QDate, TNote> FNotes;
    std::vector<QDate> FChangeOrder;
};

} // namespace

QString TICalendarImportResult::Report() const
{
    QStringList Parts;
    Parts << (NotesAdded == 1 ? TICalendarTransfer::tr("1 note added")
                              : TICalendarTransfer::tr("%1 notes added").arg(NotesAdded));
    if (AlreadyThere > 0)
        Parts << (AlreadyThere == 1
                      ? TICalendarTransfer::tr("1 already in its note")
                      : TICalendarTransfer::tr("%1 already in their notes").arg(AlreadyThere));
    if (WithoutDate > 0)
        Parts
            << (WithoutDate == 1
                    ? TICalendarTransfer::tr("1 event without a date skipped")
                    : TICalendarTransfer::tr("%1 events without a date skipped").arg(WithoutDate));
    if (WithoutText > 0)
        Parts << (WithoutText == 1
                      ? TICalendarTransfer::tr("1 event without text skipped")
                      : TICalendarTransfer::tr("%1 events without text skipped").arg(WithoutText));
    return Parts.join(QStringLiteral(", "));
}

QByteArray TICalendarTransfer::ExportText(const TSimpleCalendarEvents& Events,
                                          const QDateTime& Stamp)
{
    KeepLibicalErrorsNonFatal();
    const TICalendarComponent Calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(Calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(Calendar.get(), icalproperty_new_prodid(ProductId));
    const icaltimetype StampTime =
        icaltime_from_timet_with_zone(Stamp.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    Events.ForEachEvent([&](Word Year, Word Month, Word Day, const QString& Text) {
        icalcomponent* Event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        icalcomponent_add_component(Calendar.get(), Event);
        // One note per day, so the day names the event for good.
        const QByteArray Uid = QStringLiteral("%1%2%3-note@zorvell")
                                   .arg(Year, 4, 10, QLatin1Char('0'))
                                   .arg(Month, 2, 10, QLatin1Char('0'))
                                   .arg(Day, 2, 10, QLatin1Char('0'))
                                   .toUtf8();
        icalcomponent_add_property(Event, icalproperty_new_uid(Uid.constData()));
        icalcomponent_add_property(Event, icalproperty_new_dtstamp(StampTime));
        icaltimetype Start = icaltime_null_date();
        Start.year = Year;
        Start.month = Month;
        Start.day = Day;
        icalcomponent_add_property(Event, icalproperty_new_dtstart(Start));
        icalcomponent_add_property(Event,
                                   icalproperty_new_summary(FirstLine(Text).toUtf8().constData()));
        icalcomponent_add_property(Event, icalproperty_new_description(Text.toUtf8().constData()));
    });
    char* Text = icalcomponent_as_ical_string_r(Calendar.get());
    const QByteArray Result(Text);
    icalmemory_free_buffer(Text);
    return Result;
}

int TICalendarTransfer::ExportFile(const TSimpleCalendarEvents& Events, const QString& FileName)
{
    int Count = 0;
    Events.ForEachEvent([&Count](Word, Word, Word, const QString&) { ++Count; });
    const QByteArray Text = ExportText(Events, QDateTime::currentDateTimeUtc());
    TAtomicFileSave File(FileName);
    File.Write(std::string_view(Text.constData(), std::size_t(Text.size())));
    File.Commit(tr("Cannot export the notes to"));
    return Count;
}

TICalendarImportResult TICalendarTransfer::ImportText(TSimpleCalendarEvents& Events,
                                                      const QByteArray& Text, const QString& Name,
                                                      QDate Today)
{
    const auto Refuse = [&Name](const QString& Reason) {
        return EICalendarError(
            tr("Cannot import \"%1\": %2").arg(Name, Reason).toUtf8().toStdString());
    };
    const TICalendarComponent Root = ParseICalendar(Text);
    if (!Root)
        throw Refuse(tr("it is not an iCalendar file."));
    const std::vector<icalcomponent*> Found = EventsOf(Root.get());
    if (Found.empty())
        throw Refuse(tr("it holds no events."));

    TICalendarImportResult Result;
    const QDate From = Today.addYears(-1);
    const QDate To = Today.addYears(2);
    TImportedNotes Notes(Events);
    Events.BeginUpdate();
    try {
        for (icalcomponent* Event : Found) {
            const icaltimetype Start = icalcomponent_get_dtstart(Event);
            if (icaltime_is_null_time(Start) || !icaltime_is_valid_time(Start)) {
                ++Result.WithoutDate;
                continue;
            }
            const QString EventNote = EventText(Event);
            if (EventNote.isEmpty()) {
                ++Result.WithoutText;
                continue;
            }
            for (const TLocalStart& Each : EventStarts(Event, Start, From, To)) {
                if (!Each.Date.isValid() || Each.Date.year() < 1 || Each.Date.year() > 9999)
                    continue;
                const QString Line = Each.Time
                                         ? Each.Time->toString(QStringLiteral("HH:mm ")) + EventNote
                                         : EventNote;
                ++(Notes.Add(Each.Date, Line) ? Result.NotesAdded : Result.AlreadyThere);
            }
        }
        Notes.Store();
    } catch (...) {
        Events.EndUpdate();
        throw;
    }
    Events.EndUpdate();
    return Result;
}

TICalendarImportResult TICalendarTransfer::ImportFile(TSimpleCalendarEvents& Events,
                                                      const QString& FileName)
{
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        throw EICalendarError(
            tr("Cannot import \"%1\": %2").arg(FileName, File.errorString()).toStdString());
    return ImportText(Events, File.readAll(), FileName, QDate::currentDate());
}
