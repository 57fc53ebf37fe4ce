/*
 * Checks the conversions between Julian day numbers and Gregorian, Julian and Hebrew dates, first
 * against tables of known pairs and then day by day. Small wrappers gather the out-parameters of a
 * conversion in one TYmd, so that a date is compared and printed as a whole. The tables cover the
 * change of era, days past a month's end, invalid input and the ends of the int range. The last
 * test walks from the first Hebrew day to the end of the Gregorian year 9999 and holds every day
 * against its predecessor, so a mistake that both directions of a conversion share still shows.
 */
#include "model/Calendar.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace {

// Years before year 1 are negative and there is no year 0: the day before 1.1.1 is 31.12.-1.
struct TYmd {
    int Day;
    int Month;
    int Year;
    bool operator==(const TYmd&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const TYmd& D) {
    return Out << D.Day << '.' << D.Month << '.' << D.Year;
}

// The parts start at 0, so a conversion that leaves them alone gives the same Invalid date as one
// that writes zeros. The two wrappers below work alike.
TYmd Gregorian(int Jdn) {
    TYmd D{};
    JdnToGregorian(Jdn, D.Day, D.Month, D.Year);
    return D;
}

TYmd Julian(int Jdn) {
    TYmd D{};
    JdnToJulian(Jdn, D.Day, D.Month, D.Year);
    return D;
}

TYmd Hebrew(int Jdn) {
    TYmd D{};
    JdnToHebrew(Jdn, D.Day, D.Month, D.Year);
    return D;
}

// Month numbers run from 1 to 13 beginning with Tishri. A common year has its one Adar under AdarI
// (6) and no month 7, so Nisan is 8 in every year.
enum { Tishri = 1, Heshvan, Kislev, Tevet, Shevat, AdarI, AdarII, Nisan, Iyyar, Sivan, Tammuz, Av, Elul };
constexpr TYmd Invalid{0, 0, 0};

struct TDayCase {
    int Jdn;
    TYmd Date;
};

TEST(Calendar, GregorianDates) {
    // The pairs sit where the rules change: 1721425 and 1721426 lie on both sides of the missing
    // year 0, 1900 is a century year without a leap day and 2000 one with it.
    const TDayCase Cases[] = {
        {2451545, {1, 1, 2000}},  {1, {25, 11, -4714}},     {1721425, {31, 12, -1}},
        {1721426, {1, 1, 1}},     {2415092, {13, 3, 1900}}, {2299161, {15, 10, 1582}},
        {2460587, {3, 10, 2024}}, {2460390, {20, 3, 2024}}, {2401836, {26, 11, 1863}},
        {2451604, {29, 2, 2000}}, {2415079, {28, 2, 1900}}, {5373484, {31, 12, 9999}},
    };
    for (const TDayCase& C : Cases) {
        EXPECT_EQ(Gregorian(C.Jdn), C.Date) << C.Jdn;
        EXPECT_EQ(GregorianToJdn(C.Date.Day, C.Date.Month, C.Date.Year), C.Jdn) << C.Date;
    }
}

TEST(Calendar, JulianDates) {
    // 2415092 is 29.2.1900 here but 13.3.1900 in the Gregorian table, because the Julian calendar
    // has a leap day in every century year.
    const TDayCase Cases[] = {
        {2451545, {19, 12, 1999}}, {1, {2, 1, -4713}},   {2415092, {29, 2, 1900}},
        {2299160, {4, 10, 1582}},  {1721424, {1, 1, 1}}, {1721423, {31, 12, -1}},
    };
    for (const TDayCase& C : Cases) {
        EXPECT_EQ(Julian(C.Jdn), C.Date) << C.Jdn;
        EXPECT_EQ(JulianToJdn(C.Date.Day, C.Date.Month, C.Date.Year), C.Jdn) << C.Date;
    }
}

TEST(Calendar, HebrewDates) {
    const TDayCase Cases[] = {
        {2451545, {23, Tevet, 5760}},   {2460587, {1, Tishri, 5785}}, {2460390, {10, AdarII, 5784}},
        {2401836, {15, Kislev, 5624}},  {347998, {1, Tishri, 1}},     {2460011, {14, AdarI, 5783}},
        {2460646, {30, Heshvan, 5785}}, {2460647, {1, Kislev, 5785}}, {2460204, {1, Tishri, 5784}},
        {2460586, {29, Elul, 5784}},
    };
    for (const TDayCase& C : Cases) {
        EXPECT_EQ(Hebrew(C.Jdn), C.Date) << C.Jdn;
        EXPECT_EQ(HebrewToJdn(C.Date.Day, C.Date.Month, C.Date.Year), C.Jdn) << C.Date;
    }
    // In the 19-year cycle 5784 = 304 * 19 + 8 is an eighth year, which is a leap year, and 5785 a
    // ninth, which is not. Years below 1 count as common.
    EXPECT_TRUE(IsHebrewLeapYear(5784));
    EXPECT_FALSE(IsHebrewLeapYear(5785));
    EXPECT_FALSE(IsHebrewLeapYear(0));
    EXPECT_FALSE(IsHebrewLeapYear(-1));
}

TEST(Calendar, DaysPastTheEndOfAMonthRunOn) {
    // February 2001 has 28 days, so its day 31 is 3 March. A day is refused only above 31, or
    // above 30 in the Hebrew calendar, not above the length of its own month.
    EXPECT_EQ(GregorianToJdn(31, 2, 2001), GregorianToJdn(3, 3, 2001));
    EXPECT_EQ(JulianToJdn(31, 4, 1500), JulianToJdn(1, 5, 1500));
    EXPECT_EQ(HebrewToJdn(30, Heshvan, 5784), HebrewToJdn(1, Kislev, 5784)); // Heshvan 5784 has 29 days
    EXPECT_EQ(HebrewToJdn(5, AdarII, 5785), HebrewToJdn(5, AdarI, 5785));    // a common year has one Adar
}

TEST(Calendar, InvalidDatesGiveZero) {
    // 24.11.-4714 would have day number 0, which is the value for failure, so 25.11.-4714 with
    // number 1 is the first date accepted. For the years INT_MAX and INT_MIN the day number itself
    // would not fit an int.
    const TYmd Gregorians[] = {{1, 1, 0},    {24, 11, -4714}, {1, 1, -4715},   {0, 1, 2000},   {32, 1, 2000},
                               {1, 0, 2000}, {1, 13, 2000},   {1, 1, INT_MAX}, {1, 1, INT_MIN}};
    for (const TYmd& D : Gregorians)
        EXPECT_EQ(GregorianToJdn(D.Day, D.Month, D.Year), 0) << D;

    const TYmd Julians[] = {{1, 1, 0},  {1, 1, -4713}, {31, 12, -4714}, {0, 3, 1},
                            {32, 3, 1}, {1, 13, 1},    {1, 1, INT_MAX}};
    for (const TYmd& D : Julians)
        EXPECT_EQ(JulianToJdn(D.Day, D.Month, D.Year), 0) << D;

    const TYmd Hebrews[] = {{31, Tishri, 5785}, {0, Tishri, 5785}, {1, Tishri, 0},    {1, Tishri, -1},
                            {1, 0, 5785},       {1, 14, 5785},     {1, Elul, INT_MAX}};
    for (const TYmd& D : Hebrews)
        EXPECT_EQ(HebrewToJdn(D.Day, D.Month, D.Year), 0) << D;

    for (int Jdn : {0, -1, INT_MIN}) {
        EXPECT_EQ(Gregorian(Jdn), Invalid) << Jdn;
        EXPECT_EQ(Julian(Jdn), Invalid) << Jdn;
    }
    // Every day before 1 Tishri of year 1 is outside the Hebrew calendar.
    for (int Jdn = 347997; Jdn >= 347980; --Jdn)
        EXPECT_EQ(Hebrew(Jdn), Invalid) << Jdn;
    EXPECT_EQ(Hebrew(0), Invalid);
}

TEST(Calendar, FarDayNumbersDoNotOverflow) {
    // The year is about 5.87 million here. Even 4 * Jdn no longer fits 32 bits, so an intermediate
    // result kept in an int would break the round trip.
    const TYmd G = Gregorian(INT_MAX);
    EXPECT_EQ(GregorianToJdn(G.Day, G.Month, G.Year), INT_MAX) << G;
    const TYmd J = Julian(INT_MAX);
    EXPECT_EQ(JulianToJdn(J.Day, J.Month, J.Year), INT_MAX) << J;
    const TYmd H = Hebrew(INT_MAX);
    EXPECT_EQ(HebrewToJdn(H.Day, H.Month, H.Year), INT_MAX) << H;
}

TEST(Calendar, Weekdays) {
    // 1 is Sunday and 7 Saturday; day 0 is a Monday. Negative numbers continue the same week: -1
    // is the Sunday before, although -1 % 7 is -1 in C++ and not 6.
    const struct {
        int Jdn;
        int Weekday;
    } Cases[] = {{2451545, 7}, {2460587, 5}, {2460590, 1}, {0, 2},
                 {-1, 1},      {-7, 2},      {INT_MAX, 3}, {INT_MIN, 7}};
    for (const auto& C : Cases)
        EXPECT_EQ(JdnDayOfWeek(C.Jdn), C.Weekday) << C.Jdn;
}

// The full walk below checks the conversions against rules of its own.
bool IsGregorianLeapYear(int Year) {
    // Without a year 0, year -1 takes its place in the reckoning, so -1 and -5 are leap years. The
    // remainder of a negative multiple is 0 in C++, so the tests also hold there.
    const int Y = Year < 0 ? Year + 1 : Year;
    return Y % 4 == 0 && (Y % 100 != 0 || Y % 400 == 0);
}

bool IsJulianLeapYear(int Year) {
    return (Year < 0 ? Year + 1 : Year) % 4 == 0;
}

int MonthDays(int Month, bool LeapYear) {
    constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Month == 2 && LeapYear ? 29 : Days[Month - 1];
}

// LeapYear must be that of D's own year; it decides whether 28 February is followed by the 29th.
TYmd NextDay(const TYmd& D, bool LeapYear) {
    if (D.Day < MonthDays(D.Month, LeapYear))
        return {D.Day + 1, D.Month, D.Year};
    if (D.Month < 12)
        return {1, D.Month + 1, D.Year};
    return {1, 1, D.Year == -1 ? 1 : D.Year + 1};
}

// 1 Tishri by the elapsed-days reckoning, another form of the same rules: the molad from
// the months elapsed, counted 6 hours late so that a molad at or after noon lands on the
// next day; a day later when that is a Sunday, Wednesday or
// Friday; then the postponements that keep a year from being 356 or 382 days long.
long long ElapsedDays(int Year) {
    // For year 2 this gives 236 / 19 = 12 months, then day 348 + 177120 / 25920 = 354, a Friday,
    // which moves to 355.
    const long long Months = (235LL * Year - 234) / 19;
    const long long Day = 29 * Months + (12084 + 13753 * Months) / 25920;
    // Day 0 is a Monday. The product's remainder is 2 for a Wednesday, 1 for a Friday and 0 for a
    // Sunday, and at least 3 for the other weekdays.
    return 3 * (Day + 1) % 7 < 3 ? Day + 1 : Day;
}

int ReckonedNewYear(int Year) { // Year >= 2
    // Both neighbours are needed because the postponements depend on the lengths of this year and
    // the one before. Year 2: 0, 355 and 710 give two lengths of 355, so nothing is added and it
    // begins on 347998 + 355 = 348353.
    const long long Before = ElapsedDays(Year - 1), This = ElapsedDays(Year), After = ElapsedDays(Year + 1);
    const int Postponed = After - This == 356 ? 2 : This - Before == 382 ? 1 : 0;
    return static_cast<int>(347998 + This + Postponed);
}

// The Hebrew walk learns the lengths of Heshvan and Kislev as it passes them and checks
// them against the length of the year when the next year begins.
class THebrewYearCheck {
public:
    // Returns an empty text when Next may follow Prev, else what is wrong.
    const char* Step(const TYmd& Prev, const TYmd& Next, int NextJdn) {
        // Step has to see the days one by one. When the day does not simply go up by one, Prev is
        // taken as the last day of its month, and its number as the month's length.
        if (Next == TYmd{Prev.Day + 1, Prev.Month, Prev.Year})
            return "";
        if (Next.Day != 1)
            return "a month that does not begin with day 1";
        if (!LengthFits(Prev))
            return "a month of the wrong length";
        if (Prev.Month == Heshvan)
            HeshvanLength = Prev.Day;
        if (Prev.Month == Kislev)
            KislevLength = Prev.Day;
        if (Prev.Month == Elul) {
            if (Next.Month != Tishri || Next.Year != Prev.Year + 1)
                return "Elul not followed by Tishri of the next year";
            return NewYear(Next.Year, NextJdn);
        }
        // Nisan (8) follows AdarI (6) directly in a common year; otherwise the number goes up by
        // one.
        const int Expected = Prev.Month == AdarI && !IsHebrewLeapYear(Prev.Year) ? Nisan : Prev.Month + 1;
        return Next.Month == Expected && Next.Year == Prev.Year ? "" : "a month out of order";
    }

    // Must be called with the first day of year 1 before the first Step, or the length of that
    // year would be counted from day 0.
    void Start(int Jdn) { YearStart = Jdn; }

private:
    int YearStart = 0;
    int HeshvanLength = 0;
    int KislevLength = 0;

    static bool LengthFits(const TYmd& Last) {
        // 0: Heshvan and Kislev change with the year; Adar of a common year has 29 days.
        constexpr int Days[] = {30, 0, 0, 29, 30, 30, 29, 30, 29, 30, 29, 30, 29};
        if (Last.Month == AdarI && !IsHebrewLeapYear(Last.Year))
            return Last.Day == 29;
        const int Length = Days[Last.Month - 1];
        // For Heshvan and Kislev both lengths pass here; NewYear decides later which one the year
        // required.
        return Length == 0 ? Last.Day == 29 || Last.Day == 30 : Last.Day == Length;
    }

    const char* NewYear(int Year, int Jdn) {
        // Jdn opens Year, so Length belongs to Year - 1, and the leap year test below asks for
        // that year too. The new start is stored for the next call.
        const int Length = Jdn - YearStart;
        YearStart = Jdn;
        if (Jdn != ReckonedNewYear(Year))
            return "1 Tishri not on the day of the elapsed-days reckoning";
        const int Weekday = JdnDayOfWeek(Jdn);
        if (Weekday == 1 || Weekday == 4 || Weekday == 6)
            return "1 Tishri on a Sunday, Wednesday or Friday";
        // Without the 30 days a leap year adds, 383 to 385 days become 353 to 355, and one set of
        // limits serves both kinds of year.
        const int Common = Length - (IsHebrewLeapYear(Year - 1) ? 30 : 0);
        if (Common < 353 || Common > 355)
            return "a year of the wrong length";
        // A deficient year shortens Kislev, a complete one lengthens Heshvan.
        if (HeshvanLength != (Common == 355 ? 30 : 29) || KislevLength != (Common == 353 ? 29 : 30))
            return "Heshvan and Kislev do not match the year's length";
        return "";
    }
};

TEST(Calendar, EveryDayFromTheHebrewEpochToTheYear9999RoundTrips) {
    const int First = HebrewToJdn(1, Tishri, 1);
    const int Last = GregorianToJdn(31, 12, 9999);
    ASSERT_EQ(First, 347998);
    TYmd PrevGregorian = Gregorian(First - 1);
    TYmd PrevJulian = Julian(First - 1);
    TYmd PrevHebrew{};
    int PrevWeekday = JdnDayOfWeek(First - 1);
    THebrewYearCheck HebrewCheck;
    HebrewCheck.Start(First);
    for (int Jdn = First; Jdn <= Last; ++Jdn) {
        const TYmd G = Gregorian(Jdn);
        const TYmd J = Julian(Jdn);
        const TYmd H = Hebrew(Jdn);
        // Plain comparisons with FAIL, which leaves the test, stop at the first wrong day instead
        // of reporting up to five million that follow from it.
        if (GregorianToJdn(G.Day, G.Month, G.Year) != Jdn || JulianToJdn(J.Day, J.Month, J.Year) != Jdn ||
            HebrewToJdn(H.Day, H.Month, H.Year) != Jdn)
            FAIL() << "day " << Jdn << " does not round-trip: " << G << " / " << J << " / " << H;
        if (G != NextDay(PrevGregorian, IsGregorianLeapYear(PrevGregorian.Year)) ||
            J != NextDay(PrevJulian, IsJulianLeapYear(PrevJulian.Year)))
            FAIL() << "day " << Jdn << ": " << G << " after " << PrevGregorian << ", " << J << " after "
                   << PrevJulian;
        // The day before First has no Hebrew date, so there is no predecessor to step from.
        if (Jdn > First) {
            const char* Fault = HebrewCheck.Step(PrevHebrew, H, Jdn);
            if (*Fault)
                FAIL() << "day " << Jdn << ": " << H << " after " << PrevHebrew << ": " << Fault;
        }
        const int Weekday = JdnDayOfWeek(Jdn);
        // 7 % 7 + 1 is 1, so Saturday is followed by Sunday.
        if (Weekday != PrevWeekday % 7 + 1)
            FAIL() << "day " << Jdn << " has weekday " << Weekday << " after " << PrevWeekday;
        PrevGregorian = G;
        PrevJulian = J;
        PrevHebrew = H;
        PrevWeekday = Weekday;
    }
}

} // namespace
