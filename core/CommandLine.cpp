/*
 * Turns the argument list into a TCommandLine. It registers its own options and Qt's switches with
 * a QCommandLineParser, strips -Debug, and parses. It then refuses, in this order, on a parser
 * error, a positional argument, more than one command, or --export or --import without a file
 * name, returning at the first refusal with its ErrorText. Otherwise Action and Command are chosen
 * separately, and the -platform and -display values are copied. CommandLineUsage builds the help
 * text from UsageRows in aligned columns, wrapped to UsageWidth.
 */
#include "core/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {

// TakesValue makes the option carry a value, so "-display :1" takes ":1" instead of leaving it as
// a positional argument that would be refused.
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

// This is an exact match with case ignored, so -DEBUG counts but --debug does not.
bool IsDebugSwitch(const QString& Argument)
{
    return Argument.compare(QLatin1String("-debug"), Qt::CaseInsensitive) == 0;
}

QString Translated(const char* Text)
{
    return QCoreApplication::translate("TCommandLine", Text);
}

// An option of the usage: its switches, with %1 for the value's name, and what it does.
struct TUsageRow
{
    const char* Switches;
    const char* Text;
};

// Only Text is marked for translation; Switches is shown as written, except for its %1.
constexpr std::array<TUsageRow, 9> UsageRows{{
    {"-h, --help", QT_TRANSLATE_NOOP("TCommandLine", "Show this help and exit.")},
    {"-v, --version", QT_TRANSLATE_NOOP("TCommandLine", "Show the version and exit.")},
    {"--preferences",
     QT_TRANSLATE_NOOP("TCommandLine",
                       "Open Preferences in the running calendar (starts one if none runs).")},
    {"--about",
     QT_TRANSLATE_NOOP("TCommandLine",
                       "Open the About box in the running calendar (starts one if none runs).")},
    {"--quit", QT_TRANSLATE_NOOP("TCommandLine", "Close the running calendar.")},
    {"--focus",
     QT_TRANSLATE_NOOP("TCommandLine",
                       "Give the running calendar the keyboard focus (starts one if none runs); "
                       "bind it to a key in your desktop's keyboard settings.")},
    {"--export %1",
     QT_TRANSLATE_NOOP("TCommandLine", "Write every note to the iCalendar file %1 and exit.")},
    {"--import %1",
     QT_TRANSLATE_NOOP("TCommandLine", "Add the events of the iCalendar file %1 to the notes "
                                       "and exit.")},
    {"-Debug", QT_TRANSLATE_NOOP("TCommandLine",
                                 "Debug mode: the calendar stays at a fixed place in front of "
                                 "the desktop, and more than one copy may run.")},
}};

constexpr qsizetype UsageWidth = 79;

// Text broken at blanks into lines of at most Width characters (a longer word stands
// alone), every line but the first starting with Indent blanks.
QString Wrapped(const QString& Text, qsizetype Indent, qsizetype Width)
{
    QString Result;
    qsizetype LineLength = 0;
    for (const QString& Word : Text.split(u' ', Qt::SkipEmptyParts)) {
        if (LineLength > 0 && LineLength + 1 + Word.size() > Width) {
            Result += u'\n' + QString(Indent, u' ');
            LineLength = 0;
        } else if (LineLength > 0) {
            Result += u' ';
            ++LineLength;
        }
        Result += Word;
        LineLength += Word.size();
    }
    return Result;
}

// Qt's catalogue of some languages (Hebrew) lacks the parser's refusals: ours carries
// them, and Qt's own translation comes first where there is one.
[[maybe_unused]] constexpr const char* ParserRefusals[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'.")};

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

    // The first argument is kept whatever it is, because parse() treats it as the program name.
    // Every later -Debug is removed, since the parser does not know it.
    QStringList Rest;
    for (const QString& Argument : Arguments)
        if (Rest.isEmpty() || !IsDebugSwitch(Argument))
            Rest.append(Argument);

    TCommandLine Result;
    // parse() fails on an unknown option or a missing value. Its error text comes from Qt's
    // catalogue, or from ParserRefusals where Qt's catalogue lacks it.
    if (!Parser.parse(Rest)) {
        Result.Action = TCommandLine::TAction::Refuse;
        Result.ErrorText = Parser.errorText();
        return Result;
    }
    // Only the first positional argument is named in the message.
    if (!Parser.positionalArguments().isEmpty()) {
        Result.Action = TCommandLine::TAction::Refuse;
        Result.ErrorText =
            Translated(QT_TRANSLATE_NOOP("TCommandLine", "Unexpected argument “%1”."))
                .arg(Parser.positionalArguments().constFirst());
        return Result;
    }
    // Help and version are not counted as commands, so "--help --quit" passes: Action becomes
    // ShowHelp while Command is still set to Quit.
    int Commands = 0;
    for (const QCommandLineOption& Option : {Preferences, About, Quit, Focus, Export, Import})
        Commands += int(Parser.isSet(Option));
    if (Commands > 1) {
        Result.Action = TCommandLine::TAction::Refuse;
        Result.ErrorText = Translated(QT_TRANSLATE_NOOP(
            "TCommandLine",
            "Give at most one of --preferences, --about, --quit, --focus, --export and --import."));
        return Result;
    }
    // This catches an explicit empty value such as "--export="; a switch with no value at all has
    // already failed in parse().
    for (const QCommandLineOption& Option : {Export, Import})
        if (Parser.isSet(Option) && Parser.value(Option).isEmpty()) {
            Result.Action = TCommandLine::TAction::Refuse;
            Result.ErrorText =
                Translated(QT_TRANSLATE_NOOP("TCommandLine", "--%1 needs a file name."))
                    .arg(Option.names().constFirst());
            return Result;
        }
    // Help comes before version, version before export, and export before import. With none of
    // them set, Action keeps its default.
    if (Parser.isSet(Help))
        Result.Action = TCommandLine::TAction::ShowHelp;
    else if (Parser.isSet(Version))
        Result.Action = TCommandLine::TAction::ShowVersion;
    else if (Parser.isSet(Export))
        Result.Action = TCommandLine::TAction::ExportICalendar;
    else if (Parser.isSet(Import))
        Result.Action = TCommandLine::TAction::ImportICalendar;
    // This is the export file when --export is set, otherwise the import file, and empty when
    // neither is given.
    Result.FileName = Parser.value(Parser.isSet(Export) ? Export : Import);
    if (Parser.isSet(Preferences))
        Result.Command = TInstanceCommand::Preferences;
    else if (Parser.isSet(About))
        Result.Command = TInstanceCommand::About;
    else if (Parser.isSet(Quit))
        Result.Command = TInstanceCommand::Quit;
    else if (Parser.isSet(Focus))
        Result.Command = TInstanceCommand::Focus;
    // QCommandLineParser::value returns the last value given, or an empty string when the switch
    // is absent.
    Result.Platform = Parser.value(QStringLiteral("platform"));
    Result.Display = Parser.value(QStringLiteral("display"));
    return Result;
}

// Column is the longest switch text plus 4: two leading blanks and a gap of at least two. With
// "FILE", "--export FILE" is 13 characters, so Column is 17. The descriptions are then wrapped to
// 62 characters, and their continuation lines are indented to 17.
QString CommandLineUsage()
{
    // The translated value name replaces %1 in both the switch and its description, so a longer
    // translation widens Column.
    const QString ValueName = Translated(QT_TRANSLATE_NOOP("TCommandLine", "FILE"));
    std::array<QString, UsageRows.size()> Switches;
    qsizetype Column = 0;
    for (std::size_t Row = 0; Row < UsageRows.size(); ++Row) {
        Switches[Row] =
            QString::fromLatin1(UsageRows[Row].Switches).replace(QLatin1String("%1"), ValueName);
        Column = std::max(Column, Switches[Row].size() + 4);
    }
    QString Usage =
        Translated(QT_TRANSLATE_NOOP("TCommandLine", "Usage: zorvell [option]")) + u'\n' +
        Translated(QT_TRANSLATE_NOOP("TCommandLine", "A month calendar on the desktop.")) +
        QStringLiteral("\n\n") + Translated(QT_TRANSLATE_NOOP("TCommandLine", "Options:")) + u'\n';
    for (std::size_t Row = 0; Row < UsageRows.size(); ++Row)
        Usage += (QStringLiteral("  ") + Switches[Row]).leftJustified(Column) +
                 Wrapped(Translated(UsageRows[Row].Text).replace(QLatin1String("%1"), ValueName),
                         Column, UsageWidth - Column) +
                 u'\n';
    // The closing note is wrapped at the full width with no indent.
    return Usage + u'\n' +
           Wrapped(Translated(QT_TRANSLATE_NOOP(
                       "TCommandLine", "Qt's own options, such as -display <name>, -platform "
                                       "<name> and -style <name>, are passed on to Qt.")),
                   0, UsageWidth) +
           u'\n';
}

QString VersionText()
{
    // A fixed text, printed for --version.
    return QStringLiteral("Zorvell 2.1");
}
