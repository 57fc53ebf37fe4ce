// Dates as the windows show them and as users type them: '5.3.1900',
// 'vor 1900', 'zwischen 1900 und 1910', in either built-in language.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Calendar.h"
#include "model/ConvertError.h"
#include "model/Date.h"
#include "model/Modified.h"
#include "model/TextTools.h"
#include "texts/LanguageTexts.h"

namespace {

constexpr auto npos = std::string_view::npos;

// A display text's first word may be a word at all only when its blank comes
// before any dot: in 'ca. 1900' the 'ca.' is a date, not a word.
bool HasLeadingWord(std::string_view S) {
    auto Blank = S.find(' ');
    auto Dot = S.find('.');
    return Blank != npos && (Dot == npos || Blank < Dot);
}

// Compared in either case of a to z only: the words are ASCII apart from the
// German umlaut, which is matched in both cases by listing both spellings.
struct TKindWord {
    std::string Word;
    TDateType Kind;
};

// The words before a date in both built-in languages, with the correct
// English spelling of "estimated" and the German one typed in capitals.
// "from .. to" shares its first word with "from", which therefore wins.
const std::vector<TKindWord>& DisplayKindWords() {
    static const std::vector<TKindWord> Words = [] {
        std::vector<TKindWord> List;
        for (TLanguageId Language : {LanguageGerman, LanguageEnglish})
            for (TDateType Kind = DateKind::Before; Kind <= DateKind::To; ++Kind)
                List.push_back({GetBuiltinText(Language, DateWordBaseIds[Kind] + 1), Kind});
        List.push_back({"ESTIMATED", DateKind::Estimated});
        List.push_back({"GESCHÄTZT", DateKind::Estimated});
        return List;
    }();
    return Words;
}

// The word between the two dates of a kind in either built-in language, or
// GEDCOM's ('and', 'to').
bool IsSecondDateWord(std::string_view Word, TDateType Kind) {
    static const std::array<std::array<std::string, 3>, 2> Words = {
        {{GetBuiltinText(LanguageGerman, DateWordBaseIds[DateKind::Between] + 2),
          GetBuiltinText(LanguageEnglish, DateWordBaseIds[DateKind::Between] + 2), "AND"},
         {GetBuiltinText(LanguageGerman, DateWordBaseIds[DateKind::FromTo] + 2),
          GetBuiltinText(LanguageEnglish, DateWordBaseIds[DateKind::FromTo] + 2), "TO"}}};
    for (const std::string& Candidate : Words[Kind == DateKind::Between ? 0 : 1])
        if (SameIgnoringAZCase(Word, Candidate))
            return true;
    return false;
}

// The kind a word before a date stands for: the display words, GEDCOM's
// ('abt 1850'), and the short and long words for about of either language
// ('ca. 1900', 'circa 1900').
std::optional<TDateType> DisplayKindOfWord(std::string_view Word) {
    for (const auto& Entry : DisplayKindWords())
        if (SameIgnoringAZCase(Entry.Word, Word))
            return Entry.Kind;
    for (std::string_view About : {"CA.", "CA", "CIRCA"})
        if (SameIgnoringAZCase(About, Word))
            return DateKind::About;
    return DateKindOfGEDWord(Word);
}

// A whole number of digits alone, at most MaxValue; else nothing.
std::optional<int> Digits(std::string_view S, int MaxValue) {
    if (S.empty())
        return std::nullopt;
    int Value = 0;
    for (char C : S) {
        if (!IsDigit(C))
            return std::nullopt;
        Value = Value * 10 + (C - '0');
        if (Value > MaxValue)
            return std::nullopt;
    }
    return Value;
}

// 'd.m.y', 'm.y' or 'y' as a real Gregorian day, month or year that the
// parts hold: every part a number, the year from 1 to 65535.
bool ReadDotDateExactly(std::string_view S, TDateTriple& T) {
    std::array<std::string_view, 3> Parts;
    std::size_t Count = 0;
    for (;;) {
        const std::size_t Dot = S.find('.');
        if (Count == Parts.size())
            return false;
        Parts[Count++] = S.substr(0, Dot);
        if (Dot == npos)
            break;
        S.remove_prefix(Dot + 1);
    }
    const std::optional<int> Year = Digits(Parts[Count - 1], 65535);
    const std::optional<int> Month = Count >= 2 ? Digits(Parts[Count - 2], 12) : 0;
    const std::optional<int> Day = Count == 3 ? Digits(Parts[0], 31) : 0;
    if (!Year || *Year == 0 || !Month || !Day || (Count >= 2 && *Month == 0))
        return false;
    if (Count == 3 && (*Day == 0 || *Day > GregorianMonthDays(*Month, *Year)))
        return false;
    T = {Low16(*Day), Low16(*Month), Low16(*Year)};
    return true;
}

// The words of a text, the blanks between them of any length.
std::vector<std::string_view> Words(std::string_view S) {
    std::vector<std::string_view> R;
    for (;;) {
        S = TrimBlanks(S);
        if (S.empty())
            return R;
        const std::size_t Blank = S.find(' ');
        R.push_back(S.substr(0, Blank));
        S = Blank == npos ? std::string_view() : S.substr(Blank);
    }
}

// The reading of the program's first versions, which takes what it can and
// drops the rest: for texts that ReadDisplayDateExactly does not take.
TDate ReadDisplayDateLeniently(std::string_view Text) {
    TDate R;
    std::string_view S = TrimBlanks(Text);

    if (HasLeadingWord(S) && !StartsWithDigit(S)) {
        auto Blank = S.find(' ');
        R.DateType = DisplayKindOfWord(S.substr(0, Blank)).value_or(DateKind::Exact);
        S.remove_prefix(Blank + 1);
    }

    // The first date ends at the next blank, even a second one right after
    // the word: 'vor  1900' has an empty date.
    auto Blank = S.find(' ');
    const std::string_view First = S.substr(0, Blank);
    S = Blank == npos ? std::string_view() : S.substr(Blank + 1);
    ParseDotDate(First, R.Dates[0].Day, R.Dates[0].Month, R.Dates[0].Year);

    if (R.DateType == DateKind::Exact || R.DateType == DateKind::Between || R.DateType == DateKind::From) {
        if (HasLeadingWord(S)) {
            Blank = S.find(' ');
            if (IsSecondDateWord(S.substr(0, Blank), DateKind::FromTo) && R.DateType != DateKind::Between)
                R.DateType = DateKind::FromTo;
            S = S.substr(Blank + 1);
        }
        ParseDotDate(S, R.Dates[1].Day, R.Dates[1].Month, R.Dates[1].Year);
    }
    return R;
}

} // namespace

bool ReadDisplayDateExactly(std::string_view Text, TDate& Date) {
    const std::vector<std::string_view> W = Words(Text);
    TDate R;
    std::size_t I = 0;
    if (W.empty()) {
        Date = R;
        return true;
    }
    if (!StartsWithDigit(W[0])) {
        const std::optional<TDateType> Kind = DisplayKindOfWord(W[0]);
        if (!Kind)
            return false;
        R.DateType = *Kind;
        ++I;
    }
    if (I == W.size() || !ReadDotDateExactly(W[I++], R.Dates[0]))
        return false;
    const bool Two = R.DateType == DateKind::Between;
    const bool MayHaveTwo = Two || R.DateType == DateKind::Exact || R.DateType == DateKind::From;
    if (I < W.size() || Two) {
        if (!MayHaveTwo || I + 2 != W.size() ||
            !IsSecondDateWord(W[I], Two ? DateKind::Between : DateKind::FromTo) ||
            !ReadDotDateExactly(W[I + 1], R.Dates[1]))
            return false;
        if (!Two)
            R.DateType = DateKind::FromTo;
    }
    Date = R;
    return true;
}

TDate ReadDisplayDate(std::string_view Text) {
    TDate R;
    return ReadDisplayDateExactly(Text, R) ? R : ReadDisplayDateLeniently(Text);
}

void TDate::SetStr(std::string_view Text) {
    const TDate Read = ReadDisplayDate(Text);
    const bool Changed = Read.Dates != Dates;
    *this = Read;
    if (Changed)
        SetModified();
}

void ParseDotDate(std::string_view Text, std::uint16_t& Day, std::uint16_t& Month, std::uint16_t& Year) {
    Day = Month = Year = 0;
    std::string_view S = TrimBlanks(Text);
    auto Dot = S.find('.');
    if (Dot == npos) {
        Year = Low16(ParseIntOrZero(S));
        return;
    }
    Month = Low16(ParseIntOrZero(TrimBlanks(S.substr(0, Dot))));
    S = TrimBlanks(S.substr(Dot + 1));
    Dot = S.find('.');
    if (Dot == npos) {
        Year = Low16(ParseIntOrZero(S));
        return;
    }
    Day = Month;
    Month = Low16(ParseIntOrZero(TrimBlanks(S.substr(0, Dot))));
    Year = Low16(ParseIntOrZero(TrimBlanks(S.substr(Dot + 1))));
}
