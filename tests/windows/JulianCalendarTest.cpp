/*
 * Drives a month calendar that counts by Julian rules, through its setters and through simulated
 * mouse and keys, and checks the date, the grid and the signals against each other. Row 0 of the
 * grid holds the weekday names and the rows below it hold the days. A cell's day number is
 * MonthOffset() + column + 7 * (row - 1), and the cell is empty when that falls outside the month.
 * The expected cells in the tests follow from this sum. Tests that count signals bring the
 * calendar to a known date before they attach a spy.
 */
#include <QDate>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include "controls/JulianCalendar.h"

namespace {
// The way the date editor moves the calendar: day 1 first, so that no step
// meets a day its month lacks.
void ShowDate(TJulianCalendar& Calendar, int Day, int Month, int Year) {
    // Setting the day last matters as well: 29 is accepted only once year and month give a
    // February that has it. Each setter that changes something signals by itself, so one call can
    // cause up to four signals.
    Calendar.SetDay(1);
    Calendar.SetYear(Year);
    Calendar.SetMonth(Month);
    Calendar.SetDay(Day);
}

// Builds the text from the three numbers, without leading zeros. QDate could not carry them all:
// it follows the Gregorian rules and rejects 29 February 1900.
QString Date(const TJulianCalendar& Calendar) {
    return QString("%1.%2.%3").arg(Calendar.Day()).arg(Calendar.Month()).arg(Calendar.Year());
}

// The days the grid shows, in cell order.
QStringList ShownDays(const TJulianCalendar& Calendar) {
    // Starts at row 1 to leave out the weekday names. Empty cells are skipped, so the list tells
    // which days appear and in what order, but not where they stand.
    QStringList days;
    for (int r = 1; r < TJulianCalendar::RowCount; ++r)
        for (int c = 0; c < TJulianCalendar::ColCount; ++c)
            if (!Calendar.CellText(c, r).isEmpty())
                days << Calendar.CellText(c, r);
    return days;
}

// The point is in the control's own coordinates, as QTest's mouse functions expect.
QPoint Centre(const TJulianCalendar& Calendar, int Col, int Row) {
    return Calendar.CellRect(Col, Row).center();
}
} // namespace

class JulianCalendarTest : public QObject {
    Q_OBJECT

private slots:
    void startsOnTheComputersDateNumbersUnconverted() {
        TJulianCalendar calendar;
        // The computer's Gregorian day, month and year are taken over as they are, not shifted to
        // the Julian date of the same day. The current cell must already show that day before any
        // setter is called.
        const QDate today = QDate::currentDate();
        QCOMPARE(Date(calendar), QString("%1.%2.%3").arg(today.day()).arg(today.month()).arg(today.year()));
        QVERIFY(calendar.UseCurrentDate());
        QCOMPARE(calendar.StartOfWeek(), 0);
        QCOMPARE(calendar.CellText(calendar.Col(), calendar.Row()), QString::number(today.day()));
    }

    void februaryHasTwentyNineDaysInEveryFourthYearCenturiesIncluded() {
        const struct {
            int Year;
            // In the Julian calendar divisibility by 4 is the whole rule, so 1700, 1900 and 2100
            // are leap years here although the Gregorian calendar skips them. Year 4 checks the
            // low end.
            int Days;
        } cases[] = {{1900, 29}, {1700, 29}, {2100, 29}, {1901, 28}, {2001, 28}, {4, 29}};
        TJulianCalendar calendar;
        for (const auto& c : cases) {
            ShowDate(calendar, 1, 2, c.Year);
            QCOMPARE(calendar.DaysThisMonth(), c.Days);
            QStringList expected;
            for (int d = 1; d <= c.Days; ++d)
                expected << QString::number(d);
            // Comparing the whole list catches a missing or doubled day, a wrong order and a day
            // too many at the end.
            QCOMPARE(ShownDays(calendar), expected);
        }
        // 1901 is a common year in both calendars, so Qt's Gregorian month lengths can serve as
        // the reference.
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(TJulianCalendar::DaysPerMonth(1901, month),
                     QDate(1901, month, 1).daysInMonth()); // the same month lengths outside February 1900
    }

    void dayOneStandsUnderItsJulianWeekday() {
        const struct {
            int Month, Year;
            // Offset is the day number that falls on the first cell of row 1, so day 1 stands in
            // column 1 - Offset. For January 2000 that is 1 - (-4) = 5. The values run from -5 to
            // 1; an offset of 2 would push day 1 out of the grid.
            int Offset, Col;
        } cases[] = {
            {1, 2000, -4, 5}, // a Friday
            {1, 1900, -5, 6}, // a Saturday: the end of the first row, not before it
            {10, 1900, 1, 0}, // a Sunday
            {3, 1900, -2, 3}, // a Wednesday (1 March 1900 Julian is 14 March Gregorian)
        };
        TJulianCalendar calendar;
        for (const auto& c : cases) {
            ShowDate(calendar, 1, c.Month, c.Year);
            QCOMPARE(calendar.MonthOffset(), c.Offset);
            QCOMPARE(calendar.Col(), c.Col);
            QCOMPARE(calendar.Row(), 1);
            QCOMPARE(calendar.CellText(c.Col, 1), QString("1"));
            // The cell before day 1 must be empty; for a month that begins in column 0 there is no
            // such cell.
            if (c.Col > 0)
                QVERIFY(calendar.CellText(c.Col - 1, 1).isEmpty());
        }
    }

    void theCurrentCellFollowsTheDay() {
        TJulianCalendar calendar;
        ShowDate(calendar, 31, 12, 1899); // December 1899 begins on a Wednesday
        // With the offset of -2, column 5 of row 5 holds -2 + 5 + 7 * 4 = 31.
        QCOMPARE(calendar.MonthOffset(), -2);
        QCOMPARE(calendar.Col(), 5);
        QCOMPARE(calendar.Row(), 5);
        QCOMPARE(calendar.CellText(5, 5), QString("31"));
    }

    void theFirstColumnIsTheStartOfTheWeek() {
        TJulianCalendar calendar;
        ShowDate(calendar, 1, 1, 2000);
        const QLocale locale = QLocale::system();
        // Two numberings meet here: the calendar counts Sunday as 0, while QLocale counts Monday
        // as 1 and Sunday as 7.
        QCOMPARE(calendar.CellText(0, 0), locale.dayName(7, QLocale::ShortFormat)); // Sunday
        QCOMPARE(calendar.CellText(6, 0), locale.dayName(6, QLocale::ShortFormat));
        calendar.SetStartOfWeek(1);
        QCOMPARE(calendar.CellText(0, 0), locale.dayName(1, QLocale::ShortFormat)); // Monday
        QCOMPARE(calendar.Col(), 4); // the Friday moved one column left
        QCOMPARE(calendar.CellText(4, 1), QString("1"));
        calendar.SetStartOfWeek(6); // Saturday: Friday ends the first row
        // With Saturday in column 0, Friday comes six columns later. Day 1 must remain in row 1
        // there and not slip to another row.
        QCOMPARE(calendar.Col(), 6);
        QCOMPARE(calendar.Row(), 1);
    }

    void impossibleOrUnchangedPartsChangeNothingAndSignalNothing() {
        TJulianCalendar calendar;
        ShowDate(calendar, 15, 4, 1900); // April has 30 days
        // The spy is attached after ShowDate, so the signals of the setup are not counted.
        QSignalSpy changed(&calendar, &TJulianCalendar::Changed);
        const int col = calendar.Col(), row = calendar.Row();
        // The calls mix values out of range with values already set. Both kinds must leave the
        // date, the current cell and the signal count alone; there is no year 0, so 0 and -44 are
        // refused.
        calendar.SetMonth(13);
        calendar.SetMonth(0);
        calendar.SetMonth(4);
        calendar.SetDay(0);
        calendar.SetDay(31);
        calendar.SetDay(-1);
        calendar.SetDay(15);
        calendar.SetYear(0);
        calendar.SetYear(-44);
        calendar.SetYear(1900);
        QCOMPARE(Date(calendar), QString("15.4.1900"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(calendar.Col(), col);
        QCOMPARE(calendar.Row(), row);

        TJulianCalendar fresh; // ignored writes do not stop it following the computer's date
        fresh.SetMonth(13);
        fresh.SetDay(0);
        QVERIFY(fresh.UseCurrentDate());
    }

    void eachChangeSignalsOnceAndStopsFollowingTheComputersDate() {
        TJulianCalendar calendar;
        calendar.SetYear(1950);
        QVERIFY(!calendar.UseCurrentDate());
        ShowDate(calendar, 15, 6, 1950);
        QSignalSpy changed(&calendar, &TJulianCalendar::Changed);
        ShowDate(calendar, 29, 2, 1900);
        QCOMPARE(Date(calendar), QString("29.2.1900"));
        QCOMPARE(calendar.CellText(calendar.Col(), calendar.Row()), QString("29"));
        // All four steps of ShowDate change something here: day 15 to 1, year 1950 to 1900, month
        // 6 to 2 and day 1 to 29.
        QCOMPARE(changed.count(), 4);
    }

    void aNewYearOrMonthShortensADayItsMonthLacks() {
        TJulianCalendar calendar;
        ShowDate(calendar, 29, 2, 1900);
        // 29 February has no counterpart in 1901, so the day drops to the month's last one instead
        // of the year being refused. The current cell has to follow that shortened day too.
        calendar.SetYear(1901);
        QCOMPARE(Date(calendar), QString("28.2.1901"));
        QCOMPARE(calendar.CellText(calendar.Col(), calendar.Row()), QString("28"));
        ShowDate(calendar, 31, 1, 1901);
        calendar.SetMonth(4);
        QCOMPARE(Date(calendar), QString("30.4.1901"));
        QCOMPARE(calendar.CellText(calendar.Col(), calendar.Row()), QString("30"));
    }

    void useCurrentDateTakesTheComputersDateWithoutSignalling() {
        TJulianCalendar calendar;
        ShowDate(calendar, 3, 5, 1700);
        QSignalSpy changed(&calendar, &TJulianCalendar::Changed);
        // Moves the date from 1700 to today, yet Changed stays silent: this setter differs from
        // SetDay, SetMonth and SetYear in that respect.
        calendar.SetUseCurrentDate(true);
        const QDate today = QDate::currentDate();
        QCOMPARE(calendar.Year(), today.year());
        QCOMPARE(calendar.Day(), today.day());
        QCOMPARE(calendar.CellText(calendar.Col(), calendar.Row()), QString::number(today.day()));
        QCOMPARE(changed.count(), 0);
        calendar.SetUseCurrentDate(false);
        QCOMPARE(calendar.Year(), today.year()); // turning it off keeps the date
    }

    void clickingADayChoosesItAndEmptyCellsOrWeekdayNamesDoNothing() {
        TJulianCalendar calendar;
        calendar.resize(280, 210);
        calendar.show();
        // The clicks below go to a shown window, so the test waits until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        ShowDate(calendar, 10, 1, 1900); // 1 January 1900 is in column 6
        QSignalSpy changed(&calendar, &TJulianCalendar::Changed);
        QSignalSpy clicked(&calendar, &TJulianCalendar::Clicked);

        QTest::mouseClick(&calendar, Qt::LeftButton, {}, Centre(calendar, 0, 1)); // before day 1
        QTest::mouseClick(&calendar, Qt::LeftButton, {}, Centre(calendar, 3, 0)); // a weekday name
        QTest::mouseClick(&calendar, Qt::LeftButton, {}, Centre(calendar, 6, 6)); // after day 31
        // None of the three clicks met a day, so the date set before them must still stand.
        QCOMPARE(Date(calendar), QString("10.1.1900"));
        QCOMPARE(changed.count(), 0);

        QTest::mouseClick(&calendar, Qt::LeftButton, {}, Centre(calendar, 6, 1));
        QCOMPARE(Date(calendar), QString("1.1.1900"));
        QCOMPARE(changed.count(), 1);
        QTest::mouseClick(&calendar, Qt::LeftButton, {}, Centre(calendar, 6, 1)); // the chosen day again
        QCOMPARE(changed.count(), 1);
        // The two clicks on day 1 must both report Clicked, although the second changes nothing.
        // The lower bound leaves open whether clicks on empty cells or names count as well.
        QVERIFY(clicked.count() >= 2);

        QSignalSpy doubleClicked(&calendar, &TJulianCalendar::DoubleClicked);
        // January 1900 has the offset -5, so column 1 of row 4 is -5 + 1 + 21 = 17. A double click
        // chooses the day and reports itself once.
        QTest::mouseDClick(&calendar, Qt::LeftButton, {}, Centre(calendar, 1, 4));
        QCOMPARE(Date(calendar), QString("17.1.1900"));
        QCOMPARE(doubleClicked.count(), 1);
    }

    void readOnlyRefusesTheUserButNotTheProgram() {
        TJulianCalendar calendar;
        calendar.resize(280, 210);
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        ShowDate(calendar, 10, 1, 1900);
        calendar.SetReadOnly(true);
        // This cell holds day 8 and the right key would lead to day 11. Both are valid targets, so
        // it is the read-only state that stops them.
        QTest::mouseClick(&calendar, Qt::LeftButton, {}, Centre(calendar, 6, 2));
        QTest::keyClick(&calendar, Qt::Key_Right);
        QCOMPARE(Date(calendar), QString("10.1.1900"));
        calendar.SetDay(20);
        QCOMPARE(Date(calendar), QString("20.1.1900"));
        QCOMPARE(calendar.CellText(calendar.Col(), calendar.Row()), QString("20"));
    }

    void cursorKeysMoveTheDayWithinTheMonth() {
        TJulianCalendar calendar;
        ShowDate(calendar, 10, 1, 1900);
        const struct {
            Qt::Key Key;
            int Day;
        } steps[] = {{Qt::Key_Right, 11}, {Qt::Key_Down, 18}, {Qt::Key_Left, 17}, {Qt::Key_Up, 10},
                     {Qt::Key_Home, 9},   {Qt::Key_End, 15},  {Qt::Key_Up, 8},    {Qt::Key_Up, 1},
                     {Qt::Key_Up, 1},    // the weekday names cannot be chosen
                     {Qt::Key_Home, 1}}; // nor the empty cells before day 1
        // The steps build on each other, starting from day 10 in column 1 of row 3. Left and Right
        // move by 1, Up and Down by 7, Home and End to the ends of the row. A move whose target
        // holds no day leaves the date as it was.
        for (const auto& step : steps) {
            QTest::keyClick(&calendar, step.Key);
            QCOMPARE(calendar.Day(), step.Day);
        }
        // Day 31 stands in the last row, row 6, with an empty cell to its right and no row below
        // it.
        ShowDate(calendar, 31, 1, 1900);
        QTest::keyClick(&calendar, Qt::Key_Right); // past the month's end
        QTest::keyClick(&calendar, Qt::Key_Down);
        QCOMPARE(Date(calendar), QString("31.1.1900"));
    }

    void theSevenColumnsAndRowsFillTheControl() {
        TJulianCalendar calendar;
        for (const QSize size : {QSize(280, 210), QSize(351, 200), QSize(140, 98)}) {
            calendar.resize(size);
            const QRect inner = calendar.contentsRect();
            const int width = (inner.width() - 6 * calendar.GridLineWidth()) / 7;
            const int height = (inner.height() - 6 * calendar.GridLineWidth()) / 7;
            QCOMPARE(calendar.CellRect(0, 0), QRect(inner.topLeft(), QSize(width, height)));
            const QRect last = calendar.CellRect(6, 6);
            // The remainder of a division by 7 is at most 6, so the strip left at the right and at
            // the bottom stays narrower than 7 pixels.
            QVERIFY(inner.right() - last.right() < 7);
            QVERIFY(inner.bottom() - last.bottom() < 7);
            QCOMPARE(last.size(), QSize(width, height));
        }
    }
};

// Defines a main function, so this test has to be built as a program of its own, apart from other
// tests that do the same.
QTEST_MAIN(JulianCalendarTest)
#include "JulianCalendarTest.moc"
