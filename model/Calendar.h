#pragma once

// Conversions between calendar dates and Julian day numbers. Day 1 is 2 January 4713 BC
// of the Julian calendar (25 November 4714 BC of the proleptic Gregorian calendar);
// 1 January 2000 Gregorian is day 2451545. Years before year 1 are counted without a
// year 0: -1 is 1 BC. A result of 0 (a day number, or a day, month and year all 0)
// marks an invalid date. The day is not checked against the length of its month:
// 31 February 2001 is 3 March 2001. These routines hold no state.

// Gregorian calendar, from 25 November -4714 (day 1) on.
int GregorianToJdn(int Day, int Month, int Year);
void JdnToGregorian(int Jdn, int& Day, int& Month, int& Year);

// Julian calendar, from 2 January -4713 (day 1) on.
int JulianToJdn(int Day, int Month, int Year);
void JdnToJulian(int Jdn, int& Day, int& Month, int& Year);

// Hebrew calendar, from 1 Tishri of year 1 (day 347998) on. Months: 1 Tishri, 2 Heshvan,
// 3 Kislev, 4 Tevet, 5 Shevat, 6 Adar I (Adar in a common year), 7 Adar II (leap years
// only; in a common year it is read as Adar), 8 Nisan, 9 Iyyar, 10 Sivan, 11 Tammuz,
// 12 Av, 13 Elul.
int HebrewToJdn(int Day, int Month, int Year);
void JdnToHebrew(int Jdn, int& Day, int& Month, int& Year);
// A Hebrew leap year has 13 months; years before 1 are none.
bool IsHebrewLeapYear(int Year);

// The days of a month, 1 to 12, of a year from 1 on; 0 for any other month.
// Every date read from a file asks: they are inline.
constexpr int MonthDays(int Month, bool LeapYear) {
    constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12)
        return 0;
    return Month == 2 && LeapYear ? 29 : Days[Month - 1];
}
constexpr int GregorianMonthDays(int Month, int Year) {
    return MonthDays(Month, Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0));
}

// 1 Sunday .. 7 Saturday.
int JdnDayOfWeek(int Jdn);
