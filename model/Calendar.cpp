#include "model/Calendar.h"

#include <array>
#include <cstdint>
#include <limits>

namespace {

// Intermediate values are 64-bit so that no input, however far out, overflows; a day
// number that does not fit the 32-bit result is treated as invalid.
using Int64 = std::int64_t;

int ValidJdn(Int64 Jdn) {
    return Jdn > 0 && Jdn <= std::numeric_limits<int>::max() ? static_cast<int>(Jdn) : 0;
}

void SetInvalid(int& Day, int& Month, int& Year) {
    Day = Month = Year = 0;
}

bool DayAndMonthInRange(int Day, int Month) {
    return Month >= 1 && Month <= 12 && Day >= 1 && Day <= 31;
}

// The Gregorian and Julian formulas count years from 1 March, so that February comes
// last, and shift them positive from 4801 BC on; without a year 0 the years BC shift
// one more.
struct TMarchYear {
    Int64 Year;
    Int64 Month; // 0 March .. 11 February
};

TMarchYear ToMarchYear(int Month, int Year) {
    const Int64 Shifted = Int64{Year} + (Year < 0 ? 4801 : 4800);
    if (Month > 2)
        return {Shifted, Month - 3};
    return {Shifted - 1, Month + 9};
}

Int64 DaysBeforeMarchMonth(Int64 MarchMonth) {
    return (MarchMonth * 153 + 2) / 5;
}

// DayOfYear counts from 1 March, starting at 1.
void SetFromMarchYear(Int64 MarchYear, Int64 DayOfYear, int& Day, int& Month, int& Year) {
    const Int64 T = DayOfYear * 5 - 3;
    const Int64 MarchMonth = T / 153;
    Day = static_cast<int>(T % 153 / 5 + 1);
    if (MarchMonth < 10) {
        Month = static_cast<int>(MarchMonth + 3);
    } else {
        Month = static_cast<int>(MarchMonth - 9);
        ++MarchYear;
    }
    const Int64 Y = MarchYear - 4800;
    Year = static_cast<int>(Y <= 0 ? Y - 1 : Y);
}

// The Hebrew calendar counts time in parts, 1080 to the hour.
constexpr Int64 PartsPerDay = 25920;
constexpr Int64 PartsPerMonth = 765433;    // 29 days 12 hours 793 parts
constexpr Int64 PartsPerCycle = 179876755; // 235 months
constexpr Int64 FirstMoladParts = 31524;   // after the start of Hebrew day 0
constexpr int HebrewEpoch = 347997;        // the day number of Hebrew day 0

// The 19-year cycle; years 2, 5, 7, 10, 13, 16 and 18 (from 0) have 13 months.
constexpr std::array<int, 19> HebrewMonthsPerYear{12, 12, 13, 12, 12, 13, 12, 13, 12, 12,
                                                  13, 12, 12, 13, 12, 12, 13, 12, 13};
constexpr std::array<int, 19> HebrewMonthsBeforeYear{0,   12,  24,  37,  49,  61,  74,  86,  99, 111,
                                                     123, 136, 148, 160, 173, 185, 197, 210, 222};

constexpr bool MonthsBeforeYearAgree() {
    int Months = 0;
    for (int Y = 0; Y < 19; ++Y) {
        if (HebrewMonthsBeforeYear[Y] != Months)
            return false;
        Months += HebrewMonthsPerYear[Y];
    }
    return Months * PartsPerMonth == PartsPerCycle;
}
static_assert(MonthsBeforeYearAgree());

bool IsLeapInCycle(int YearInCycle) {
    return HebrewMonthsPerYear[YearInCycle] == 13;
}

// A new moon, as the parts from the start of Hebrew day 0; 64 bits hold them for every
// day number.
using TMolad = Int64;

Int64 MoladDay(TMolad Molad) {
    return Molad / PartsPerDay;
}

// The molad of Tishri of the first year of cycle Cycle (from 0).
TMolad MoladOfCycle(Int64 Cycle) {
    return FirstMoladParts + Cycle * PartsPerCycle;
}

// 1 Tishri of the year that begins with Molad, as a Hebrew day count: the postponements
// of a molad at or after noon, of a Tuesday molad late enough in a common year, and of a
// Monday molad late enough after a leap year; then 1 Tishri never falls on a Sunday,
// Wednesday or Friday.
Int64 HebrewNewYearDay(int YearInCycle, TMolad Molad) {
    enum { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
    Int64 Day = MoladDay(Molad);
    const Int64 Parts = Molad % PartsPerDay;
    int Weekday = static_cast<int>(Day % 7);
    const bool FollowsLeapYear = IsLeapInCycle((YearInCycle + 18) % 19);
    if (Parts >= 19440 || (!IsLeapInCycle(YearInCycle) && Weekday == Tuesday && Parts >= 9924) ||
        (FollowsLeapYear && Weekday == Monday && Parts >= 16789)) {
        ++Day;
        Weekday = (Weekday + 1) % 7;
    }
    if (Weekday == Sunday || Weekday == Wednesday || Weekday == Friday)
        ++Day;
    return Day;
}

struct TCycleYear {
    Int64 Cycle;
    int YearInCycle; // 0 .. 18
    TMolad Molad;    // of Tishri of that year
};

TMolad MoladOfYear(Int64 Cycle, int YearInCycle) {
    return MoladOfCycle(Cycle) + HebrewMonthsBeforeYear[YearInCycle] * PartsPerMonth;
}

// The molad of Tishri that begins the year of InputDay, or the next one when InputDay
// lies less than 74 days before it. A molad lies on day D or before exactly when it is
// less than D + 1 days of parts.
TCycleYear FindHebrewCycle(Int64 InputDay) {
    // The estimate may be one cycle short, never one too many.
    Int64 Cycle = (InputDay + 310) / 6940;
    while (MoladOfCycle(Cycle) < (InputDay - 6630) * PartsPerDay)
        ++Cycle;
    const TMolad Limit = (InputDay - 74 + 1) * PartsPerDay;
    int YearInCycle = 0;
    while (YearInCycle < 18 && MoladOfYear(Cycle, YearInCycle) < Limit)
        ++YearInCycle;
    return {Cycle, YearInCycle, MoladOfYear(Cycle, YearInCycle)};
}

// 1 Tishri of Hebrew year Year (from 1), as a Hebrew day count.
Int64 HebrewYearStart(Int64 Year) {
    const int YearInCycle = static_cast<int>((Year - 1) % 19);
    return HebrewNewYearDay(YearInCycle, MoladOfYear((Year - 1) / 19, YearInCycle));
}

// Heshvan has 30 days in a complete year (355 or 385 days), else 29; Kislev has 29 days
// in a deficient year (353 or 383 days), else 30.
int HeshvanDays(Int64 YearLength) {
    return YearLength == 355 || YearLength == 385 ? 30 : 29;
}

// The days from the first of Month (4 Tevet .. 13 Elul) to the next 1 Tishri. From Adar II
// on the months have fixed lengths; before it a common year lacks the 30 days of Adar I.
Int64 DaysFromMonthToNewYear(int Month, bool LeapYear) {
    static constexpr std::array<Int64, 10> LeapYearDays{295, 266, 236, 206, 177, 147, 118, 88, 59, 29};
    const Int64 Days = LeapYearDays[Month - 4];
    return Month < 7 && !LeapYear ? Days - 30 : Days;
}

} // namespace

int GregorianToJdn(int Day, int Month, int Year) {
    if (Year == 0 || Year < -4714 || !DayAndMonthInRange(Day, Month))
        return 0;
    const TMarchYear M = ToMarchYear(Month, Year);
    return ValidJdn(M.Year / 100 * 146097 / 4 + M.Year % 100 * 1461 / 4 + DaysBeforeMarchMonth(M.Month) +
                    Day - 32045);
}

void JdnToGregorian(int Jdn, int& Day, int& Month, int& Year) {
    if (Jdn <= 0)
        return SetInvalid(Day, Month, Year);
    Int64 T = (Int64{Jdn} + 32045) * 4 - 1;
    const Int64 Century = T / 146097;
    T = T % 146097 / 4 * 4 + 3;
    SetFromMarchYear(Century * 100 + T / 1461, T % 1461 / 4 + 1, Day, Month, Year);
}

int JulianToJdn(int Day, int Month, int Year) {
    if (Year == 0 || Year < -4713 || !DayAndMonthInRange(Day, Month))
        return 0;
    const TMarchYear M = ToMarchYear(Month, Year);
    return ValidJdn(M.Year * 1461 / 4 + DaysBeforeMarchMonth(M.Month) + Day - 32083);
}

void JdnToJulian(int Jdn, int& Day, int& Month, int& Year) {
    if (Jdn <= 0)
        return SetInvalid(Day, Month, Year);
    const Int64 T = (Int64{Jdn} + 32083) * 4 - 1;
    SetFromMarchYear(T / 1461, T % 1461 / 4 + 1, Day, Month, Year);
}

bool IsHebrewLeapYear(int Year) {
    return Year >= 1 && IsLeapInCycle((Year - 1) % 19);
}

int HebrewToJdn(int Day, int Month, int Year) {
    if (Year <= 0 || Day < 1 || Day > 30 || Month < 1 || Month > 13)
        return 0;
    Int64 Result;
    if (Month <= 3) {
        const Int64 Start = HebrewYearStart(Year);
        Result = Start + Day - 1;
        if (Month >= 2)
            Result += 30;
        if (Month == 3)
            Result += HeshvanDays(HebrewYearStart(Int64{Year} + 1) - Start);
    } else {
        Result = HebrewYearStart(Int64{Year} + 1) - DaysFromMonthToNewYear(Month, IsHebrewLeapYear(Year)) +
                 Day - 1;
    }
    return ValidJdn(Result + HebrewEpoch);
}

void JdnToHebrew(int Jdn, int& Day, int& Month, int& Year) {
    if (Jdn <= HebrewEpoch)
        return SetInvalid(Day, Month, Year);
    const Int64 I = Jdn - HebrewEpoch;
    TCycleYear Found = FindHebrewCycle(I);
    Int64 NewYear = HebrewNewYearDay(Found.YearInCycle, Found.Molad);
    Int64 NextNewYear;
    if (I >= NewYear) {
        Year = static_cast<int>(Found.Cycle * 19 + Found.YearInCycle + 1);
        if (I < NewYear + 59) { // Tishri has 30 days, and Heshvan at least 29
            const bool InTishri = I < NewYear + 30;
            Month = InTishri ? 1 : 2;
            Day = static_cast<int>(InTishri ? I - NewYear + 1 : I - NewYear - 29);
            return;
        }
        const TMolad Next = Found.Molad + HebrewMonthsPerYear[Found.YearInCycle] * PartsPerMonth;
        NextNewYear = HebrewNewYearDay((Found.YearInCycle + 1) % 19, Next);
    } else {
        // The molad found begins the next year: count back from it.
        Year = static_cast<int>(Found.Cycle * 19 + Found.YearInCycle);
        const bool LeapYear = IsHebrewLeapYear(Year);
        for (int M = 13; M >= 4; --M) {
            if (M == 7 && !LeapYear)
                continue;
            const Int64 MonthStart = NewYear - DaysFromMonthToNewYear(M, LeapYear);
            if (I >= MonthStart) {
                Month = M;
                Day = static_cast<int>(I - MonthStart + 1);
                return;
            }
        }
        NextNewYear = NewYear;
        Found = FindHebrewCycle(MoladDay(Found.Molad) - 365);
        NewYear = HebrewNewYearDay(Found.YearInCycle, Found.Molad);
    }
    // Heshvan or Kislev: where they part depends on the length of the year.
    const Int64 FromHeshvan = I - NewYear - 29;
    const int Heshvan = HeshvanDays(NextNewYear - NewYear);
    Month = FromHeshvan <= Heshvan ? 2 : 3;
    Day = static_cast<int>(Month == 2 ? FromHeshvan : FromHeshvan - Heshvan);
}

int JdnDayOfWeek(int Jdn) {
    // Day 0 is a Monday; the remainder is taken upward so that days before it work too.
    return (Jdn % 7 + 8) % 7 + 1;
}
