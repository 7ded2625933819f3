/*
 * Checks that ApplyCalendarSettings and CalendarSettingsOf carry every setting to the calendar and
 * back unchanged. It also checks that a first weekday outside 1 to 7 leaves the calendar's own
 * value.
 */
#include "calendar/CalendarSettings.h"
#include "calendar/SimpleCal.h"

#include <QtTest>

class TestCalendarSettings : public QObject
{
    Q_OBJECT

private slots:
    void appliedSettingsReadBack()
    {
        TCalendarSettings Settings;
        // Every field differs from its default (first day 1, weekend 6 and 7), so a setting that
        // is lost shows in the comparison.
        Settings.FirstDayOfWeek = 7;
        Settings.WeekendDay1 = 5;
        Settings.WeekendDay2 = 1;
        Settings.EnableEvents = false;
        Settings.HeaderFontColour = clNavy;
        Settings.DayNameColour = clMaroon;
        Settings.DayColour = clOlive;
        Settings.WeekendColour = clAqua;
        Settings.TodayColour = clPurple;
        Settings.TodayFontColour = clYellow;
        Settings.InactiveDayColour = clGray;
        Settings.EventColour = clLime;
        Settings.EventFontColour = clBtnFace;
        Settings.ShowWeekNumbers = true;
        Settings.CalendarFiles = {"/x/Holidays.ics"};
        Settings.CalendarLooks = {{"/x/Holidays.ics", {clRed, QStringLiteral("Public")}}};
        TSimpleCalendar Calendar;
        // Hints are switched off first, so the check after applying proves that applying turns
        // them on.
        Calendar.Events()->SetShowHints(false);
        ApplyCalendarSettings(Calendar, Settings);
        QCOMPARE(CalendarSettingsOf(Calendar), Settings);
        QCOMPARE(Calendar.Theme()->TodayColour(), clPurple);
        QVERIFY(Calendar.Events()->ShowHints());
        // The defaults go back as they came.
        ApplyCalendarSettings(Calendar, TCalendarSettings{});
        // The same calendar round-trips the default settings too, so values left over from the
        // first apply would show here.
        QCOMPARE(CalendarSettingsOf(Calendar), TCalendarSettings{});
    }

    void dayOutOfRangeLeavesTheCalendarsDay_data()
    {
        QTest::addColumn<int>("Day");
        // Below 1, above 7, and the largest Byte value.
        QTest::newRow("zero") << 0;
        QTest::newRow("eight") << 8;
        QTest::newRow("255") << 255;
    }
    void dayOutOfRangeLeavesTheCalendarsDay()
    {
        QFETCH(int, Day);
        TSimpleCalendar Calendar;
        // 3 differs from the default and from every row's value, so keeping it proves the bad
        // value was ignored.
        Calendar.SetFirstDayOfWeek(3);
        TCalendarSettings Settings;
        Settings.FirstDayOfWeek = Byte(Day);
        ApplyCalendarSettings(Calendar, Settings);
        QCOMPARE(Calendar.FirstDayOfWeek(), Byte(3));
    }
};

QTEST_MAIN(TestCalendarSettings)
#include "tst_CalendarSettings.moc"
