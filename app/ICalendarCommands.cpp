#include "app/ICalendarCommands.h"

#include "controls/MessageBoxes.h"
#include "core/SimpleCalEvents.h"
#include "core/XMLFiles.h"
#include "core/ZorvellGlobal.h"
#include "ical/ICalendarTransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <cstdio>
#include <memory>

namespace {

// The translation context of the texts here.
struct TICalendarCommands
{
    Q_DECLARE_TR_FUNCTIONS(TICalendarCommands)
};

TICalendarFileAnswer& FileAnswer()
{
    static TICalendarFileAnswer Answer;
    return Answer;
}

QString AskForFile(QWidget* Parent, const QString& Title, bool Save)
{
    if (FileAnswer())
        return FileAnswer()(Save);
    QFileDialog Dialog(Parent, Title, QDir::homePath(),
                       TICalendarCommands::tr("iCalendar files (*.ics);;All files (*)"));
    Dialog.setAcceptMode(Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    Dialog.setFileMode(Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (Save) {
        Dialog.setDefaultSuffix(QStringLiteral("ics"));
        Dialog.selectFile(QStringLiteral("Zorvell.ics"));
    }
    return Dialog.exec() == QDialog::Accepted ? Dialog.selectedFiles().value(0) : QString();
}

// The notes file opened by a store of its own: for the command line, and for the
// menu while the calendar's notes are switched off (their store holds nothing then).
std::unique_ptr<TSimpleCalendarEvents> OpenNotesFile()
{
    auto Events = std::make_unique<TSimpleCalendarEvents>();
    Events->SetFileName(EventsFileName());
    Events->SetEnabled(true);
    return Events;
}

void PrintLine(std::FILE* Stream, const QString& Text)
{
    std::fprintf(Stream, "%s\n", Text.toLocal8Bit().constData());
}

QString ExportedText(int Count, const QString& FileName)
{
    // English has no catalogue: its singular is a text of its own.
    const QString Sentence =
        Count == 1 ? TICalendarCommands::tr("1 note exported to “%1”.")
                   : TICalendarCommands::tr("%n notes exported to “%1”.", nullptr, Count);
    return Sentence.arg(FileName);
}

// What a parser said beneath the message the user reads goes to the log only.
void LogDetail(const std::exception& Error)
{
    if (const QString Detail = FileErrorDetail(Error); !Detail.isEmpty())
        qWarning("%s", qPrintable(Detail));
}

// Runs Work on the notes file and prints what it reports, or the error; the exit code.
int RunOnNotesFile(const std::function<QString(TSimpleCalendarEvents&)>& Work)
{
    try {
        const auto Events = OpenNotesFile();
        PrintLine(stdout, Work(*Events));
        return 0;
    } catch (const std::exception& Error) {
        PrintLine(stderr, QStringLiteral("zorvell: ") + QString::fromUtf8(Error.what()));
        LogDetail(Error);
        return 1;
    }
}

// Asks for the file and runs Work on the calendar's notes, or on the notes file while
// they are switched off; tells what Work reports, or the error, in a box.
template <typename TEvents, typename TWork>
void RunFromMenu(QWidget* Parent, bool Save, TEvents& Events, const TWork& Work)
{
    const QString Title = Save ? TICalendarCommands::tr("Export iCalendar")
                               : TICalendarCommands::tr("Import iCalendar");
    const QString FileName = AskForFile(Parent, Title, Save);
    if (FileName.isEmpty())
        return;
    try {
        std::unique_ptr<TSimpleCalendarEvents> Own;
        if (!Events.Enabled())
            Own = OpenNotesFile();
        ShowInformationBox(Title, Work(Own ? *Own : Events, FileName), Parent);
    } catch (const std::exception& Error) {
        LogDetail(Error);
        ShowErrorBox(Title, QString::fromUtf8(Error.what()), Parent);
    }
}

} // namespace

int ExportICalendar(const QString& FileName)
{
    return RunOnNotesFile([&FileName](TSimpleCalendarEvents& Events) {
        return ExportedText(TICalendarTransfer::ExportFile(Events, FileName), FileName);
    });
}

int ImportICalendar(const QString& FileName)
{
    return RunOnNotesFile([&FileName](TSimpleCalendarEvents& Events) {
        return TICalendarTransfer::ImportFile(Events, FileName).Report(FileName);
    });
}

void ImportICalendarFromMenu(QWidget* Parent, TSimpleCalendarEvents& Events)
{
    RunFromMenu(Parent, false, Events, [](TSimpleCalendarEvents& Target, const QString& FileName) {
        return TICalendarTransfer::ImportFile(Target, FileName).Report(FileName);
    });
}

void ExportICalendarFromMenu(QWidget* Parent, TSimpleCalendarEvents& Events)
{
    RunFromMenu(Parent, true, Events, [](TSimpleCalendarEvents& Source, const QString& FileName) {
        return ExportedText(TICalendarTransfer::ExportFile(Source, FileName), FileName);
    });
}

void SetICalendarFileAnswer(TICalendarFileAnswer Answer)
{
    FileAnswer() = std::move(Answer);
}
