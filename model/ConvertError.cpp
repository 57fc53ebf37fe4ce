#include "model/ConvertError.h"

#include <charconv>
#include <optional>

EConvertError::EConvertError(const std::string& Text)
    : std::runtime_error("'" + Text + "' is not a valid integer value") {}

namespace {

std::optional<int> ParseInt(const std::string& S) {
    const char* First = S.data();
    const char* Last = First + S.size();
    // from_chars takes a minus sign but not a plus sign.
    if (First != Last && *First == '+' && Last - First > 1 && First[1] != '-')
        ++First;
    int Value = 0;
    auto [End, Error] = std::from_chars(First, Last, Value, 10);
    if (Error != std::errc() || End != Last)
        return std::nullopt;
    return Value;
}

} // namespace

int ParseIntStrict(const std::string& S) {
    if (auto Value = ParseInt(S))
        return *Value;
    throw EConvertError(S);
}

int ParseIntOrZero(const std::string& S) {
    return ParseInt(S).value_or(0);
}
