/*
 * Checks the program's global start-up and settings code: the -Debug switch, the choice between a
 * folder beside the program and the per-user config folder, loading and saving the settings file,
 * and the autostart entry. initTestCase points XDG_CONFIG_HOME into one temporary folder for the
 * whole run before any test chooses a path. init then sets the app path to that folder, deletes
 * the settings file and routes save errors into Reported, so each test starts from a missing file
 * with no errors recorded. The load tests first push the calendar away from its defaults, so a
 * value that is not loaded shows up.
 */
#include "calendar/SimpleCal.h"
#include "core/Autostart.h"
#include "core/XMLRegFile.h"
#include "core/ZorvellGlobal.h"
#include "settings/CalendarSettings.h"
#include "tests/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Wraps the given raw elements inside Settings/Zorvell with the CRLF line ends of a saved file.
// Values are pasted unescaped, so a row can supply odd or invalid text.
QByteArray SettingsFile(const QByteArray& Values)
{
    return "<?xml version=\"1.0\"?>\r\n<Settings>\r\n  <Zorvell>" + Values +
           "</Zorvell>\r\n</Settings>\r\n";
}

// Starts every field away from what LoadSettings gives. A field that is not written therefore
// shows: Position begins at (7,7), while a load without a file gives (-1,-1).
struct TLoaded
{
    QPoint Position{7, 7};
    bool ShowEventAlerts = true;
    bool DeletePastEvents = true;
    QString Monitor = QStringLiteral("stale");
};

// Passes no alert style pointer, so this form of the call leaves the style out.
TLoaded Load(TSimpleCalendar& Calendar)
{
    TLoaded Result;
    LoadSettings(&Calendar, Result.Position, Result.ShowEventAlerts, Result.DeletePastEvents,
                 Result.Monitor);
    return Result;
}

// Every value away from its default, so that a load that does nothing shows.
void SetNonDefaults(TSimpleCalendar& Calendar)
{
    Calendar.SetFirstDayOfWeek(3);
    Calendar.SetWeekendDay1(4);
    Calendar.SetWeekendDay2(5);
    Calendar.Events()->SetEnabled(false);
    Calendar.Events()->SetShowHints(false);
    Calendar.SetShowWeekNumbers(true);
    // A space and a non-ASCII letter in a name show that the save keeps them, as the UTF-8 bytes
    // \xc3\xab in the saved file show.
    Calendar.ReadOnlyCalendars()->SetFiles({"/x/Holidays.ics", "/y/Zoë b.ics"});
    auto* Theme = Calendar.Theme();
    Theme->SetHeaderFontColour(clNavy);
    Theme->SetDayNameColour(clMaroon);
    Theme->SetDayColour(clOlive);
    Theme->SetWeekendColour(clTeal);
    Theme->SetTodayColour(clPurple);
    Theme->SetTodayFontColour(clYellow);
    Theme->SetInactiveDayColour(clGray);
    Theme->SetEventColour(clLime);
    Theme->SetEventFontColour(clBtnFace);
}

} // namespace

class TestZorvellGlobal : public QObject
{
    Q_OBJECT

    QTemporaryDir Folder;
    // Messages caught by the save-error hook installed in init. They are std::string because the
    // hook takes that type.
    std::vector<std::string> Reported;

private slots:
    void initTestCase()
    {
        QVERIFY(Folder.isValid());
        // Set once, before any ChooseAppPath call, so the config folder is Folder/config/Zorvell/
        // in every test that expects it.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Folder.filePath("config")));
    }

    void init()
    {
        SetAppPath(Folder.path());
        // Removing the file makes each test start as a first run. A test that needs a file writes
        // its own.
        QFile::remove(SettingsFileName());
        Reported.clear();
        // Replaces the reporting for every test, so failed saves are counted here instead of being
        // shown.
        TXMLRegistryFile::ReportSaveError = [this](const std::string& Message) {
            Reported.push_back(Message);
        };
    }

    void debugSwitch_data()
    {
        QTest::addColumn<QStringList>("Arguments");
        QTest::addColumn<bool>("Debug");
        // The switch matches in any letter case and anywhere after the program name. It must be
        // the whole argument with exactly one leading dash: "/Debug", "--Debug", "-Debug2",
        // "Debug" and " -Debug" do not count.
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("exact") << QStringList{"-Debug"} << true;
        QTest::newRow("lower case") << QStringList{"-debug"} << true;
        QTest::newRow("upper case") << QStringList{"-DEBUG"} << true;
        QTest::newRow("among others") << QStringList{"-style", "windows", "-dEbUg", "x"} << true;
        QTest::newRow("last") << QStringList{"a", "b", "-Debug"} << true;
        QTest::newRow("slash") << QStringList{"/Debug"} << false;
        QTest::newRow("two dashes") << QStringList{"--Debug"} << false;
        QTest::newRow("longer") << QStringList{"-Debug2"} << false;
        QTest::newRow("no dash") << QStringList{"Debug"} << false;
        QTest::newRow("blank around") << QStringList{" -Debug"} << false;
        QTest::newRow("empty") << QStringList{""} << false;
    }
    void debugSwitch()
    {
        QFETCH(QStringList, Arguments);
        QFETCH(bool, Debug);
        // The program's own name never counts, even when it reads "-Debug".
        std::vector<QByteArray> Texts{"-Debug"};
        for (const QString& Argument : Arguments)
            Texts.push_back(Argument.toUtf8());
        // Argv points into the buffers of Texts, which no longer changes, so the pointers stay
        // valid for the call.
        std::vector<const char*> Argv;
        for (const QByteArray& Text : Texts)
            Argv.push_back(Text.constData());
        QCOMPARE(HasDebugSwitch(int(Argv.size()), Argv.data()), Debug);
    }

    void initReadsSwitchAndExecutableFolder()
    {
        QByteArray Program = QFile::encodeName(QCoreApplication::applicationFilePath());
        QByteArray Switch = "-DEBUG";
        // Null-terminated like the argv given to main.
        char* Argv[] = {Program.data(), Switch.data(), nullptr};
        InitZorvellGlobal(2, Argv);
        QVERIFY(DebugMode());
        QCOMPARE(ExecutablePath(), QCoreApplication::applicationFilePath());
        // InitZorvellGlobal picks the app path from the executable's folder, so it must agree with
        // calling ChooseAppPath on that folder directly.
        QCOMPARE(AppPath(), ChooseAppPath(QCoreApplication::applicationDirPath()));
        QCOMPARE(SettingsFileName(), AppPath() + "Zorvell.xml");
    }

    void filesLiveBesideTheProgramOnlyInPortableUse_data()
    {
        // Portable use needs both a settings or notes file beside the program and a folder the
        // user can write. Other file names, such as "zorvell.xml.bak", do not count.
        QTest::addColumn<QStringList>("FilesBeside");
        QTest::addColumn<bool>("FolderWritable");
        QTest::addColumn<bool>("Portable");
        QTest::newRow("nothing beside") << QStringList{} << true << false;
        QTest::newRow("settings beside") << QStringList{"Zorvell.xml"} << true << true;
        QTest::newRow("notes beside") << QStringList{"ZorvellEvents.xml"} << true << true;
        QTest::newRow("both beside")
            << QStringList{"Zorvell.xml", "ZorvellEvents.xml"} << true << true;
        QTest::newRow("other files only")
            << QStringList{"zorvell", "zorvell.xml.bak"} << true << false;
        QTest::newRow("settings beside, folder read-only")
            << QStringList{"Zorvell.xml"} << false << false;
    }

    void filesLiveBesideTheProgramOnlyInPortableUse()
    {
        QFETCH(QStringList, FilesBeside);
        QFETCH(bool, FolderWritable);
        QFETCH(bool, Portable);
        QTemporaryDir Program;
        QVERIFY(Program.isValid());
        for (const QString& Name : FilesBeside)
            WriteAll(Program.filePath(Name), "<?xml version=\"1.0\"?>\r\n<Settings/>\r\n");
        if (!FolderWritable) {
            QFile::setPermissions(Program.path(), QFile::ReadOwner | QFile::ExeOwner);
            // Root can still write a folder without write permission, so the read-only row has
            // nothing to test there.
            if (QFileInfo(Program.path()).isWritable())
                QSKIP("This user can write any folder (root).");
        }
        const QString ConfigFolder = Folder.filePath("config/Zorvell/");
        // Removed so the isDir check below shows that ChooseAppPath creates the config folder when
        // it picks it.
        QDir(ConfigFolder).removeRecursively();

        const QString Chosen = ChooseAppPath(Program.path());
        // Write rights come back before the compare, because a failing QCOMPARE returns at once
        // and QTemporaryDir must still be able to delete the folder.
        QFile::setPermissions(Program.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A portable path comes back with a trailing slash added to the program folder.
        QCOMPARE(Chosen, Portable ? Program.path() + '/' : ConfigFolder);
        // The folder in use exists, so the first save can write there.
        QVERIFY(QFileInfo(Chosen).isDir());
    }

    void unknownOrMissingProgramFolderGivesConfigFolder()
    {
        const QString Expected = Folder.filePath("config/Zorvell/");
        // A missing program folder and an empty one both fall back to the config folder, and the
        // first call creates it.
        QCOMPARE(ChooseAppPath(Folder.filePath("no-such-folder")), Expected);
        QVERIFY(QFileInfo(Expected).isDir());
        QCOMPARE(ChooseAppPath(QString()), Expected);
    }

    void loadWithoutFileGivesDefaults()
    {
        TSimpleCalendar Calendar;
        SetNonDefaults(Calendar);
        // Without a file, every output and calendar value goes back to its default rather than
        // keeping what SetNonDefaults gave. Nothing is written either, as the last check shows.
        const TLoaded Loaded = Load(Calendar);
        QCOMPARE(Loaded.Position, QPoint(-1, -1));
        QVERIFY(!Loaded.ShowEventAlerts);
        QVERIFY(!Loaded.DeletePastEvents);
        QVERIFY(Loaded.Monitor.isEmpty());
        QCOMPARE(Calendar.FirstDayOfWeek(), Byte(1));
        QCOMPARE(Calendar.WeekendDay1(), Byte(6));
        QCOMPARE(Calendar.WeekendDay2(), Byte(7));
        QVERIFY(Calendar.Events()->Enabled());
        QVERIFY(Calendar.Events()->ShowHints());
        const auto* Theme = Calendar.Theme();
        QCOMPARE(Theme->HeaderFontColour(), clWhite);
        QCOMPARE(Theme->DayNameColour(), clWhite);
        QCOMPARE(Theme->DayColour(), clBlack);
        QCOMPARE(Theme->WeekendColour(), clBlue);
        QCOMPARE(Theme->TodayColour(), clGreen);
        QCOMPARE(Theme->TodayFontColour(), clWhite);
        QCOMPARE(Theme->InactiveDayColour(), clSilver);
        QCOMPARE(Theme->EventColour(), clRed);
        QCOMPARE(Theme->EventFontColour(), clBlack);
        QVERIFY(!Calendar.ShowWeekNumbers());
        QVERIFY(Calendar.ReadOnlyCalendars()->Files().isEmpty());
        QVERIFY(!QFile::exists(SettingsFileName()));
    }

    void singleValueKeepsOtherDefaults()
    {
        WriteAll(SettingsFileName(), SettingsFile("<YPos>40</YPos>"));
        TSimpleCalendar Calendar;
        SetNonDefaults(Calendar);
        const TLoaded Loaded = Load(Calendar);
        // XPos is absent, so it stays at its default of -1 while YPos takes 40.
        QCOMPARE(Loaded.Position, QPoint(-1, 40));
        QVERIFY(!Loaded.ShowEventAlerts);
        QCOMPARE(Calendar.FirstDayOfWeek(), Byte(1));
        QCOMPARE(Calendar.Theme()->WeekendColour(), clBlue);
        QVERIFY(Calendar.Events()->Enabled());
        // An older file, without the settings added since, switches them off.
        QVERIFY(!Calendar.ShowWeekNumbers());
        QVERIFY(Calendar.ReadOnlyCalendars()->Files().isEmpty());
    }

    void valueTexts_data()
    {
        QTest::addColumn<QByteArray>("Values");
        QTest::addColumn<int>("FirstDay");
        QTest::addColumn<bool>("EventsEnabled");
        QTest::addColumn<QPoint>("Position");
        QTest::addColumn<TColor>("HeaderColour");
        // The calendar starts the test with first day 3 and header colour clNavy.
        QTest::newRow("day too large") << QByteArray("<FirstDayOfWeek>9</FirstDayOfWeek>") << 3
                                       << true << QPoint(-1, -1) << clWhite;
        QTest::newRow("day zero") << QByteArray("<FirstDayOfWeek>0</FirstDayOfWeek>") << 3 << true
                                  << QPoint(-1, -1) << clWhite;
        // 257 keeps only its low 8 bits, 257 & 0xFF = 1, which is in range and so is taken.
        QTest::newRow("day low 8 bits") << QByteArray("<FirstDayOfWeek>257</FirstDayOfWeek>") << 1
                                        << true << QPoint(-1, -1) << clWhite;
        QTest::newRow("day not a number") << QByteArray("<FirstDayOfWeek>Monday</FirstDayOfWeek>")
                                          << 3 << true << QPoint(-1, -1) << clWhite;
        QTest::newRow("day in range") << QByteArray("<FirstDayOfWeek>7</FirstDayOfWeek>") << 7
                                      << true << QPoint(-1, -1) << clWhite;
        // Lower-case "yes" reads as off, so events end up disabled.
        QTest::newRow("lower-case yes") << QByteArray("<EnableEvents>yes</EnableEvents>") << 1
                                        << false << QPoint(-1, -1) << clWhite;
        // "abc" reads as 0, and " -5" is taken with its leading blank.
        QTest::newRow("position not a number") << QByteArray("<XPos>abc</XPos><YPos> -5</YPos>")
                                               << 1 << true << QPoint(0, -5) << clWhite;
        // 4294967296 does not fit in 32 bits and gives 0, while 2147483647, the largest 32-bit
        // value, is kept.
        QTest::newRow("position beyond 32 bits")
            << QByteArray("<XPos>4294967296</XPos><YPos>2147483647</YPos>") << 1 << true
            << QPoint(0, 2147483647) << clWhite;
        QTest::newRow("system colour")
            << QByteArray("<HeaderFontColour>-16777201</HeaderFontColour>") << 1 << true
            << QPoint(-1, -1) << clBtnFace;
        // With a $ prefix the text is hex. 0xFF00000F as a signed 32-bit value is 4278190095 -
        // 4294967296 = -16777201, the same as the decimal row above.
        QTest::newRow("hex colour") << QByteArray("<HeaderFontColour>$FF00000F</HeaderFontColour>")
                                    << 1 << true << QPoint(-1, -1) << clBtnFace;
        // A colour that is not a number gives clBlack, neither the current clNavy nor the default
        // clWhite.
        QTest::newRow("colour not a number")
            << QByteArray("<HeaderFontColour>white</HeaderFontColour>") << 1 << true
            << QPoint(-1, -1) << clBlack;
    }
    void valueTexts()
    {
        QFETCH(QByteArray, Values);
        QFETCH(int, FirstDay);
        QFETCH(bool, EventsEnabled);
        QFETCH(QPoint, Position);
        QFETCH(TColor, HeaderColour);
        WriteAll(SettingsFileName(), SettingsFile(Values));
        TSimpleCalendar Calendar;
        SetNonDefaults(Calendar);
        const TLoaded Loaded = Load(Calendar);
        QCOMPARE(int(Calendar.FirstDayOfWeek()), FirstDay);
        QCOMPARE(Calendar.Events()->Enabled(), EventsEnabled);
        QCOMPARE(Loaded.Position, Position);
        QCOMPARE(Calendar.Theme()->HeaderFontColour(), HeaderColour);
    }

    void saveOnMissingFileWritesAllValuesInOrder()
    {
        TSimpleCalendar Calendar;
        SetNonDefaults(Calendar);
        // Saves over a missing file, so the expected bytes are the whole file in the order
        // SaveSettings writes it.
        SaveSettings(&Calendar, QPoint(120, -1), true, false, QStringLiteral("HDMI-2"),
                     TAlertStyle::Notification);
        QVERIFY(Reported.empty());
        // Colours are written as their integer values, for example clNavy as 8388608. The today
        // colours go under the SelDay names. The calendar files are joined with CRLF inside one
        // element, encoded as UTF-8.
        QCOMPARE(ReadAll(SettingsFileName()),
                 QByteArray(
                     "<?xml version=\"1.0\"?>\r\n"
                     "<Settings>\r\n"
                     "  <Zorvell>\r\n"
                     "    <XPos>120</XPos>\r\n"
                     "    <YPos>-1</YPos>\r\n"
                     "    <ShowEventAlerts>Yes</ShowEventAlerts>\r\n"
                     "    <DeletePastEvents>No</DeletePastEvents>\r\n"
                     "    <FirstDayOfWeek>3</FirstDayOfWeek>\r\n"
                     "    <FirstWeekendDay>4</FirstWeekendDay>\r\n"
                     "    <SecondWeekendDay>5</SecondWeekendDay>\r\n"
                     "    <EnableEvents>No</EnableEvents>\r\n"
                     "    <HeaderFontColour>8388608</HeaderFontColour>\r\n"
                     "    <DayNameColour>128</DayNameColour>\r\n"
                     "    <DayColour>32896</DayColour>\r\n"
                     "    <WeekendColour>8421376</WeekendColour>\r\n"
                     "    <SelDayColour>8388736</SelDayColour>\r\n"
                     "    <SelDayFontColour>65535</SelDayFontColour>\r\n"
                     "    <InactiveDayColour>8421504</InactiveDayColour>\r\n"
                     "    <EventColour>65280</EventColour>\r\n"
                     "    <EventFontColour>-16777201</EventFontColour>\r\n"
                     "    <Monitor>HDMI-2</Monitor>\r\n"
                     "    <ShowWeekNumbers>Yes</ShowWeekNumbers>\r\n"
                     "    <AlertStyle>Notification</AlertStyle>\r\n"
                     "    <CalendarFiles>/x/Holidays.ics\r\n/y/Zo\xc3\xab b.ics</CalendarFiles>\r\n"
                     "  </Zorvell>\r\n"
                     "</Settings>\r\n"));

        // What was saved loads back into a calendar that has other values.
        TSimpleCalendar Other;
        // Other is a fresh calendar, so each value checked here came from the file. ShowHints is
        // not written in the file and loads as its default of true.
        const TLoaded Loaded = Load(Other);
        QCOMPARE(Loaded.Position, QPoint(120, -1));
        QCOMPARE(Loaded.Monitor, QStringLiteral("HDMI-2"));
        QVERIFY(Loaded.ShowEventAlerts);
        QVERIFY(!Loaded.DeletePastEvents);
        QCOMPARE(Other.FirstDayOfWeek(), Byte(3));
        QCOMPARE(Other.WeekendDay1(), Byte(4));
        QCOMPARE(Other.WeekendDay2(), Byte(5));
        QVERIFY(!Other.Events()->Enabled());
        QVERIFY(Other.Events()->ShowHints());
        QCOMPARE(Other.Theme()->TodayColour(), clPurple);
        QCOMPARE(Other.Theme()->TodayFontColour(), clYellow);
        QCOMPARE(Other.Theme()->EventFontColour(), clBtnFace);
        QVERIFY(Other.ShowWeekNumbers());
        QCOMPARE(Other.ReadOnlyCalendars()->Files(),
                 QStringList({"/x/Holidays.ics", "/y/Zoë b.ics"}));
        // Starts at Box, so the check shows the load really set Notification.
        TAlertStyle Style = TAlertStyle::Box;
        QPoint Position;
        bool Alerts = false, Past = false;
        QString Monitor;
        LoadSettings(&Other, Position, Alerts, Past, Monitor, &Style);
        QCOMPARE(Style, TAlertStyle::Notification);
        // Anything but the word is the box, as is an older file without the value.
        WriteAll(SettingsFileName(), SettingsFile("<AlertStyle>notification</AlertStyle>"));
        LoadSettings(&Other, Position, Alerts, Past, Monitor, &Style);
        QCOMPARE(Style, TAlertStyle::Box);
    }

    void unparseableFileStopsLoadBeforeTheCalendar()
    {
        const QByteArray Broken = "<Settings><Zorvell><XPos>5</XPos></Settings>";
        WriteAll(SettingsFileName(), Broken);
        TSimpleCalendar Calendar;
        SetNonDefaults(Calendar);
        TLoaded Loaded;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 LoadSettings(&Calendar, Loaded.Position, Loaded.ShowEventAlerts,
                                              Loaded.DeletePastEvents, Loaded.Monitor));
        // The outputs were already reset to their defaults before the parse threw. The calendar
        // keeps its 3, and the broken file is left exactly as it was.
        QCOMPARE(Loaded.Position, QPoint(-1, -1));
        QVERIFY(Loaded.Monitor.isEmpty());
        QVERIFY(!Loaded.ShowEventAlerts);
        QVERIFY(!Loaded.DeletePastEvents);
        QCOMPARE(Calendar.FirstDayOfWeek(), Byte(3));
        QCOMPARE(ReadAll(SettingsFileName()), Broken);
    }

    void failedSaveIsReported()
    {
        // The folder does not exist, so the save fails and must report exactly one message with
        // this prefix.
        SetAppPath(Folder.filePath("vanished"));
        TSimpleCalendar Calendar;
        SaveSettings(&Calendar, QPoint(1, 2), false, false, QString());
        QCOMPARE(Reported.size(), size_t(1));
        QVERIFY(QString::fromStdString(Reported.front()).startsWith("Unable to save settings: "));
    }

    void autoRunFollowsTheEntry()
    {
        const QString Entry = AutostartFolder() + "/TolvaneZorvell.desktop";
        // No entry exists yet, and switching off an absent entry leaves nothing behind.
        QVERIFY(!IsAutoRunEnabled());
        SetAutoRun(false);
        QVERIFY(!QFile::exists(Entry));

        SetAutoRun(true);
        QVERIFY(IsAutoRunEnabled());
        QVERIFY(ReadAll(Entry).contains(
            "\nExec=" + DesktopEntryExecValue(QCoreApplication::applicationFilePath()).toUtf8() +
            "\n"));

        // An entry that starts another copy is left as it is.
        WriteAll(Entry, "[Desktop Entry]\nType=Application\nExec=/other/zorvell\n");
        // An entry whose Exec names another program is kept unchanged when switching on. Switching
        // off below still deletes it.
        SetAutoRun(true);
        QVERIFY(ReadAll(Entry).contains("Exec=/other/zorvell\n"));

        SetAutoRun(false);
        QVERIFY(!IsAutoRunEnabled());
        QVERIFY(!QFile::exists(Entry));
    }
};

QTEST_MAIN(TestZorvellGlobal)
#include "tst_ZorvellGlobal.moc"
