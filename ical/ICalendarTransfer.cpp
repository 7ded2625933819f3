#include "ical/ICalendarTransfer.h"

#include "core/SimpleCalEvents.h"
#include "core/XMLFiles.h"
#include "ical/ICalendarEvents.h"
#include "ical/ICalendarFile.h"

#include <QHash>
#include <QStringList>
#include <QTime>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

const char* const ProductId = "-//Tolvane//Zorvell//EN";
const char* const FileIdAttribute = "id";

struct TICalendarComponentFree
{
    void operator()(icalcomponent* Component) const { icalcomponent_free(Component); }
};
using TICalendarComponent = std::unique_ptr<icalcomponent, TICalendarComponentFree>;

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

QString TICalendarImportResult::Report(const QString& FileName) const
{
    // English has no catalogue, so its singular is a text of its own; other languages
    // take their plural forms from %n, 0 included. Each count is a sentence of its own,
    // so that no language has to read numbers run together in a list.
    struct TCount
    {
        int Count;
        const char* One;
        const char* Many;
    };
    const TCount Counts[] = {
        {NotesAdded, QT_TRANSLATE_NOOP("TICalendarTransfer", "1 note added from “%1”."),
         QT_TRANSLATE_N_NOOP("TICalendarTransfer", "%n notes added from “%1”.")},
        {AlreadyThere, QT_TRANSLATE_NOOP("TICalendarTransfer", "1 was already in its note."),
         QT_TRANSLATE_N_NOOP("TICalendarTransfer", "%n were already in their notes.")},
        {WithoutDate,
         QT_TRANSLATE_NOOP("TICalendarTransfer", "1 event without a date was skipped."),
         QT_TRANSLATE_N_NOOP("TICalendarTransfer", "%n events without a date were skipped.")},
        {BadDates, QT_TRANSLATE_NOOP("TICalendarTransfer", "1 event with a bad date was skipped."),
         QT_TRANSLATE_N_NOOP("TICalendarTransfer", "%n events with a bad date were skipped.")},
        {WithoutText, QT_TRANSLATE_NOOP("TICalendarTransfer", "1 event without text was skipped."),
         QT_TRANSLATE_N_NOOP("TICalendarTransfer", "%n events without text were skipped.")},
        {BrokenLines, QT_TRANSLATE_NOOP("TICalendarTransfer", "1 broken line was skipped."),
         QT_TRANSLATE_N_NOOP("TICalendarTransfer", "%n broken lines were skipped.")},
    };
    QStringList Sentences;
    for (const TCount& Each : Counts)
        // The notes added are always told, even none.
        if (Each.Count > 0 || &Each == Counts)
            Sentences << (Each.Count == 1 ? TICalendarTransfer::tr(Each.One)
                                          : TICalendarTransfer::tr(Each.Many, nullptr, Each.Count));
    Sentences.first() = Sentences.first().arg(FileName);
    return Sentences.join(u' ');
}

QString TICalendarTransfer::NotesFileId(TSimpleCalendarEvents& Events)
{
    QString Id = Events.FileAttribute(FileIdAttribute);
    if (!Id.isEmpty())
        return Id;
    Id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    try {
        Events.SetFileAttribute(FileIdAttribute, Id);
    } catch (const std::runtime_error&) {
        // The notes file cannot be saved now; it keeps the identifier in memory and
        // saves it with its next change, and this export uses it already.
    }
    return Id;
}

namespace {

// Adds the note of Day to Calendar as one all-day event.
void AddNoteEvent(icalcomponent* Calendar, QDate Day, const QString& Text,
                  const icaltimetype& Stamp, const QString& FileId)
{
    icalcomponent* Event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_component(Calendar, Event);
    icalcomponent_add_property(
        Event, icalproperty_new_uid(TICalendarTransfer::NoteUid(Day, FileId).toUtf8().constData()));
    icalcomponent_add_property(Event, icalproperty_new_dtstamp(Stamp));
    icaltimetype Start = icaltime_null_date();
    Start.year = Day.year();
    Start.month = Day.month();
    Start.day = Day.day();
    icalcomponent_add_property(Event, icalproperty_new_dtstart(Start));
    icalcomponent_add_property(Event,
                               icalproperty_new_summary(EventTitle(Text).toUtf8().constData()));
    icalcomponent_add_property(Event, icalproperty_new_description(Text.toUtf8().constData()));
}

// A calendar of notes, each added by Add, as text.
QByteArray NotesCalendarText(const QDateTime& Stamp,
                             const std::function<void(icalcomponent*, const icaltimetype&)>& Add)
{
    KeepLibicalErrorsNonFatal();
    const TICalendarComponent Calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(Calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(Calendar.get(), icalproperty_new_prodid(ProductId));
    Add(Calendar.get(), icaltime_from_timet_with_zone(Stamp.toSecsSinceEpoch(), 0,
                                                      icaltimezone_get_utc_timezone()));
    char* Text = icalcomponent_as_ical_string_r(Calendar.get());
    const QByteArray Result(Text);
    icalmemory_free_buffer(Text);
    return Result;
}

} // namespace

QString TICalendarTransfer::NoteUid(QDate Day, const QString& FileId)
{
    // One note per day, so the day and the notes file name the event for good.
    return Day.toString(QStringLiteral("yyyyMMdd")) + u'-' + FileId + QStringLiteral("@zorvell");
}

QByteArray TICalendarTransfer::ExportText(const TSimpleCalendarEvents& Events,
                                          const QDateTime& Stamp, const QString& FileId)
{
    return NotesCalendarText(Stamp, [&](icalcomponent* Calendar, const icaltimetype& StampTime) {
        Events.ForEachEvent([&](Word Year, Word Month, Word Day, const QString& Text) {
            AddNoteEvent(Calendar, QDate(Year, Month, Day), Text, StampTime, FileId);
        });
    });
}

QByteArray TICalendarTransfer::NoteText(QDate Day, const QString& Text, const QDateTime& Stamp,
                                        const QString& FileId)
{
    return NotesCalendarText(Stamp, [&](icalcomponent* Calendar, const icaltimetype& StampTime) {
        AddNoteEvent(Calendar, Day, Text, StampTime, FileId);
    });
}

int TICalendarTransfer::ExportFile(TSimpleCalendarEvents& Events, const QString& FileName)
{
    int Count = 0;
    Events.ForEachEvent([&Count](Word, Word, Word, const QString&) { ++Count; });
    const QByteArray Text =
        ExportText(Events, QDateTime::currentDateTimeUtc(), NotesFileId(Events));
    TAtomicFileSave File(FileName);
    File.Write(std::string_view(Text.constData(), std::size_t(Text.size())));
    File.Commit(tr("Cannot export the notes to “%1”: %2."));
    return Count;
}

TICalendarImportResult TICalendarTransfer::ImportText(TSimpleCalendarEvents& Events,
                                                      const QByteArray& Text, const QString& Name,
                                                      QDate Today)
{
    const auto Refuse = [&Name](const char* Sentence) {
        return EICalendarError(tr(Sentence).arg(Name).toStdString());
    };
    const TICalendar Calendar(Text);
    if (!Calendar.IsCalendar())
        throw Refuse(QT_TR_NOOP("Cannot import “%1”: it is not an iCalendar file."));
    if (Calendar.EventCount() == 0)
        throw Refuse(QT_TR_NOOP("Cannot import “%1”: it holds no events."));

    TICalendarImportResult Result;
    Result.WithoutDate = Calendar.WithoutDate();
    Result.BadDates = Calendar.BadDates();
    Result.WithoutText = Calendar.WithoutText();
    Result.BrokenLines = Calendar.BrokenLines();
    const QDate From = Today.addYears(-1);
    TImportedNotes Notes(Events);
    Events.BeginUpdate();
    try {
        for (const TOccurrence& Each : Calendar.Starts(From, Today.addYears(2))) {
            // A time at the very edge of the years, moved onto the user's clock, may leave them.
            if (Each.Date.year() < 1 || Each.Date.year() > 9999)
                continue;
            const QString& EventNote = Calendar.Text(Each.Event);
            const QString Line =
                Each.Time ? Each.Time->toString(QStringLiteral("HH:mm ")) + EventNote : EventNote;
            ++(Notes.Add(Each.Date, Line) ? Result.NotesAdded : Result.AlreadyThere);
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
                                                      const QString& FileName,
                                                      const QString& ShownName)
{
    const QString Name = ShownName.isEmpty() ? FileName : ShownName;
    const TCalendarFileText File = ReadCalendarFile(FileName);
    if (!File.Error.isEmpty())
        throw EICalendarError(tr("Cannot import “%1”: %2").arg(Name, File.Error).toStdString());
    return ImportText(Events, File.Text, Name, QDate::currentDate());
}
