/*
 * Tests the date helpers built on a day count with day 0 at 30 December 1899. EncodeDate and
 * DecodeDate convert between year, month, day and that count, and WeekdayOf gives the weekday with
 * Monday 1 and Sunday 7. WalkMonth lays out 42 consecutive days, six rows of seven, around a month
 * for a chosen first day of the week. Known values, every day of years 1 to 9999 compared with
 * QDate, the grid shape and the week number of each grid row are all checked. cleanup clears the
 * current-date source after each test, so a date set by one test never leaks into the next.
 */
#include "core/SimpleCalDates.h"

#include <QDate>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <stdexcept>

namespace {

// One grid row as "27* 28* 1 2 ...", a star marking a day outside the shown month.
QString RowText(const TSimpleCalendarWalk& Walk, int Row, Word ShownMonth)
{
    // The walk is in row order, so the cells of one row are collected left to right.
    QStringList Cells;
    for (const TSimpleCalendarWalkEntry& Entry : Walk)
        if (Entry.Row == Row)
            Cells << QString::number(Entry.Day) + (Entry.Month == ShownMonth ? "" : "*");
    return Cells.join(' ');
}

QDate ToQDate(const TSimpleCalendarWalkEntry& Entry)
{
    return QDate(Entry.Year, Entry.Month, Entry.Day);
}

} // namespace

class TestSimpleCalDates : public QObject
{
    Q_OBJECT

private slots:
    // An empty source puts CurrentDate back on the system clock.
    void cleanup() { SetCurrentDateSource({}); }

    void knownDateValues_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("weekday");
        // 1 January of year 1 lies 693593 days before day 0 and is a Monday (1); day 0 itself is a
        // Saturday (6).
        QTest::newRow("first day of year 1") << 1 << 1 << 1 << -693593.0 << 1;
        QTest::newRow("day 0") << 1899 << 12 << 30 << 0.0 << 6;
        // Day 0 is 30 December, so 1 January 1900 is 2, and with a 28-day February 1 March is 2 +
        // 31 + 28 = 61.
        QTest::newRow("1900 is not a leap year") << 1900 << 3 << 1 << 61.0 << 4;
        QTest::newRow("2000") << 2000 << 1 << 1 << 36526.0 << 6;
        QTest::newRow("leap day 2008") << 2008 << 2 << 29 << 39507.0 << 5;
        QTest::newRow("last day of year 9999") << 9999 << 12 << 31 << 2958465.0 << 5;
    }

    void knownDateValues()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(double, value);
        QFETCH(int, weekday);
        QCOMPARE(EncodeDate(year, month, day), value);
        QCOMPARE(WeekdayOf(value), weekday);
        Word Year = 0, Month = 0, Day = 0;
        // A time of day points away from day 0, so the whole part still names the day.
        DecodeDate(value + (value < 0 ? -0.75 : 0.75), Year, Month, Day);
        QCOMPARE(Year, year);
        QCOMPARE(Month, month);
        QCOMPARE(Day, day);
    }

    // Every day of years 1 to 9999 against Qt's proleptic Gregorian calendar.
    void everyDayAgreesWithQDate()
    {
        // QDate's Julian day minus that of day 0 gives the day count directly, for example 0 for
        // 30 December 1899.
        const qint64 DayZero = QDate(1899, 12, 30).toJulianDay();
        // About 3.65 million days are checked; QFAIL runs only on a mismatch, so the first wrong
        // day is named and passing days print nothing.
        for (QDate Date(1, 1, 1); Date.year() <= 9999; Date = Date.addDays(1)) {
            const TDateTime Value = static_cast<TDateTime>(Date.toJulianDay() - DayZero);
            Word Year = 0, Month = 0, Day = 0;
            DecodeDate(Value, Year, Month, Day);
            if (QDate(Year, Month, Day) != Date || WeekdayOf(Value) != Date.dayOfWeek() ||
                EncodeDate(Year, Month, Day) != Value)
                QFAIL(qPrintable("Mismatch at " + Date.toString(Qt::ISODate)));
        }
    }

    void decodeOutsideTheRangeGivesZeros()
    {
        // These are one day before 1 January of year 1 and one day after 31 December 9999.
        for (TDateTime Value : {-693594.0, 2958466.0}) {
            // Starting the outputs at 1 shows that DecodeDate overwrites them instead of leaving
            // them as they were.
            Word Year = 1, Month = 1, Day = 1;
            DecodeDate(Value, Year, Month, Day);
            QCOMPARE(Year + Month + Day, 0);
        }
    }

    void encodeRejectsDaysThatDoNotExist_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::newRow("year 0") << 0 << 1 << 1;
        QTest::newRow("year 10000") << 10000 << 1 << 1;
        QTest::newRow("month 0") << 2008 << 0 << 1;
        QTest::newRow("month 13") << 2008 << 13 << 1;
        QTest::newRow("day 0") << 2008 << 1 << 0;
        QTest::newRow("31 April") << 2008 << 4 << 31;
        QTest::newRow("29 February 2009") << 2009 << 2 << 29;
        // 1900 divides by 100 but not by 400, so it has no 29 February.
        QTest::newRow("29 February 1900") << 1900 << 2 << 29;
    }

    void encodeRejectsDaysThatDoNotExist()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, EncodeDate(year, month, day));
    }

    void monthLengthsAndLeapYears()
    {
        const int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (Word Month = 1; Month <= 12; ++Month)
            QCOMPARE(DaysInMonth(2009, Month), Lengths[Month - 1]);
        QCOMPARE(DaysInMonth(2008, 2), 29);
        QCOMPARE(DaysInMonth(2000, 2), 29);
        QCOMPARE(DaysInMonth(1900, 2), 28);
        QCOMPARE(DaysInMonth(2100, 2), 28);
        // 1 November 2008 was a Saturday (6) and 1 September 2008 a Monday (1).
        QCOMPARE(FirstWeekdayOfMonth(2008, 11), 6);
        QCOMPARE(FirstWeekdayOfMonth(2008, 9), 1);
    }

    void monthSteps()
    {
        // NextMonth from December wraps to January and adds a year; PrevMonth undoes that, and a
        // second step back stays in the same year.
        Word Month = 12, Year = 2008;
        NextMonth(Month, Year);
        QCOMPARE(Month, 1);
        QCOMPARE(Year, 2009);
        PrevMonth(Month, Year);
        QCOMPARE(Month, 12);
        QCOMPARE(Year, 2008);
        PrevMonth(Month, Year);
        QCOMPARE(Month, 11);
        QCOMPARE(Year, 2008);
    }

    void columnsAndWeekdaysAreInverse()
    {
        // The second argument is the first weekday minus one; column 1 must always be the first
        // weekday, and WeekdayToColumn must undo ColumnToWeekday for all 49 pairs.
        for (int First = 1; First <= 7; ++First) {
            QCOMPARE(ColumnToWeekday(1, First - 1), First);
            for (int Weekday = 1; Weekday <= 7; ++Weekday) {
                const int Column = WeekdayToColumn(Weekday, First - 1);
                QVERIFY(Column >= 1 && Column <= 7);
                QCOMPARE(ColumnToWeekday(Column, First - 1), Weekday);
            }
        }
        // With Sunday first (offset 6) the last column is Saturday, and Sunday lands in column 1.
        QCOMPARE(ColumnToWeekday(7, 6), 6);
        QCOMPARE(WeekdayToColumn(7, 6), 1);
    }

    void walkMonth_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("firstDayOfWeek");
        QTest::addColumn<QString>("firstRow");
        QTest::addColumn<QString>("lastRow");
        // 1 November 2008 is a Saturday, the sixth column when Monday is first, so five October
        // days lead the grid.
        QTest::newRow("November 2008, Monday first") << 2008 << 11 << 1 << "27* 28* 29* 30* 31* 1 2"
                                                     << "1* 2* 3* 4* 5* 6* 7*";
        // A month that starts in column 1 still gets a whole week of the month before, so there
        // are never zero leading days.
        QTest::newRow("September 2008 starts on Monday, whole week before")
            << 2008 << 9 << 1 << "25* 26* 27* 28* 29* 30* 31*"
            << "29 30 1* 2* 3* 4* 5*";
        QTest::newRow("September 2008, Sunday first") << 2008 << 9 << 7 << "31* 1 2 3 4 5 6"
                                                      << "5* 6* 7* 8* 9* 10* 11*";
        QTest::newRow("November 2008, Sunday first")
            << 2008 << 11 << 7 << "26* 27* 28* 29* 30* 31* 1"
            << "30 1* 2* 3* 4* 5* 6*";
        // February 2009 starts on a Sunday and has 28 days, so with Sunday first it fills rows 2
        // to 5 exactly and rows 1 and 6 lie wholly outside it.
        QTest::newRow("February 2009 fills four rows")
            << 2009 << 2 << 7 << "25* 26* 27* 28* 29* 30* 31*"
            << "1* 2* 3* 4* 5* 6* 7*";
        QTest::newRow("February 2008, leap year") << 2008 << 2 << 1 << "28* 29* 30* 31* 1 2 3"
                                                  << "3* 4* 5* 6* 7* 8* 9*";
        QTest::newRow("December 2008, four trailing days")
            << 2008 << 12 << 1 << "24* 25* 26* 27* 28* 29* 30*"
            << "29 30 31 1* 2* 3* 4*";
        QTest::newRow("February 2011, one leading day") << 2011 << 2 << 1 << "31* 1 2 3 4 5 6"
                                                        << "7* 8* 9* 10* 11* 12* 13*";
        QTest::newRow("January 2008 leads with December 2007")
            << 2008 << 1 << 1 << "31* 1 2 3 4 5 6"
            << "4* 5* 6* 7* 8* 9* 10*";
        QTest::newRow("October 2008, Wednesday first")
            << 2008 << 10 << 3 << "24* 25* 26* 27* 28* 29* 30*"
            << "29 30 31 1* 2* 3* 4*";
    }

    void walkMonth()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, firstDayOfWeek);
        QFETCH(QString, firstRow);
        QFETCH(QString, lastRow);
        // Only the first and last rows are compared; the middle rows follow from the consecutive
        // days checked in walkMonthShape.
        const TSimpleCalendarWalk Walk = WalkMonth(year, month, firstDayOfWeek);
        QCOMPARE(RowText(Walk, 1, month), firstRow);
        QCOMPARE(RowText(Walk, 6, month), lastRow);
    }

    void walkMonthDetails()
    {
        const TSimpleCalendarWalk Leap = WalkMonth(2008, 2, 1);
        // Index 32 is row 32 / 7 + 1 = 5 and column 32 % 7 + 1 = 5, where 29 February 2008 falls
        // with Monday first.
        const TSimpleCalendarWalkEntry LeapDay{5, 5, 2008, 2, 29};
        QCOMPARE(Leap[32], LeapDay);
        const TSimpleCalendarWalk January = WalkMonth(2008, 1, 1);
        const TSimpleCalendarWalkEntry NewYearsEve{1, 1, 2007, 12, 31};
        QCOMPARE(January[0], NewYearsEve);
        // 1 January of year 1 is a Monday, so with Monday first a whole week of December of year
        // 0, from the 25th, leads the grid.
        const TSimpleCalendarWalk Year1 = WalkMonth(1, 1, 1);
        QCOMPARE(Year1[0].Year, 0);
        QCOMPARE(Year1[0].Day, 25);
    }

    // Whatever the month and first weekday: 42 consecutive days in row order, the 1st
    // in the column of its weekday, 1 to 7 leading days.
    void walkMonthShape()
    {
        // Years 2 and 9998 are the extremes used here, so every grid of these years stays inside
        // years 1 to 9999 and can be turned into a QDate.
        for (Word Year : {Word(2), Word(1899), Word(1900), Word(2000), Word(2008), Word(9998)})
            for (Word Month = 1; Month <= 12; ++Month)
                for (Byte First = 1; First <= 7; ++First) {
                    const TSimpleCalendarWalk Walk = WalkMonth(Year, Month, First);
                    int Leading = 0;
                    for (int Index = 0; Index < 42; ++Index) {
                        const TSimpleCalendarWalkEntry& Entry = Walk[Index];
                        QCOMPARE(Entry.Column, Index % 7 + 1);
                        QCOMPARE(Entry.Row, Index / 7 + 1);
                        QCOMPARE(ToQDate(Entry).dayOfWeek(),
                                 ColumnToWeekday(Entry.Column, First - 1));
                        if (Index > 0)
                            QCOMPARE(ToQDate(Walk[Index - 1]).addDays(1), ToQDate(Entry));
                        // Leading grows only while every entry so far lies outside the month, so
                        // the days of the next month at the end are not counted.
                        if (Entry.Month != Month && Leading == Index)
                            ++Leading;
                    }
                    QVERIFY(Leading >= 1 && Leading <= 7);
                    // The entry right after the leading days must be the 1st of the month.
                    QCOMPARE(Walk[Leading].Day, 1);
                }
    }

    // Every row of 504 grids (and of the last month there is) against Qt's ISO
    // calendar, whatever the first day of the week; 2004, 2015 and 2020 end in a
    // week 53, the others run from week 52 into week 1.
    void weekNumberOfEveryRow()
    {
        // Six years, twelve months and seven first days give the 504 grids.
        for (Word Year : {Word(1899), Word(2004), Word(2008), Word(2015), Word(2020), Word(9998)})
            for (Word Month = 1; Month <= 12; ++Month)
                for (Byte First = 1; First <= 7; ++First) {
                    const TSimpleCalendarWalk Walk = WalkMonth(Year, Month, First);
                    for (int Row = 1; Row <= CalendarRows; ++Row) {
                        // Row r starts at index (r - 1) times the column count in the walk.
                        const auto RowStart = Walk.begin() + (Row - 1) * CalendarColumns;
                        // Seven consecutive days hold exactly one Monday, and the row's expected
                        // week number is the ISO week that this Monday starts.
                        const auto Monday =
                            std::find_if(RowStart, RowStart + CalendarColumns,
                                         [](const auto& E) { return ToQDate(E).dayOfWeek() == 1; });
                        QCOMPARE(int(WalkRowWeekNumber(Walk, Row, First)),
                                 ToQDate(*Monday).weekNumber());
                    }
                }
        // The grid's edges beyond the supported years: December 9999 ends in January
        // 10000, January of year 1 starts in December of year 0 (a leap year whose
        // last Monday, the 25th, begins its week 52).
        const TSimpleCalendarWalk Last = WalkMonth(9999, 12, 1);
        // The last cell of December 9999 with Monday first falls in year 10000.
        QCOMPARE(Last[41].Year, Word(10000));
        QCOMPARE(int(WalkRowWeekNumber(Last, 6, 1)), QDate(10000, 1, 3).weekNumber());
        const TSimpleCalendarWalk First = WalkMonth(1, 1, 1);
        QCOMPARE(First[0].Day, Word(25));
        // With Monday first, row 1 starts on Monday 25 December of year 0 in week 52, and row 2
        // starts on Monday 1 January of year 1 in week 1.
        QCOMPARE(WalkRowWeekNumber(First, 1, 1), Word(52));
        QCOMPARE(WalkRowWeekNumber(First, 2, 1), Word(1));
    }

    void currentDateFollowsTheSource()
    {
        // The source returns noon of 1 November 2008; CurrentDate must drop the half day and give
        // the whole day's value.
        SetCurrentDateSource([] { return EncodeDate(2008, 11, 1) + 0.5; });
        QCOMPARE(CurrentDate(), EncodeDate(2008, 11, 1));
        // With the source cleared, the date must match the system's current date as QDate sees it.
        SetCurrentDateSource({});
        Word Year = 0, Month = 0, Day = 0;
        DecodeDate(CurrentDate(), Year, Month, Day);
        QCOMPARE(QDate(Year, Month, Day), QDate::currentDate());
    }
};

QTEST_GUILESS_MAIN(TestSimpleCalDates)
#include "tst_SimpleCalDates.moc"
