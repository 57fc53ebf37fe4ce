/*
 * Converts one byte at a time: each byte is mapped to a code point, which is then appended to the
 * result as one to three UTF-8 bytes.
 */
#include "texts/Windows1252.h"

#include <array>
#include <cstdint>

namespace {

// The code points of the bytes 0x80 to 0x9F; every other byte is its own code point.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Has no four-byte form, so C must stay below 0x10000; the table's largest value is 0x2122.
void AppendUtf8(std::string& Out, char32_t C) {
    if (C < 0x80) {
        Out += static_cast<char>(C);
    } else if (C < 0x800) {
        Out += static_cast<char>(0xC0 | (C >> 6));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    } else {
        // Byte 0x80 maps to 0x20AC and comes out as E2 82 AC.
        Out += static_cast<char>(0xE0 | (C >> 12));
        Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
        Out += static_cast<char>(0x80 | (C & 0x3F));
    }
}

} // namespace

std::string Windows1252ToUtf8(std::string_view Text) {
    std::string Out;
    // Only a lower bound, since bytes from 0x80 up grow to two or three.
    Out.reserve(Text.size());
    for (char Byte : Text) {
        // Where char is signed, bytes from 0x80 up would be negative and miss the table range.
        auto B = static_cast<std::uint8_t>(Byte);
        AppendUtf8(Out, B >= 0x80 && B < 0xA0 ? HighControlRange[B - 0x80] : char32_t{B});
    }
    return Out;
}
