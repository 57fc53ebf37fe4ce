/*
 * Parses whole decimal numbers through one helper that reports failure as an empty optional, which
 * the strict form turns into an exception and the lenient one into 0.
 */
#include "model/ConvertError.h"

#include <charconv>
#include <optional>
#include <string>

EConvertError::EConvertError(std::string_view Text)
    : std::runtime_error("'" + std::string(Text) + "' is not a valid integer value") {}

namespace {

std::optional<int> ParseInt(std::string_view S) {
    const char* First = S.data();
    const char* Last = First + S.size();
    // from_chars takes a minus sign but not a plus sign.
    if (First != Last && *First == '+' && Last - First > 1 && First[1] != '-')
        ++First;
    int Value = 0;
    auto [End, Error] = std::from_chars(First, Last, Value, 10);
    // End short of Last means text after the digits, as in '12a'; empty or overflowing input sets
    // Error.
    if (Error != std::errc() || End != Last)
        return std::nullopt;
    return Value;
}

} // namespace

int ParseIntStrict(std::string_view S) {
    if (auto Value = ParseInt(S))
        return *Value;
    throw EConvertError(S);
}

int ParseIntOrZero(std::string_view S) {
    return ParseInt(S).value_or(0);
}
