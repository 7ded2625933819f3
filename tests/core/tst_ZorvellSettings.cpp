/*
 * Tests how TZorvellSettings maps to the Zorvell section of an XML settings file: defaults when
 * the file or a key is absent, how loosely each kind of value text is read, the exact layout Save
 * writes, a round trip of every field, the tab-separated CalendarLooks lines, and broken or
 * unwritable files. Each test starts from the fixture's ResetSettingsFile and works on its
 * FileName. Save does not throw on failure; it adds a message to the fixture's Reported list,
 * which the tests expect empty after a good save.
 */
#include "core/XMLRegFile.h"
#include "core/ZorvellSettings.h"
#include "tests/TestFiles.h"
#include "tests/core/SettingsFileFixture.h"

#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

// Wraps raw element text in the header and Settings/Zorvell tags with CRLF line ends; Values goes
// in unescaped, so a test can hand in odd or malformed text.
QByteArray SettingsFile(const QByteArray& Values)
{
    return "<?xml version=\"1.0\"?>\r\n<Settings>\r\n  <Zorvell>" + Values +
           "</Zorvell>\r\n</Settings>\r\n";
}

// Every value away from its default, so that a load or save that skips one shows.
TZorvellSettings NonDefaults()
{
    TZorvellSettings Settings;
    Settings.Position = QPoint(120, -1);
    Settings.ShowEventAlerts = true;
    Settings.DeletePastEvents = false;
    TCalendarSettings& Calendar = Settings.Calendar;
    Calendar.FirstDayOfWeek = 3;
    Calendar.WeekendDay1 = 4;
    Calendar.WeekendDay2 = 5;
    Calendar.EnableEvents = false;
    Calendar.HeaderFontColour = clNavy;
    Calendar.DayNameColour = clMaroon;
    Calendar.DayColour = clOlive;
    Calendar.WeekendColour = clTeal;
    Calendar.TodayColour = clPurple;
    Calendar.TodayFontColour = clYellow;
    Calendar.InactiveDayColour = clGray;
    Calendar.EventColour = clLime;
    Calendar.EventFontColour = clBtnFace;
    Calendar.ShowWeekNumbers = true;
    // A space and a non-ASCII letter in a path show that file names survive escaping and UTF-8
    // encoding.
    Calendar.CalendarFiles = {"/x/Holidays.ics", "/y/Zoë b.ics"};
    // Only the second file gets a look, keyed by its path as listed in CalendarFiles.
    Calendar.CalendarLooks = {{"/y/Zoë b.ics", {clPurple, QStringLiteral("Zoë's")}}};
    Settings.Monitor = QStringLiteral("HDMI-2");
    Settings.AlertStyle = TAlertStyle::Notification;
    // The & in the query is written as &amp; and must read back as &.
    Settings.SyncUrl = QStringLiteral("https://dav.example.org/cal/?a=1&b=2");
    Settings.SyncUser = QStringLiteral("zoë");
    Settings.FocusShortcut = QKeySequence(Qt::META | Qt::SHIFT | Qt::Key_F5);
    return Settings;
}

using TChange = std::function<void(TZorvellSettings&)>;

} // namespace

// Registers the std::function type with Qt's meta-type system so a QTest data column can hold it.
Q_DECLARE_METATYPE(TChange)

class TestZorvellSettings : public QObject, private TSettingsFileFixture
{
    Q_OBJECT

private slots:
    void init() { ResetSettingsFile(); }

    void loadWithoutFileGivesDefaults()
    {
        // With no file, every key takes its default, and the last check shows Load does not create
        // the file.
        const TZorvellSettings Loaded = TZorvellSettings::Load(FileName);
        // Checking field by field after the whole-value compare pins the defaults themselves, not
        // only that Load matches the constructor.
        QCOMPARE(Loaded, TZorvellSettings{});
        QCOMPARE(Loaded.Position, QPoint(-1, -1));
        QVERIFY(!Loaded.ShowEventAlerts);
        QVERIFY(!Loaded.DeletePastEvents);
        QVERIFY(Loaded.Monitor.isEmpty());
        QCOMPARE(Loaded.AlertStyle, TAlertStyle::Box);
        const TCalendarSettings& Calendar = Loaded.Calendar;
        QCOMPARE(Calendar.FirstDayOfWeek, Byte(1));
        QCOMPARE(Calendar.WeekendDay1, Byte(6));
        QCOMPARE(Calendar.WeekendDay2, Byte(7));
        QVERIFY(Calendar.EnableEvents);
        QCOMPARE(Calendar.HeaderFontColour, clWhite);
        QCOMPARE(Calendar.DayNameColour, clWhite);
        QCOMPARE(Calendar.DayColour, clBlack);
        QCOMPARE(Calendar.WeekendColour, clBlue);
        QCOMPARE(Calendar.TodayColour, clGreen);
        QCOMPARE(Calendar.TodayFontColour, clWhite);
        QCOMPARE(Calendar.InactiveDayColour, clSilver);
        QCOMPARE(Calendar.EventColour, clRed);
        QCOMPARE(Calendar.EventFontColour, clBlack);
        QVERIFY(!Calendar.ShowWeekNumbers);
        QVERIFY(Calendar.CalendarFiles.isEmpty());
        QVERIFY(!QFile::exists(FileName));
    }

    void singleValueKeepsOtherDefaults()
    {
        WriteAll(FileName, SettingsFile("<YPos>40</YPos>"));
        TZorvellSettings Expected;
        // Only Y is in the file, so X keeps its default -1.
        Expected.Position = QPoint(-1, 40);
        // An older file, without the settings added since, has them off.
        QCOMPARE(TZorvellSettings::Load(FileName), Expected);
    }

    void valueTexts_data()
    {
        QTest::addColumn<QByteArray>("Values");
        QTest::addColumn<int>("FirstDay");
        QTest::addColumn<bool>("EventsEnabled");
        QTest::addColumn<QPoint>("Position");
        QTest::addColumn<TColor>("HeaderColour");
        // A day keeps the low eight bits of the number; the calendar refuses one out of range.
        QTest::newRow("day too large") << QByteArray("<FirstDayOfWeek>9</FirstDayOfWeek>") << 9
                                       << true << QPoint(-1, -1) << clWhite;
        // 257 is 0x101, so the low eight bits leave 1.
        QTest::newRow("day low 8 bits") << QByteArray("<FirstDayOfWeek>257</FirstDayOfWeek>") << 1
                                        << true << QPoint(-1, -1) << clWhite;
        // Text that isn't a number reads as 0, not as the default 1.
        QTest::newRow("day not a number") << QByteArray("<FirstDayOfWeek>Monday</FirstDayOfWeek>")
                                          << 0 << true << QPoint(-1, -1) << clWhite;
        QTest::newRow("day in range") << QByteArray("<FirstDayOfWeek>7</FirstDayOfWeek>") << 7
                                      << true << QPoint(-1, -1) << clWhite;
        // Only "Yes" as written counts as true, so "yes" turns the default true into false.
        QTest::newRow("lower-case yes") << QByteArray("<EnableEvents>yes</EnableEvents>") << 1
                                        << false << QPoint(-1, -1) << clWhite;
        // "abc" reads as 0, while the leading blank in " -5" is accepted.
        QTest::newRow("position not a number") << QByteArray("<XPos>abc</XPos><YPos> -5</YPos>")
                                               << 1 << true << QPoint(0, -5) << clWhite;
        // 4294967296 is 2^32, which doesn't fit and reads as 0; the largest 32-bit value is kept.
        QTest::newRow("position beyond 32 bits")
            << QByteArray("<XPos>4294967296</XPos><YPos>2147483647</YPos>") << 1 << true
            << QPoint(0, 2147483647) << clWhite;
        // A colour may be negative, and a $ prefix marks hexadecimal text; both forms are expected
        // to give clBtnFace.
        QTest::newRow("system colour")
            << QByteArray("<HeaderFontColour>-16777201</HeaderFontColour>") << 1 << true
            << QPoint(-1, -1) << clBtnFace;
        QTest::newRow("hex colour") << QByteArray("<HeaderFontColour>$FF00000F</HeaderFontColour>")
                                    << 1 << true << QPoint(-1, -1) << clBtnFace;
        // A colour name isn't read: "white" gives clBlack, not the default clWhite.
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
        WriteAll(FileName, SettingsFile(Values));
        const TZorvellSettings Loaded = TZorvellSettings::Load(FileName);
        // FirstDayOfWeek is a Byte, so it goes through int to compare with the int column.
        QCOMPARE(int(Loaded.Calendar.FirstDayOfWeek), FirstDay);
        QCOMPARE(Loaded.Calendar.EnableEvents, EventsEnabled);
        QCOMPARE(Loaded.Position, Position);
        QCOMPARE(Loaded.Calendar.HeaderFontColour, HeaderColour);
    }

    void alertStyleIsTheWordOrTheBox_data()
    {
        QTest::addColumn<QByteArray>("Values");
        QTest::addColumn<TAlertStyle>("Style");
        QTest::newRow("notification")
            << QByteArray("<AlertStyle>Notification</AlertStyle>") << TAlertStyle::Notification;
        QTest::newRow("box") << QByteArray("<AlertStyle>Box</AlertStyle>") << TAlertStyle::Box;
        // The word is matched with its case; anything else, including a missing key, gives the
        // box.
        QTest::newRow("other case")
            << QByteArray("<AlertStyle>notification</AlertStyle>") << TAlertStyle::Box;
        QTest::newRow("older file") << QByteArray("<XPos>1</XPos>") << TAlertStyle::Box;
    }
    void alertStyleIsTheWordOrTheBox()
    {
        QFETCH(QByteArray, Values);
        QFETCH(TAlertStyle, Style);
        WriteAll(FileName, SettingsFile(Values));
        QCOMPARE(TZorvellSettings::Load(FileName).AlertStyle, Style);
    }

    // The file holds Qt's portable text whatever the language; the shortcut is one key,
    // and a text that names no key is no shortcut.
    void focusShortcutText_data()
    {
        QTest::addColumn<QByteArray>("Values");
        QTest::addColumn<QKeySequence>("Shortcut");
        // A file without the key and an empty element both give an empty sequence.
        QTest::newRow("older file") << QByteArray("<XPos>1</XPos>") << QKeySequence();
        QTest::newRow("empty") << QByteArray("<FocusShortcut></FocusShortcut>") << QKeySequence();
        QTest::newRow("portable") << QByteArray("<FocusShortcut>Ctrl+Alt+Z</FocusShortcut>")
                                  << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z);
        // Of a two-key sequence only the first key is kept.
        QTest::newRow("second key dropped")
            << QByteArray("<FocusShortcut>Meta+F12, Z</FocusShortcut>")
            << QKeySequence(Qt::META | Qt::Key_F12);
        // Key names are read in the portable form, so a localised "Strg" names no key.
        QTest::newRow("translated name")
            << QByteArray("<FocusShortcut>Strg+Z</FocusShortcut>") << QKeySequence();
        QTest::newRow("no key") << QByteArray("<FocusShortcut>Ctrl+</FocusShortcut>")
                                << QKeySequence();
    }
    void focusShortcutText()
    {
        QFETCH(QByteArray, Values);
        QFETCH(QKeySequence, Shortcut);
        WriteAll(FileName, SettingsFile(Values));
        QCOMPARE(TZorvellSettings::Load(FileName).FocusShortcut, Shortcut);
    }

    void saveOnMissingFileWritesAllValuesInOrder()
    {
        // With no file yet, Save writes the whole section in a fixed key order, one value per CRLF
        // line, indented four spaces.
        NonDefaults().Save(FileName);
        QVERIFY(Reported.empty());
        // Colours go out as decimal integers (clNavy as 8388608), booleans as Yes/No, and the
        // Today colours under the SelDay keys. CalendarFiles are joined by CRLF in one element, &
        // is escaped, non-ASCII is UTF-8, and each CalendarLooks line is colour, tab, name, tab,
        // path.
        QCOMPARE(
            ReadAll(FileName),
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
                "    <SyncUrl>https://dav.example.org/cal/?a=1&amp;b=2</SyncUrl>\r\n"
                "    <SyncUser>zo\xc3\xab</SyncUser>\r\n"
                "    <FocusShortcut>Meta+Shift+F5</FocusShortcut>\r\n"
                "    <CalendarLooks>8388736\tZo\xc3\xab's\t/y/Zo\xc3\xab b.ics</CalendarLooks>\r\n"
                "  </Zorvell>\r\n"
                "</Settings>\r\n"));
    }

    // Each value, changed alone from the defaults, comes back from the file as it went in,
    // and nothing else moves with it.
    void eachValueRoundTrips_data()
    {
        // Each row is named after the file key it touches; the SelDay rows set the Today fields,
        // which are stored under those keys.
        QTest::addColumn<TChange>("Change");
        const TZorvellSettings Other = NonDefaults();
        const auto Row = [](const char* Name, TChange Change) { QTest::newRow(Name) << Change; };
        Row("XPos", [](TZorvellSettings& S) { S.Position.setX(250); });
        Row("YPos", [](TZorvellSettings& S) { S.Position.setY(-7); });
        Row("ShowEventAlerts", [](TZorvellSettings& S) { S.ShowEventAlerts = true; });
        Row("DeletePastEvents", [](TZorvellSettings& S) { S.DeletePastEvents = true; });
        Row("FirstDayOfWeek", [](TZorvellSettings& S) { S.Calendar.FirstDayOfWeek = 7; });
        Row("FirstWeekendDay", [](TZorvellSettings& S) { S.Calendar.WeekendDay1 = 1; });
        Row("SecondWeekendDay", [](TZorvellSettings& S) { S.Calendar.WeekendDay2 = 2; });
        Row("EnableEvents", [](TZorvellSettings& S) { S.Calendar.EnableEvents = false; });
        Row("HeaderFontColour", [](TZorvellSettings& S) { S.Calendar.HeaderFontColour = clNavy; });
        Row("DayNameColour", [](TZorvellSettings& S) { S.Calendar.DayNameColour = clMaroon; });
        Row("DayColour", [](TZorvellSettings& S) { S.Calendar.DayColour = clOlive; });
        Row("WeekendColour", [](TZorvellSettings& S) { S.Calendar.WeekendColour = clTeal; });
        Row("SelDayColour", [](TZorvellSettings& S) { S.Calendar.TodayColour = clPurple; });
        Row("SelDayFontColour", [](TZorvellSettings& S) { S.Calendar.TodayFontColour = clYellow; });
        Row("InactiveDayColour",
            [](TZorvellSettings& S) { S.Calendar.InactiveDayColour = clGray; });
        Row("EventColour", [](TZorvellSettings& S) { S.Calendar.EventColour = clLime; });
        Row("EventFontColour", [](TZorvellSettings& S) { S.Calendar.EventFontColour = clBtnFace; });
        // Markup characters in a plain text value must survive escaping.
        Row("Monitor", [](TZorvellSettings& S) { S.Monitor = QStringLiteral("DP-1 <&>"); });
        Row("ShowWeekNumbers", [](TZorvellSettings& S) { S.Calendar.ShowWeekNumbers = true; });
        Row("AlertStyle", [](TZorvellSettings& S) { S.AlertStyle = TAlertStyle::Notification; });
        Row("CalendarFiles", [](TZorvellSettings& S) {
            S.Calendar.CalendarFiles = {"/a b/ç.ics", "https://example.org/x.ics?a=1&b=2"};
        });
        Row("SyncUrl",
            [](TZorvellSettings& S) { S.SyncUrl = QStringLiteral("http://127.0.0.1:5232/"); });
        Row("SyncUser", [](TZorvellSettings& S) { S.SyncUser = QStringLiteral("a <b>"); });
        Row("FocusShortcut", [](TZorvellSettings& S) {
            S.FocusShortcut = QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Z);
        });
        Row("CalendarLooks", [](TZorvellSettings& S) {
            // A tab inside a path, a look with no name, and clNone with a name full of markup all
            // come back; /plain.ics has no look and must not gain one.
            S.Calendar.CalendarFiles = {"/a\tb.ics", "/plain.ics", "webcal://h/x.ics"};
            S.Calendar.CalendarLooks = {{"/a\tb.ics", {clLime, QString()}},
                                        {"webcal://h/x.ics", {clNone, QStringLiteral("Team <&>")}}};
        });
        // Other is captured by copy, since the lambda is called later from eachValueRoundTrips,
        // after this function has returned.
        Row("all of them", [Other](TZorvellSettings& S) { S = Other; });
    }
    void eachValueRoundTrips()
    {
        QFETCH(TChange, Change);
        TZorvellSettings Saved;
        Change(Saved);
        // Guards the row itself: a change that equals a default would make the round trip prove
        // nothing.
        QVERIFY(Saved != TZorvellSettings{});
        Saved.Save(FileName);
        QVERIFY(Reported.empty());
        // Load must give back exactly what was saved, so any field lost or altered on the way
        // fails the row.
        QCOMPARE(TZorvellSettings::Load(FileName), Saved);
    }

    // Written by hand: lines that say nothing are passed over, and a name is kept to one
    // field of its line on the way out.
    void calendarLooksAsWrittenByHand()
    {
        // Only "red\tB\t/b.ics" is expected to survive, with "red" read as clNone. The line with
        // neither colour nor name is dropped, and so are "255\t/c.ics" with two fields, the empty
        // line and the line whose path is empty.
        WriteAll(FileName, SettingsFile("<CalendarFiles>/a.ics\n/b.ics\n/c.ics</CalendarFiles>"
                                        "<CalendarLooks>\t\t/a.ics\nred\tB\t/b.ics\n"
                                        "255\t/c.ics\n\n65280\t\t</CalendarLooks>"));
        TZorvellSettings Loaded = TZorvellSettings::Load(FileName);
        const QMap<QString, TCalendarLook> Expected{{"/b.ics", {clNone, "B"}}};
        QCOMPARE(Loaded.Calendar.CalendarLooks, Expected);
        // The tab and newline in this name are saved as spaces, so "Two\twords\nand a line" comes
        // back as "Two words and a line".
        Loaded.Calendar.CalendarLooks["/a.ics"] = {clRed, "Two\twords\nand a line"};
        // A look of an entry no longer in the list goes with it.
        Loaded.Calendar.CalendarLooks["/gone.ics"] = {clRed, "Gone"};
        Loaded.Save(FileName);
        const QMap<QString, TCalendarLook> Saved{{"/a.ics", {clRed, "Two words and a line"}},
                                                 {"/b.ics", {clNone, "B"}}};
        QCOMPARE(TZorvellSettings::Load(FileName).Calendar.CalendarLooks, Saved);
    }

    void saveKeepsOtherKeysOfTheFile()
    {
        // The file already holds an unrelated section that Save must leave in place.
        WriteAll(FileName, "<?xml version=\"1.0\"?>\r\n<Settings>\r\n  <Other>\r\n"
                           "    <Kept>1</Kept>\r\n  </Other>\r\n</Settings>\r\n");
        NonDefaults().Save(FileName);
        QVERIFY(ReadAll(FileName).contains("<Kept>1</Kept>"));
        // Writing the Zorvell section beside the other one does not disturb reading it back.
        QCOMPARE(TZorvellSettings::Load(FileName), NonDefaults());
    }

    void unparseableFileThrowsAndStaysUntouched()
    {
        const QByteArray Broken = "<Settings><Zorvell><XPos>5</XPos></Settings>";
        WriteAll(FileName, Broken);
        // Tags that don't match make Load throw std::runtime_error, and the bytes on disk stay as
        // written, so a broken file isn't replaced by defaults.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, TZorvellSettings::Load(FileName));
        QCOMPARE(ReadAll(FileName), Broken);
    }

    void failedSaveIsReported()
    {
        // The parent folder doesn't exist, so the write fails; Save doesn't throw but adds one
        // message to Reported.
        TZorvellSettings{}.Save(Folder.filePath("vanished/Zorvell.xml"));
        QCOMPARE(Reported.size(), size_t(1));
        QVERIFY(
            QString::fromStdString(Reported.front()).startsWith("Unable to save the settings to "));
    }
};

QTEST_GUILESS_MAIN(TestZorvellSettings)
#include "tst_ZorvellSettings.moc"
