#include "core/CommandLine.h"

#include <QCommandLineParser>
#include <array>

namespace {

struct TQtSwitch
{
    const char* Name;
    bool TakesValue;
};

// The switches QApplication and its xcb platform take out of argv themselves.
// They are accepted here so that they reach Qt, and never show in the usage.
constexpr std::array<TQtSwitch, 22> QtSwitches{{
    {"display", true},         {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},        {"style", true},
    {"stylesheet", true},      {"session", true},       {"name", true},
    {"title", true},           {"qwindowtitle", true},  {"geometry", true},
    {"qwindowgeometry", true}, {"icon", true},          {"qwindowicon", true},
    {"visual", true},          {"qmljsdebugger", true}, {"reverse", false},
    {"widgetcount", false},    {"testability", false},  {"nograb", false},
    {"dograb", false},
}};

bool IsDebugSwitch(const QString& Argument)
{
    return Argument.compare(QLatin1String("-debug"), Qt::CaseInsensitive) == 0;
}

} // namespace

TCommandLine ParseCommandLine(const QStringList& Arguments)
{
    QCommandLineParser Parser;
    // Qt's switches are single-dash words (-display, -platform).
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption Help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption Version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption Preferences(QStringLiteral("preferences"));
    const QCommandLineOption About(QStringLiteral("about"));
    const QCommandLineOption Quit(QStringLiteral("quit"));
    const QCommandLineOption Focus(QStringLiteral("focus"));
    const QCommandLineOption Export(QStringLiteral("export"), QString(), QStringLiteral("file"));
    const QCommandLineOption Import(QStringLiteral("import"), QString(), QStringLiteral("file"));
    for (const QCommandLineOption& Option :
         {Help, Version, Preferences, About, Quit, Focus, Export, Import})
        Parser.addOption(Option);
    for (const TQtSwitch& Switch : QtSwitches) {
        const QString Name = QString::fromLatin1(Switch.Name);
        Parser.addOption(Switch.TakesValue ? QCommandLineOption(Name, QString(), Name)
                                           : QCommandLineOption(Name));
    }

    QStringList Rest;
    for (const QString& Argument : Arguments)
        if (Rest.isEmpty() || !IsDebugSwitch(Argument))
            Rest.append(Argument);

    TCommandLine Result;
    if (!Parser.parse(Rest)) {
        Result.Action = TCommandLine::TAction::Refuse;
        Result.ErrorText = Parser.errorText();
        return Result;
    }
    if (!Parser.positionalArguments().isEmpty()) {
        Result.Action = TCommandLine::TAction::Refuse;
        Result.ErrorText = QStringLiteral("Unexpected argument '%1'.")
                               .arg(Parser.positionalArguments().constFirst());
        return Result;
    }
    int Commands = 0;
    for (const QCommandLineOption& Option : {Preferences, About, Quit, Focus, Export, Import})
        Commands += int(Parser.isSet(Option));
    if (Commands > 1) {
        Result.Action = TCommandLine::TAction::Refuse;
        Result.ErrorText = QStringLiteral(
            "Give at most one of --preferences, --about, --quit, --focus, --export and --import.");
        return Result;
    }
    for (const QCommandLineOption& Option : {Export, Import})
        if (Parser.isSet(Option) && Parser.value(Option).isEmpty()) {
            Result.Action = TCommandLine::TAction::Refuse;
            Result.ErrorText =
                QStringLiteral("--%1 needs a file name.").arg(Option.names().constFirst());
            return Result;
        }
    if (Parser.isSet(Help))
        Result.Action = TCommandLine::TAction::ShowHelp;
    else if (Parser.isSet(Version))
        Result.Action = TCommandLine::TAction::ShowVersion;
    else if (Parser.isSet(Export))
        Result.Action = TCommandLine::TAction::ExportICalendar;
    else if (Parser.isSet(Import))
        Result.Action = TCommandLine::TAction::ImportICalendar;
    Result.FileName = Parser.value(Parser.isSet(Export) ? Export : Import);
    if (Parser.isSet(Preferences))
        Result.Command = TInstanceCommand::Preferences;
    else if (Parser.isSet(About))
        Result.Command = TInstanceCommand::About;
    else if (Parser.isSet(Quit))
        Result.Command = TInstanceCommand::Quit;
    else if (Parser.isSet(Focus))
        Result.Command = TInstanceCommand::Focus;
    Result.Platform = Parser.value(QStringLiteral("platform"));
    Result.Display = Parser.value(QStringLiteral("display"));
    return Result;
}

QString CommandLineUsage()
{
    return QStringLiteral(
        "Usage: zorvell [option]\n"
        "A month calendar on the desktop.\n"
        "\n"
        "Options:\n"
        "  -h, --help     Show this help and exit.\n"
        "  -v, --version  Show the version and exit.\n"
        "  --preferences  Open Preferences in the running calendar (starts one if none runs).\n"
        "  --about        Open the About box in the running calendar (starts one if none runs).\n"
        "  --quit         Close the running calendar.\n"
        "  --focus        Give the running calendar the keyboard focus (starts one if none\n"
        "                 runs); bind it to a key in your desktop's keyboard settings.\n"
        "  --export FILE  Write every note to the iCalendar file FILE and exit.\n"
        "  --import FILE  Add the events of the iCalendar file FILE to the notes and exit.\n"
        "  -Debug         Debug mode: the calendar stays at a fixed place in front of the\n"
        "                 desktop, and more than one copy may run.\n"
        "\n"
        "Qt's own options, such as -display <name>, -platform <name> and -style <name>,\n"
        "are passed on to Qt.\n");
}

QString VersionText()
{
    return QStringLiteral("Zorvell 2.1");
}
