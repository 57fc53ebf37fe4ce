#include "model/Date.h"
#include "model/TextTools.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "model/Calendar.h"
#include "model/ConvertError.h"
#include "model/Modified.h"
#include "texts/LanguageTexts.h"

const std::array<const char*, 13> MonthNames = {"",    "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

namespace {

constexpr auto npos = std::string_view::npos;

void AppendDotText(std::string& R, const TDateTriple& Triple) {
    if (Triple.Day != 0) {
        AppendNumber(R, Triple.Day);
        R += '.';
    }
    if (Triple.Month != 0) {
        AppendNumber(R, Triple.Month);
        R += '.';
    }
    if (Triple.Year != 0)
        AppendNumber(R, Triple.Year);
}

const std::array<const char*, DateKind::Count> GEDKindPrefixes = {"",     "BEF ", "AFT ",  "BET ", "ABT ",
                                                                  "EST ", "CAL ", "FROM ", "TO ",  "FROM "};

struct TKindWord {
    std::string_view Word;
    TDateType Kind;
};

} // namespace

// The GEDCOM kind words, and the German ones some programs write.
std::optional<TDateType> DateKindOfGEDWord(std::string_view Word) {
    static constexpr std::array<TKindWord, 12> Words = {{{"ABT", DateKind::About},
                                                         {"BEF", DateKind::Before},
                                                         {"AFT", DateKind::After},
                                                         {"FROM", DateKind::From},
                                                         {"TO", DateKind::To},
                                                         {"EST", DateKind::Estimated},
                                                         {"CAL", DateKind::Calculated},
                                                         {"BET", DateKind::Between},
                                                         {"INT", DateKind::Exact},
                                                         {"UM", DateKind::About},
                                                         {"NACH", DateKind::After},
                                                         {"VOR", DateKind::Before}}};
    for (const auto& Entry : Words)
        if (SameIgnoringAZCase(Entry.Word, Word))
            return Entry.Kind;
    return std::nullopt;
}

namespace {

// A calendar escape such as '@#DJULIAN@' or '@#DFRENCH R@' may open any
// GEDCOM date; the numbers after it are kept as they are written.
std::string_view DropCalendarEscape(std::string_view S) {
    if (!S.starts_with("@#"))
        return S;
    auto End = S.find('@', 2);
    return End == npos ? S : TrimBlanks(S.substr(End + 1));
}

// A date phrase in parentheses, alone or after an interpreted date
// ('INT 1995 (from his age)'), is text the date fields cannot hold.
std::string_view DropDatePhrase(std::string_view S) {
    auto Open = S.find('(');
    return Open == npos ? S : TrimBlanks(S.substr(0, Open));
}

// GEDCOM writes the second year of a dual year with its last two digits
// ('1699/00'): that is the first following year ending in them.
int DualSecondYear(int FirstYear, std::string_view Text) {
    int Written = ParseIntOrZero(Text);
    bool TwoDigits = Text.size() == 2 && IsDigit(Text[0]) && IsDigit(Text[1]);
    if (!TwoDigits || FirstYear < 100)
        return Written;
    // Counted wide and saturated: a first year near the largest integer has
    // no following year that an int holds.
    std::int64_t Year = std::int64_t{FirstYear} - FirstYear % 100 + Written;
    if (Year <= FirstYear)
        Year += 100;
    return static_cast<int>(std::min<std::int64_t>(Year, std::numeric_limits<int>::max()));
}

bool IsEmpty(const TDateTriple& T) {
    return T == TDateTriple{};
}

bool IsYearNumber(std::string_view Text) {
    return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char C) { return IsDigit(C); });
}

// ParseGEDDateParts, telling whether every word of the text was read: a
// month name that is none ('VEND' of the French calendar) or a year that is
// no number ('577 BC') is not.
bool ReadGEDDateParts(std::string_view Text, std::uint16_t& Day, std::uint16_t& Month, std::uint16_t& Year,
                      std::uint16_t& Year2) {
    // Every record without a change date asks with an empty text.
    if (Text.empty())
        return true;
    std::string_view DayText, MonthText, YearText;
    // A lone word or the last of two is a year when it begins with a digit;
    // any earlier word beginning with a digit is the day.
    auto TakeLast = [&](std::string_view Word) { (StartsWithDigit(Word) ? YearText : MonthText) = Word; };
    auto TakeEarlier = [&](std::string_view Word) { (StartsWithDigit(Word) ? DayText : MonthText) = Word; };

    std::string_view S = DropCalendarEscape(TrimBlanks(Text));
    auto Blank = S.find(' ');
    if (Blank == npos) {
        TakeLast(S);
    } else {
        TakeEarlier(S.substr(0, Blank));
        S = TrimBlanks(S.substr(Blank + 1));
        Blank = S.find(' ');
        if (Blank == npos) {
            TakeLast(S);
        } else {
            TakeEarlier(S.substr(0, Blank));
            YearText = TrimBlanks(S.substr(Blank + 1));
        }
    }

    bool Read = true;
    if (!YearText.empty()) {
        auto Slash = YearText.find('/');
        if (Slash != npos && YearText.find(' ') == npos) {
            int First = ParseIntOrZero(YearText.substr(0, Slash));
            Year = Low16(First);
            Year2 = Low16(DualSecondYear(First, YearText.substr(Slash + 1)));
            Read = false; // held as a range of the two years, which is not what the text says
        } else {
            // A year the parts cannot hold (above 65535) reads as 0.
            Year = Low16(ParseIntOrZero(YearText));
            Read =
                IsYearNumber(YearText) && ParseIntOrZero(YearText) > 0 && ParseIntOrZero(YearText) <= 65535;
        }
    }
    if (!MonthText.empty()) {
        Month = Low16(MonthFromGEDName(MonthText));
        Read = Read && Month != 0;
    }
    if (!DayText.empty()) {
        const int Number = ParseIntStrict(DayText);
        Day = Low16(Number);
        Read = Read && Number >= 1 && Number <= 31;
    }
    return Read;
}

// Whether a triple is a real Gregorian day, month or year: a year, and a day
// only with its month.
bool IsRealDate(const TDateTriple& T) {
    if (T.Year == 0)
        return false;
    if (T.Month == 0)
        return T.Day == 0;
    return T.Month <= 12 && T.Day <= GregorianMonthDays(T.Month, T.Year);
}

// A day needs its month: written alone it would read back as the year. A
// month number outside the calendar, which only typing can store, is written
// as no month.
void AppendGEDDateParts(std::string& R, std::uint16_t Day, std::uint16_t Month, std::uint16_t Year) {
    const bool KnownMonth = Month >= 1 && Month <= 12;
    if (Day != 0 && KnownMonth) {
        AppendNumber(R, Day);
        R += ' ';
    }
    if (KnownMonth) {
        R += MonthNames[Month];
        R += ' ';
    }
    if (Year != 0)
        AppendNumber(R, Year);
}

// Whether AppendGEDDateParts writes anything for T.
bool HasGEDText(const TDateTriple& T) {
    return (T.Month >= 1 && T.Month <= 12) || T.Year != 0;
}

// The form nearly every file writes: '5 MAR 1900', 'MAR 1900' or '1900',
// with single blanks, a day below 100, the month in capitals and
// a year of up to four digits. Read at once, it gives the parts the general
// reading gives; any other text is left to that.
struct TPlainDate {
    int Day = -1;  // -1: not given
    int Month = 0; // 0: not given
    int Year = 0;
    bool LeadingZero = false; // a number begins with 0, which the writer would not write
};

bool ReadPlainGEDDate(std::string_view S, TPlainDate& Date) {
    auto number = [&S, &Date](std::size_t MaxDigits, int& Value) {
        std::size_t n = 0;
        Value = 0;
        Date.LeadingZero = Date.LeadingZero || (!S.empty() && S.front() == '0');
        while (n < S.size() && n < MaxDigits && IsDigit(S[n]))
            Value = Value * 10 + (S[n++] - '0');
        S.remove_prefix(n);
        return n > 0;
    };
    auto blank = [&S] {
        if (S.empty() || S.front() != ' ')
            return false;
        S.remove_prefix(1);
        return true;
    };
    auto month = [&S](int& Value) {
        if (S.size() < 3)
            return false;
        for (int m = 1; m <= 12; ++m)
            if (S.substr(0, 3) == std::string_view(MonthNames[m], 3)) { // no length to count
                Value = m;
                S.remove_prefix(3);
                return true;
            }
        return false;
    };
    int first = 0;
    if (number(4, first)) {
        if (S.empty()) { // the year alone
            Date.Year = first;
            return true;
        }
        if (first > 99 || !blank())
            return false;
        Date.Day = first;
    }
    return month(Date.Month) && blank() && number(4, Date.Year) && S.empty();
}

// One date of a GEDCOM date value, without the blank a missing year leaves.
void AppendGEDTriple(std::string& R, const TDateTriple& T) {
    const std::size_t Start = R.size();
    AppendGEDDateParts(R, T.Day, T.Month, T.Year);
    if (R.size() > Start && R.back() == ' ')
        R.pop_back();
}

} // namespace

std::string TDate::GetStr() const {
    std::string R;
    auto Append = [&R](const std::string& Part) {
        if (!Part.empty()) {
            R += Part;
            R += ' ';
        }
    };
    auto AppendDate = [&R](const TDateTriple& Triple) {
        const std::size_t Start = R.size();
        AppendDotText(R, Triple);
        if (R.size() > Start)
            R += ' ';
    };
    const bool Known = DateType < DateKind::Count;
    const TTextId Base = Known ? DateWordBaseIds[DateType] : 0;
    if (Known)
        Append(GetText(Base + 1));
    AppendDate(Dates[0]);
    if (Known && DateTypeHasSecondDate[DateType])
        Append(GetText(Base + 2));
    AppendDate(Dates[1]);
    if (Known)
        Append(GetText(Base + 3));
    while (!R.empty() && R.back() == ' ')
        R.pop_back();
    return R;
}

bool TDate::HasParts() const {
    return Dates[0] != TDateTriple{} || Dates[1] != TDateTriple{};
}

std::string TDate::GetGEDstr() const {
    const TDateType Kind = DateType < DateKind::Count ? DateType : DateKind::Exact;
    const bool HasSecond = HasGEDText(Dates[1]);
    if (!HasGEDText(Dates[0]) && !HasSecond)
        return {}; // a kind word alone would read back as no date of any kind
    std::string R = GEDKindPrefixes[Kind];
    AppendGEDTriple(R, Dates[0]);
    // A range without its end is written without the word of the end
    // ('BET 1900'); a second date in a kind of one date, which reading ' AND '
    // can leave, is kept with that word.
    if (HasSecond) {
        R += Kind == DateKind::FromTo ? " TO " : " AND ";
        AppendGEDTriple(R, Dates[1]);
    }
    return R;
}

bool TDate::SetGEDstr(std::string_view Text, bool* AsWritten) {
    const auto Before = Dates;
    DateType = DateKind::Exact;
    if (TPlainDate Plain; ReadPlainGEDDate(Text, Plain)) {
        if (Plain.Day >= 0)
            Dates[0].Day = static_cast<std::uint16_t>(Plain.Day);
        if (Plain.Month > 0)
            Dates[0].Month = static_cast<std::uint16_t>(Plain.Month);
        Dates[0].Year = static_cast<std::uint16_t>(Plain.Year);
        const bool Held = Plain.Day != 0 && IsRealDate(Dates[0]) && KeepWritable();
        if (Dates != Before)
            SetModified();
        if (AsWritten)
            *AsWritten = Held && !Plain.LeadingZero; // else the plain form is the writer's own
        return Held;
    }
    if (TrimBlanks(Text).empty()) {
        KeepWritable();
        if (AsWritten)
            *AsWritten = Dates == std::array<TDateTriple, 2>{};
        return true;
    }
    // A calendar other than the Gregorian and a phrase are more than the
    // parts can hold.
    const std::string_view Trimmed = TrimBlanks(Text);
    const std::string_view WithoutEscape = DropCalendarEscape(Trimmed);
    std::string_view S = DropDatePhrase(WithoutEscape);
    bool Held = S.size() == WithoutEscape.size() &&
                (WithoutEscape.size() == Trimmed.size() || Trimmed.starts_with("@#DGREGORIAN@"));

    std::optional<TDateType> KindWord;
    auto Blank = S.find(' ');
    if (Blank != npos && !StartsWithDigit(S)) {
        const std::string_view Word = S.substr(0, Blank);
        if (MonthFromGEDName(Word) == 0) {
            KindWord = DateKindOfGEDWord(Word);
            // An interpreted date says what it is in its phrase.
            Held = Held && KindWord && !SameIgnoringAZCase(Word, "INT");
            DateType = KindWord.value_or(DateKind::Exact);
            S = TrimBlanks(S.substr(Blank + 1));
        }
    }

    std::string_view Second;
    bool HasSecond = false;
    // Other programs write the range words in any letter case. GEDCOM has a
    // range only as 'BET .. AND ..' and 'FROM .. TO ..'.
    if (auto To = FindIgnoringAZCase(S, " TO "); To != npos) {
        Second = TrimBlanks(S.substr(To + 4));
        S = TrimBlanks(S.substr(0, To));
        Held = Held && DateType == DateKind::From;
        DateType = DateKind::FromTo;
        HasSecond = true;
    } else if (auto And = FindIgnoringAZCase(S, " AND "); And != npos) {
        Second = TrimBlanks(S.substr(And + 5));
        S = TrimBlanks(S.substr(0, And));
        HasSecond = true;
        Held = Held && DateType == DateKind::Between;
    } else {
        Held = Held && DateType != DateKind::Between;
    }

    try {
        std::uint16_t Year2 = 0;
        Held = ReadGEDDateParts(S, Dates[0].Day, Dates[0].Month, Dates[0].Year, Year2) && Held;
        if (Year2 > 0 && DateType == DateKind::Exact) {
            DateType = DateKind::Between;
            Dates[1] = {Dates[0].Day, Dates[0].Month, Year2};
        }
        if (HasSecond) {
            std::uint16_t DroppedYear2 = 0;
            Held =
                ReadGEDDateParts(Second, Dates[1].Day, Dates[1].Month, Dates[1].Year, DroppedYear2) && Held;
        }
    } catch (const EConvertError&) {
        Held = KeepWritable() && Held;
        throw;
    }
    Held = Held && IsRealDate(Dates[0]) && (!HasSecond || IsRealDate(Dates[1]));
    Held = KeepWritable() && Held;

    if (Dates != Before)
        SetModified();
    if (AsWritten)
        *AsWritten = Held && GetGEDstr() == Text;
    return Held;
}

bool TDate::KeepWritable() {
    bool Kept = true;
    for (TDateTriple& T : Dates)
        if (T.Day != 0 && (T.Month < 1 || T.Month > 12)) {
            T.Day = 0; // no GEDCOM date has a day without its month
            Kept = false;
        }
    if (IsEmpty(Dates[0]) && !IsEmpty(Dates[1])) {
        Dates[0] = Dates[1];
        Dates[1] = {};
        if (DateType == DateKind::FromTo)
            DateType = DateKind::To;
    }
    if (DateType == DateKind::FromTo && IsEmpty(Dates[1]))
        DateType = DateKind::From;
    if (IsEmpty(Dates[0]))
        DateType = DateKind::Exact;
    return Kept;
}

int MonthFromGEDName(std::string_view S) {
    // Every name has three letters; a date's words are compared with them
    // without a copy in capitals.
    if (S.size() != 3)
        return 0;
    const char Name[] = {UpperAZ(S[0]), UpperAZ(S[1]), UpperAZ(S[2])};
    for (int Month = 1; Month <= 12; ++Month)
        if (std::equal(Name, Name + 3, MonthNames[Month]))
            return Month;
    return 0;
}

void ParseGEDDateParts(std::string_view Text, std::uint16_t& Day, std::uint16_t& Month, std::uint16_t& Year,
                       std::uint16_t& Year2) {
    ReadGEDDateParts(Text, Day, Month, Year, Year2);
}

std::string FormatGEDDateParts(std::uint16_t Day, std::uint16_t Month, std::uint16_t Year) {
    std::string R;
    AppendGEDDateParts(R, Day, Month, Year);
    return R;
}
