/*
 * Checks the search that ignores case for a to z only, and the appending of decimal digits, one by
 * a table of texts and the other by one growing string.
 */
#include "model/TextTools.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

constexpr auto npos = std::string_view::npos;

TEST(FindIgnoringAZCase, FindsTheFirstPlaceInAnyCaseOfAToZ) {
    const struct {
        std::string_view Text, Word;
        std::size_t At;
    } Cases[] = {
        {"1900 TO 1910", " TO ", 4},
        {"1900 to 1910", " TO ", 4},
        {"1900 tO 1910", " To ", 4},
        {"BET 1900 aNd 1910", " AND ", 8},
        {"X TO ", " TO ", 1}, // the word ends the text
        {" TO ", " TO ", 0},
        {"1900 TO", " TO ", npos},
        {"1900 TOWN 1910", " TO ", npos},
        {"A  TO B TO C", " TO ", 2},
        {"5 Jan 1900", "JAN", 2}, // a first letter with a case
        {"5 JAJAN 1900", "jan", 4},
        {"geschätzt", "GESCHÄTZT", npos}, // only a to z have a case
        {"GESCHÄTZT", "gESCHÄTZT", 0},
        {"", " TO ", npos},
        {"TO", " TO ", npos},
        {"1900", "", 0},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(FindIgnoringAZCase(C.Text, C.Word), C.At) << '"' << C.Text << "\" \"" << C.Word << '"';
}

TEST(AppendNumber, AppendsTheDecimalDigits) {
    // The string is not cleared between the calls, so the one comparison also shows that each call
    // keeps what was there: x, then 0, 7, 65535 and 4294967295, the largest unsigned of 32 bits.
    std::string R = "x";
    for (unsigned Value : {0u, 7u, 65535u, std::numeric_limits<unsigned>::max()})
        AppendNumber(R, Value);
    EXPECT_EQ(R, "x07655354294967295");
}

} // namespace
