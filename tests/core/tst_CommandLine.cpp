/*
 * Checks the action, instance command and iCalendar file name that ParseCommandLine picks, how it
 * handles Qt's own switches, and the usage and version texts. Program prepends a program path to
 * each argument list. A refused line must carry an error text and any other line none. For refused
 * lines, Command and FileName are not checked.
 */
#include "core/CommandLine.h"

#include <QtTest>

// Declared so TAction and TInstanceCommand can serve as data-table columns and in QFETCH.
Q_DECLARE_METATYPE(TCommandLine::TAction)
Q_DECLARE_METATYPE(TInstanceCommand)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void actions_data();
    void actions();
    void qtSwitchesReachTheDisplayCheck_data();
    void qtSwitchesReachTheDisplayCheck();
    void usageNamesEveryOption();
};

namespace {

using TAction = TCommandLine::TAction;

QStringList Program(QStringList Arguments)
{
    // The program path goes first, so a test's list holds only the arguments after it.
    Arguments.prepend(QStringLiteral("/usr/bin/zorvell"));
    return Arguments;
}

} // namespace

void TestCommandLine::actions_data()
{
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<TAction>("Action");
    QTest::addColumn<TInstanceCommand>("Command");
    QTest::addColumn<QString>("FileName");

    const auto None = TInstanceCommand::None;
    // Help beats a command, so for "--quit -h" help is shown while Command still records Quit.
    // -Debug is accepted anywhere and in any letter case. Qt's switches are skipped without
    // changing the action, whether their value is separate or joined and whether they have one
    // dash or two.
    QTest::newRow("nothing") << QStringList{} << TAction::Run << None << QString();
    QTest::newRow("--help") << QStringList{"--help"} << TAction::ShowHelp << None << QString();
    QTest::newRow("-h") << QStringList{"-h"} << TAction::ShowHelp << None << QString();
    QTest::newRow("help beats a command")
        << QStringList{"--quit", "-h"} << TAction::ShowHelp << TInstanceCommand::Quit << QString();
    QTest::newRow("--version") << QStringList{"--version"} << TAction::ShowVersion << None
                               << QString();
    QTest::newRow("-v") << QStringList{"-v"} << TAction::ShowVersion << None << QString();
    QTest::newRow("--preferences") << QStringList{"--preferences"} << TAction::Run
                                   << TInstanceCommand::Preferences << QString();
    QTest::newRow("--about") << QStringList{"--about"} << TAction::Run << TInstanceCommand::About
                             << QString();
    QTest::newRow("--quit") << QStringList{"--quit"} << TAction::Run << TInstanceCommand::Quit
                            << QString();
    QTest::newRow("--focus") << QStringList{"--focus"} << TAction::Run << TInstanceCommand::Focus
                             << QString();
    QTest::newRow("-Debug anywhere, any case")
        << QStringList{"-dEBUG", "--about", "-Debug"} << TAction::Run << TInstanceCommand::About
        << QString();
    QTest::newRow("Qt's switches with values")
        << QStringList{"-style", "windows", "-stylesheet=a.qss", "-reverse", "-name", "x"}
        << TAction::Run << None << QString();
    QTest::newRow("Qt's switches with two dashes")
        << QStringList{"--platform", "xcb", "--display", ":0"} << TAction::Run << None << QString();

    // Refused: unknown options, -Debug look-alikes, stray words, missing values.
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << TAction::Refuse << None << QString();
    QTest::newRow("unknown single dash")
        << QStringList{"-x"} << TAction::Refuse << None << QString();
    // -Debug must match whole, with a single dash.
    QTest::newRow("-Debug2") << QStringList{"-Debug2"} << TAction::Refuse << None << QString();
    QTest::newRow("--Debug") << QStringList{"--Debug"} << TAction::Refuse << None << QString();
    QTest::newRow("stray word") << QStringList{"notes.xml"} << TAction::Refuse << None << QString();
    QTest::newRow("missing value")
        << QStringList{"-display"} << TAction::Refuse << None << QString();
    // Only one command is allowed on a line, whether two commands, --focus with another command,
    // or a command with an import.
    QTest::newRow("two commands") << QStringList{"--about", "--quit"} << TAction::Refuse << None
                                  << QString();
    QTest::newRow("focus and a command")
        << QStringList{"--focus", "--preferences"} << TAction::Refuse << None << QString();
    QTest::newRow("a command and an import")
        << QStringList{"--about", "--import", "a.ics"} << TAction::Refuse << None << QString();
    QTest::newRow("import without a file")
        << QStringList{"--import"} << TAction::Refuse << None << QString();
    // A file option needs a non-empty file name, and an option name must match whole, so
    // --importer is refused.
    QTest::newRow("export with an empty name")
        << QStringList{"--export="} << TAction::Refuse << None << QString();
    QTest::newRow("a longer option")
        << QStringList{"--importer"} << TAction::Refuse << None << QString();

    // The iCalendar commands carry their file.
    QTest::newRow("--export FILE")
        << QStringList{"--export", "notes.ics"} << TAction::ExportICalendar << None
        << QStringLiteral("notes.ics");
    // The file name may follow as a separate argument or after =, and it may contain blanks.
    QTest::newRow("--import=FILE with -Debug")
        << QStringList{"-Debug", "--import=my notes.ics"} << TAction::ImportICalendar << None
        << QStringLiteral("my notes.ics");
}

void TestCommandLine::actions()
{
    QFETCH(QStringList, Arguments);
    QFETCH(TAction, Action);
    QFETCH(TInstanceCommand, Command);
    QFETCH(QString, FileName);
    const TCommandLine Line = ParseCommandLine(Program(Arguments));
    QCOMPARE(Line.Action, Action);
    // ErrorText is empty exactly when the line is not refused.
    QCOMPARE(Line.ErrorText.isEmpty(), Action != TAction::Refuse);
    if (Action != TAction::Refuse) {
        QCOMPARE(Line.Command, Command);
        QCOMPARE(Line.FileName, FileName);
    }
}

void TestCommandLine::qtSwitchesReachTheDisplayCheck_data()
{
    QTest::addColumn<QStringList>("Arguments");
    QTest::addColumn<QString>("Platform");
    QTest::addColumn<QString>("Display");
    QTest::newRow("none") << QStringList{"--about"} << QString() << QString();
    // Platform and Display take the values of -platform and -display. This holds with one or two
    // dashes, with separate or joined values, and with -Debug between them. When neither switch is
    // given, both stay empty.
    QTest::newRow("separate values")
        << QStringList{"-platform", "offscreen", "-display", ":7"} << "offscreen"
        << ":7";
    QTest::newRow("joined values")
        << QStringList{"-platform=wayland", "--display=host:1.0"} << "wayland"
        << "host:1.0";
    QTest::newRow("with -Debug between")
        << QStringList{"-display", ":3", "-DEBUG", "-platform", "xcb"} << "xcb"
        << ":3";
}

void TestCommandLine::qtSwitchesReachTheDisplayCheck()
{
    QFETCH(QStringList, Arguments);
    QFETCH(QString, Platform);
    QFETCH(QString, Display);
    const TCommandLine Line = ParseCommandLine(Program(Arguments));
    QCOMPARE(Line.Action, TAction::Run);
    QCOMPARE(Line.Platform, Platform);
    QCOMPARE(Line.Display, Display);
}

void TestCommandLine::usageNamesEveryOption()
{
    const QString Usage = CommandLineUsage();
    // The short forms are matched with a trailing comma, so the "-h" inside "--help" or the "-v"
    // inside "--version" does not count.
    for (const char* Option :
         {"--help", "-h,", "--version", "-v,", "--preferences", "--about", "--quit", "--focus",
          "--export", "--import", "-Debug", "-display", "-platform"})
        QVERIFY2(Usage.contains(QLatin1String(Option)), Option);
    QCOMPARE(VersionText(), QStringLiteral("Zorvell 2.1"));
}

// QTEST_APPLESS_MAIN runs the tests with no application object.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
