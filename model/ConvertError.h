#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

// Raised where a text must be a whole decimal number and is not: GEDCOM day
// numbers, times and relation codes.
class EConvertError : public std::runtime_error {
public:
    // Text is the offending text; the message quotes it.
    explicit EConvertError(std::string_view Text);
};

// The value of S, an optional sign followed by decimal digits and nothing
// else, in the range of a 32-bit integer; raises EConvertError otherwise.
int ParseIntStrict(std::string_view S);

// As ParseIntStrict, but 0 where that raises.
int ParseIntOrZero(std::string_view S);

// The low 16 bits of Value: date parts are held in 16 bits, and a number read
// that does not fit wraps, as the parts always have.
constexpr std::uint16_t Low16(int Value) {
    return static_cast<std::uint16_t>(Value);
}
