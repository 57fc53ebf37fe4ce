#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The age of a person at an event. Numbers read from text keep their low 16 bits.
class TAge {
public:
    std::uint8_t Qualifier = 0; // 0 none, 1 older than (">"), 2 younger than ("<")
    std::uint16_t Years = 0;    // 0: not given
    std::uint16_t Months = 0;
    std::uint16_t Days = 0;

    // The GEDCOM age value: '> 25Y 3M'; without a qualifier it begins with a
    // blank (' 25Y'); empty when nothing is given.
    std::string GetGEDstr() const;
    // Reads a GEDCOM age value; what does not fit ('25', 'CHILD') stores
    // nothing. Marks the tree modified when a number changes.
    void SetGEDstr(std::string_view S);
};
