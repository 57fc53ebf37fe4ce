/*
 * Converts between GEDCOM date and time texts and the small numeric fields of a stamp, and fills
 * those fields from the clock. Parts are stored as they are read, so a text that fails halfway
 * raises EConvertError with its earlier parts already in place. A changed time marks the tree
 * modified here; reading a date or calling NOW does not.
 */
#include "model/TimeStamp.h"

#include <array>
#include <ctime>

#include "model/ConvertError.h"
#include "model/Date.h"
#include "model/Modified.h"
#include "model/TextTools.h"

namespace {

// The cast keeps the low eight bits: "300" is stored as 44.
std::uint8_t StrictPart(std::string_view S) {
    return static_cast<std::uint8_t>(ParseIntStrict(S));
}

} // namespace

void TTimeStamp::SetGEDdate(std::string_view S) {
    // The parser fills 16-bit numbers while Day and Month are bytes, hence the copies. They start
    // from the present values, so a part the text lacks is stored back unchanged.
    std::uint16_t ReadDay = Day, ReadMonth = Month, DroppedYear2 = 0;
    auto Store = [&] {
        Day = static_cast<std::uint8_t>(ReadDay);
        Month = static_cast<std::uint8_t>(ReadMonth);
    };
    try {
        ParseGEDDateParts(S, ReadDay, ReadMonth, Year, DroppedYear2);
    } catch (const EConvertError&) {
        Store(); // the parts read before a day that is no number stay read
        throw;
    }
    Store();
}

void TTimeStamp::SetGEDtime(std::string_view Text) {
    const std::array Before{Hour, Minute, Second};
    // Stays so for a text without a colon; Minute and Second then keep their old values, and
    // GetGEDtime looks at Hour alone.
    Hour = NoTime;
    if (auto Colon = Text.find(':'); Colon != std::string_view::npos) {
        Hour = StrictPart(Text.substr(0, Colon));
        std::string_view S = Text.substr(Colon + 1);
        Minute = 0;
        Second = 0;
        if (auto Colon2 = S.find(':'); Colon2 != std::string_view::npos) {
            Minute = StrictPart(S.substr(0, Colon2));
            S = S.substr(Colon2 + 1);
            // The fraction of a second is dropped.
            if (auto Dot = S.find('.'); Dot != std::string_view::npos)
                Second = StrictPart(S.substr(0, Dot));
            else if (!S.empty())
                Second = StrictPart(S);
        } else if (!S.empty()) {
            // "12:30" gets here with S "30" and leaves Second 0; "12:30:45.5" takes the branch
            // above and gives 12, 30, 45.
            Minute = StrictPart(S);
        }
    }
    if (std::array{Hour, Minute, Second} != Before)
        SetModified();
}

std::string TTimeStamp::GetGEDdate() const {
    return FormatGEDDateParts(Day, Month, Year);
}

std::string TTimeStamp::GetGEDtime() const {
    if (Hour == NoTime)
        return {};
    std::string R;
    AppendNumber(R, Hour);
    R += ':';
    AppendNumber(R, Minute);
    R += ':';
    AppendNumber(R, Second);
    return R;
}

void TTimeStamp::NOW() {
    const std::time_t Now = std::time(nullptr);
    const std::tm Local = *std::localtime(&Now);
    // tm_year counts from 1900 and tm_mon from 0: 99 and 2 mean March 1999.
    Year = static_cast<std::uint16_t>(Local.tm_year + 1900);
    Month = static_cast<std::uint8_t>(Local.tm_mon + 1);
    Day = static_cast<std::uint8_t>(Local.tm_mday);
    Hour = static_cast<std::uint8_t>(Local.tm_hour);
    Minute = static_cast<std::uint8_t>(Local.tm_min);
    Second = static_cast<std::uint8_t>(Local.tm_sec);
}
