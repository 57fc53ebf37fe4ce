#pragma once

#include <array>
#include <cstdint>
#include <string>

// Date kinds; the display words of kind k are the texts DateWordBaseIds[k] + 1..3.
using TDateType = std::uint8_t;

struct TDateTriple {
    std::uint16_t Day = 0;   // 0: not given
    std::uint16_t Month = 0; // 0: not given
    std::uint16_t Year = 0;  // 0: not given
};

// The date of an event or citation: a kind and one or two triples (the second
// is used by kinds 3 "between" and 9 "from .. to").
class TDate {
public:
    TDateType DateType = 0;
    std::array<TDateTriple, 2> Dates{};

    std::string GetStr() const;
    void SetStr(const std::string& S);
    std::string GetGEDstr() const;
    void SetGEDstr(const std::string& S);
};

// GEDCOM month names, indexed 1 to 12 (index 0 is empty).
extern const std::array<const char*, 13> MonthNames;

void ParseDotDate(const std::string& S, std::uint16_t& Day, std::uint16_t& Month, std::uint16_t& Year);
int MonthFromGEDName(const std::string& S);
void ParseGEDDateParts(const std::string& S, std::uint16_t& Day, std::uint16_t& Month, std::uint16_t& Year,
                       std::uint16_t& Year2);
