#pragma once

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
