#pragma once

#include <stdexcept>
#include <string>

// Raised where a text must be a whole decimal number and is not: GEDCOM day
// numbers, times and relation codes.
class EConvertError : public std::runtime_error {
public:
    // Text is the offending text; the message quotes it.
    explicit EConvertError(const std::string& Text);
};

// The value of S, an optional sign followed by decimal digits and nothing
// else, in the range of a 32-bit integer; raises EConvertError otherwise.
int ParseIntStrict(const std::string& S);

// As ParseIntStrict, but 0 where that raises.
int ParseIntOrZero(const std::string& S);
