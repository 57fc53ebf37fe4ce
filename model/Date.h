#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Date kinds; the display words of kind k are the texts DateWordBaseIds[k] + 1..3.
using TDateType = std::uint8_t;

namespace DateKind {
constexpr TDateType Exact = 0, Before = 1, After = 2, Between = 3, About = 4, Estimated = 5, Calculated = 6,
                    From = 7, To = 8, FromTo = 9;
constexpr int Count = 10;
} // namespace DateKind

struct TDateTriple {
    std::uint16_t Day = 0;   // 0: not given
    std::uint16_t Month = 0; // 0: not given
    std::uint16_t Year = 0;  // 0: not given

    bool operator==(const TDateTriple&) const = default;
};

// The date of an event or citation: a kind and one or two triples (the second
// is used by kinds 3 "between" and 9 "from .. to"). Dates carry no calendar
// and are taken as Gregorian. Numbers read from text keep their low 16 bits.
class TDate {
public:
    TDateType DateType = 0;
    std::array<TDateTriple, 2> Dates{};

    // The display text in the current language, as '5.3.1900', 'vor 1900'
    // or 'from 1900 to 1910'.
    std::string GetStr() const;
    // Reads a display text in either built-in language, or with the GEDCOM
    // kind words ('abt 1850', 'bet 1900 and 1910') in any case; unknown words
    // are dropped. Marks the tree modified when the numbers change.
    void SetStr(std::string_view S);
    // Whether any day, month or year is given.
    bool HasParts() const;
    // The GEDCOM date value, as '5 MAR 1900' or 'BET 1900 AND 1910'.
    std::string GetGEDstr() const;
    // Reads a GEDCOM date value; a calendar escape is dropped and a dual year
    // ('1750/51') becomes a range. Raises EConvertError for a day that is not
    // a whole number (the kind, month and year are stored by then). Marks the
    // tree modified when the numbers change. What it keeps, GetGEDstr writes
    // so that it reads back the same. False when part of the text could not
    // be held: an unknown word, a year that is no number ('577 BC'), a day
    // without a month of the calendar (the day is then dropped), a dual year,
    // a phrase in parentheses, a calendar other than the Gregorian.
    // AsWritten, when given, learns whether GetGEDstr gives S again.
    bool SetGEDstr(std::string_view S, bool* AsWritten = nullptr);

private:
    // Brings the parts read into a form GetGEDstr can write: no day without
    // its month, a lone date in the first triple, no range word without its
    // date. False when a day had to go.
    bool KeepWritable();
};

// The date a display text gives, as SetStr reads it, marking nothing modified.
TDate ReadDisplayDate(std::string_view S);
// Reads a display text only when all of it is a date the parts hold
// exactly: every word a kind word of either language or of GEDCOM (or 'ca.',
// 'ca', 'circa' for about), every date a real Gregorian day, month or year
// from 1 to 65535, a second date only with its word ('zwischen 1900 und
// 1910', 'von 1900 bis 1910') and always there for "between". False leaves
// Date as it was; an empty text is the empty date.
bool ReadDisplayDateExactly(std::string_view S, TDate& Date);
// The kind a GEDCOM kind word gives ('ABT', 'bef', 'INT'), with the German
// words some programs write; nothing for any other word.
std::optional<TDateType> DateKindOfGEDWord(std::string_view Word);

// GEDCOM month names, indexed 1 to 12 (index 0 is empty).
extern const std::array<const char*, 13> MonthNames;

// Reads 'd.m.y', 'm.y' or 'y'; parts that are not numbers read as 0.
void ParseDotDate(std::string_view S, std::uint16_t& Day, std::uint16_t& Month, std::uint16_t& Year);
// "JAN" to "DEC" in any letter case give 1 to 12, anything else 0.
int MonthFromGEDName(std::string_view S);
// Reads one GEDCOM date without its kind word ('5 MAR 1900', 'MAR 1900',
// '1750/51'); only the parts the text gives are written. Year2 receives the
// second year of a dual year. Raises EConvertError for a day that is not a
// whole number.
void ParseGEDDateParts(std::string_view S, std::uint16_t& Day, std::uint16_t& Month, std::uint16_t& Year,
                       std::uint16_t& Year2);
// One GEDCOM date from its parts, leaving out those that are 0: '5 MAR 1900',
// 'MAR 1900', '1900'.
std::string FormatGEDDateParts(std::uint16_t Day, std::uint16_t Month, std::uint16_t Year);
