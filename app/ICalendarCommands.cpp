#include "app/ICalendarCommands.h"

#include "controls/MessageBoxes.h"
#include "core/SimpleCalEvents.h"
#include "core/XMLFiles.h"
#include "core/ZorvellGlobal.h"
#include "ical/ICalendarTransfer.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <optional>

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

// Events, or while they are switched off (their store holds nothing then) a store of
// the notes file made in Own.
TSimpleCalendarEvents& NotesOf(TSimpleCalendarEvents& Events,
                               std::unique_ptr<TSimpleCalendarEvents>& Own)
{
    if (Events.Enabled())
        return Events;
    Own = OpenNotesFile();
    return *Own;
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
void LogDetail(const QString& Detail)
{
    if (!Detail.isEmpty())
        qWarning("%s", qPrintable(Detail));
}

// What a command line did: its exit code, and what it reports or the error, with what
// a parser said beneath the error for the log.
struct TCommandOutcome
{
    int ExitCode = 0;
    QString Text;
    QString Detail;
};

TCommandOutcome OutcomeOf(const std::function<QString()>& Work)
{
    try {
        return {0, Work(), {}};
    } catch (const std::exception& Error) {
        return {1, QString::fromUtf8(Error.what()), FileErrorDetail(Error)};
    }
}

// The error first, its detail after it.
int Print(const TCommandOutcome& Outcome)
{
    if (Outcome.ExitCode == 0)
        PrintLine(stdout, Outcome.Text);
    else
        PrintLine(stderr, QStringLiteral("zorvell: ") + Outcome.Text);
    LogDetail(Outcome.Detail);
    return Outcome.ExitCode;
}

// Runs Work on the notes file and prints what it reports, or the error; the exit code.
int RunOnNotesFile(const std::function<QString(TSimpleCalendarEvents&)>& Work)
{
    return Print(OutcomeOf([&Work] { return Work(*OpenNotesFile()); }));
}

QString ImportedText(TSimpleCalendarEvents& Events, const QString& Path, const QString& ShownName)
{
    return TICalendarTransfer::ImportFile(Events, Path, ShownName).Report(ShownName);
}

// The request for the running copy: which notes file the command line would change,
// the file to import by its absolute path, and its name as the user gave it.
QByteArray ImportRequest(const QString& FileName)
{
    QByteArray Request;
    QDataStream Out(&Request, QIODevice::WriteOnly);
    Out << QFileInfo(EventsFileName()).absoluteFilePath() << QFileInfo(FileName).absoluteFilePath()
        << FileName;
    return Request;
}

std::optional<TCommandOutcome> OutcomeFromAnswer(const QByteArray& Answer)
{
    QDataStream In(Answer);
    TCommandOutcome Outcome;
    qint32 ExitCode = 0;
    In >> ExitCode >> Outcome.Text;
    if (Answer.isEmpty() || In.status() != QDataStream::Ok)
        return std::nullopt;
    Outcome.ExitCode = ExitCode;
    return Outcome;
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
        ShowInformationBox(Title, Work(NotesOf(Events, Own), FileName), Parent);
    } catch (const std::exception& Error) {
        LogDetail(FileErrorDetail(Error));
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
    if (const auto Answer = TSingleInstance::AskRunningCopy(ImportRequest(FileName))) {
        if (const auto Outcome = OutcomeFromAnswer(*Answer))
            return Print(*Outcome);
    }
    return RunOnNotesFile([&FileName](TSimpleCalendarEvents& Events) {
        return ImportedText(Events, FileName, FileName);
    });
}

QByteArray AnswerImportRequest(TSimpleCalendarEvents& Events, const QByteArray& Request)
{
    QDataStream In(Request);
    QString NotesFile, Path, ShownName;
    In >> NotesFile >> Path >> ShownName;
    // Another notes file is the command line's own to change; a relative path would
    // be read from this copy's folder.
    if (In.status() != QDataStream::Ok || !QDir::isAbsolutePath(Path) ||
        NotesFile != QFileInfo(EventsFileName()).absoluteFilePath())
        return {};
    const TCommandOutcome Outcome = OutcomeOf([&] {
        std::unique_ptr<TSimpleCalendarEvents> Own;
        return ImportedText(NotesOf(Events, Own), Path, ShownName);
    });
    // The detail goes to this copy's log; the command line prints the rest.
    LogDetail(Outcome.Detail);
    QByteArray Answer;
    QDataStream Out(&Answer, QIODevice::WriteOnly);
    Out << qint32(Outcome.ExitCode) << Outcome.Text;
    return Answer;
}

void ImportICalendarFromMenu(QWidget* Parent, TSimpleCalendarEvents& Events)
{
    RunFromMenu(Parent, false, Events, [](TSimpleCalendarEvents& Target, const QString& FileName) {
        return ImportedText(Target, FileName, FileName);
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
