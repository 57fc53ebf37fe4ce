#pragma once

#include <cstdint>
#include <string>

class TDate;

// The age of a person at an event.
class TAge {
public:
    std::uint8_t Qualifier = 0; // 0 none, 1 older than (">"), 2 younger than ("<")
    std::uint16_t Years = 0;    // 0: not given
    std::uint16_t Months = 0;
    std::uint16_t Days = 0;

    std::string GetGEDstr() const;
    void SetGEDstr(const std::string& S);
};
