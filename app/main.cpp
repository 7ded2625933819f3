#include "app/ICalendarCommands.h"
#include "app/InstanceCommands.h"
#include "app/SessionEnd.h"
#include "app/StartupTrace.h"
#include "app/Translations.h"
#include "app/ZorvellApplication.h"
#include "app/ZorvellMainFrm.h"
#include "calendar/SimpleCal.h"
#include "controls/MessageBoxes.h"
#include "core/CalendarMetricsCache.h"
#include "core/CommandLine.h"
#include "core/XMLFiles.h"
#include "core/XMLRegFile.h"
#include "core/ZorvellGlobal.h"
#include "platform/DesktopWindow.h"
#include "platform/DisplayCheck.h"
#include "platform/RootWatcher.h"
#include "platform/SingleInstance.h"
#include "platform/XcbSupport.h"

#include <QLocale>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

void ReportStartError(const QString& Message)
{
    std::fprintf(stderr, "zorvell: %s\n", Message.toLocal8Bit().constData());
}

QStringList ArgumentsOf(int argc, char* argv[])
{
    QStringList Arguments;
    for (int Index = 0; Index < argc; ++Index)
        Arguments.append(QString::fromLocal8Bit(argv[Index]));
    return Arguments;
}

void ReportStartError(const std::exception& Error)
{
    ReportStartError(QString::fromUtf8(Error.what()));
    // What a parser said beneath the message, for the log.
    if (const QString Detail = FileErrorDetail(Error); !Detail.isEmpty())
        ReportStartError(Detail);
}

// Answers what needs no display: --help, --version, a command line that is refused, and
// the iCalendar export and import, in the user's language.
int AnswerWithoutCalendar(const QStringList& Arguments, int argc, char* argv[])
{
    const QCoreApplication Application(argc, argv);
    const TTranslations Translations(QLocale::system());
    // Parsed again with the catalogues in place, for Qt's own texts of a refused line.
    const TCommandLine CommandLine = ParseCommandLine(Arguments);
    switch (CommandLine.Action) {
    case TCommandLine::TAction::ShowHelp:
        std::fputs(CommandLineUsage().toLocal8Bit().constData(), stdout);
        return 0;
    case TCommandLine::TAction::ShowVersion:
        std::printf("%s\n", VersionText().toLocal8Bit().constData());
        return 0;
    case TCommandLine::TAction::Refuse:
        ReportStartError(CommandLine.ErrorText);
        std::fputs(CommandLineUsage().toLocal8Bit().constData(), stderr);
        return 2;
    case TCommandLine::TAction::ExportICalendar:
        InitZorvellGlobal(argc, argv);
        return ExportICalendar(CommandLine.FileName);
    case TCommandLine::TAction::ImportICalendar:
        InitZorvellGlobal(argc, argv);
        return ImportICalendar(CommandLine.FileName);
    case TCommandLine::TAction::Run:
        break;
    }
    return 0;
}

// Settles the folder of the two files and the display to use; the exit code when there
// is no display to use.
std::optional<int> PrepareDisplay(const TCommandLine& CommandLine, int argc, char* argv[])
{
    InitZorvellGlobal(argc, argv);
    const TDisplaySituation Situation = ProbeDisplays(CommandLine.Platform, CommandLine.Display);
    TDisplayChoice Display = ChooseDisplay(Situation);
    if (!Display.Failure.isEmpty() || !Display.Notice.isEmpty()) {
        // Told in the user's language; the catalogues need an application object, which
        // is gone again before the one that opens the display.
        const QCoreApplication Application(argc, argv);
        const TTranslations Translations(QLocale::system());
        Display = ChooseDisplay(Situation);
    }
    if (!Display.Failure.isEmpty()) {
        ReportStartError(Display.Failure);
        return 1;
    }
    if (!Display.Notice.isEmpty())
        ReportStartError(Display.Notice);
    if (!Display.Platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", Display.Platform);
    return std::nullopt;
}

// Claims the display for this copy, or hands Command to the copy that runs there. Returns
// the exit code when this copy is not the one to show the calendar.
std::optional<int> ClaimInstance(TSingleInstance& Instance, TInstanceCommand Command)
{
    // A command is for whichever copy runs, a debug one too.
    if ((Command != TInstanceCommand::None || !DebugMode()) && Instance.OtherCopyRuns()) {
        if (Command != TInstanceCommand::None) {
            if (Instance.SendCommand(Command))
                return 0;
            ReportStartError(
                QCoreApplication::translate("main", "The running Zorvell cannot be reached."));
            return 1;
        }
        ShowInformationBox(QCoreApplication::translate("main", "Information"),
                           QCoreApplication::translate(
                               "main", "There is already an instance of Zorvell running."));
        return 0;
    }
    TraceStartup("single instance");
    if (Command == TInstanceCommand::Quit) {
        ReportStartError(QCoreApplication::translate("main", "Zorvell is not running."));
        return 1;
    }
    return std::nullopt;
}

// Shows the calendar and runs until it closes; Command is one no other copy took.
int RunCalendar(TZorvellApplication& Application, TSingleInstance& Instance,
                TInstanceCommand Command)
{
    TCalendarMetricsCache::Instance().Load(CalendarMetricsFileName());
    std::unique_ptr<TTolvaneZorvellMainForm> MainForm;
    try {
        MainForm = std::make_unique<TTolvaneZorvellMainForm>();
    } catch (const std::exception& Error) {
        ReportStartError(Error);
        ShowErrorBox(QCoreApplication::translate("main", "Application Error"),
                     QString::fromUtf8(Error.what()));
        return 1;
    }
    Instance.OnCommand = [&MainForm](TInstanceCommand Received) {
        RunInstanceCommand(*MainForm, Received);
    };
    Instance.OnRequest = [&MainForm](const QByteArray& Request,
                                     const std::function<void(const QByteArray&)>& Answer) {
        Answer(AnswerInstanceRequest(*MainForm, Request));
    };
    Instance.ListenForCommands();
    // Signals and the session manager end the program through the main window's Close.
    new TSessionEnd(MainForm.get());
    TraceFirstPaint(MainForm->MainCalendar);
    // The first widget shown starts the accessibility bridge, a few milliseconds of
    // D-Bus. Shown after the window, the calendar starts it once the window is on its
    // way to the window manager, so the two overlap; it is in the first paint all the same.
    MainForm->MainCalendar->hide();
    MainForm->show();
    MainForm->MainCalendar->show();
    TraceStartup("shown");
    // --preferences or --about with no copy running: this copy is the one to do it.
    if (Command != TInstanceCommand::None)
        QTimer::singleShot(0, MainForm.get(),
                           [&MainForm, Command] { RunInstanceCommand(*MainForm, Command); });
    return Application.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    TraceStartup("main");
    // Before the application object takes Qt's own switches out of argv, and
    // before any display is needed.
    const QStringList Arguments = ArgumentsOf(argc, argv);
    const TCommandLine CommandLine = ParseCommandLine(Arguments);
    if (CommandLine.Action != TCommandLine::TAction::Run)
        return AnswerWithoutCalendar(Arguments, argc, argv);
    if (const std::optional<int> ExitCode = PrepareDisplay(CommandLine, argc, argv))
        return *ExitCode;

    TZorvellApplication Application(argc, argv);
    TraceStartup("application object");
    // The atoms of the single-instance claim and of the main window, asked for now in
    // one round trip, are answered while the translations load.
    for (const auto& Names :
         {TSingleInstance::AtomNames(), TDesktopWindow::AtomNames(), TRootWatcher::AtomNames()})
        Xcb::InternAtoms(Names);
    Xcb::Flush();
    const TTranslations Translations(QLocale::system());
    TraceStartup("translations");
    TXMLRegistryFile::ReportSaveError = [](const std::string& Message) {
        ShowErrorBox(QCoreApplication::translate("main", "Error"), QString::fromStdString(Message));
    };

    TSingleInstance Instance("TTolvaneZorvellMainForm");
    if (const std::optional<int> ExitCode = ClaimInstance(Instance, CommandLine.Command))
        return *ExitCode;
    return RunCalendar(Application, Instance, CommandLine.Command);
}
