#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Appends the UTF-8 form of one code point.
inline void AppendUtf8(std::string& Out, char32_t Cp) {
    if (Cp < 0x80) {
        Out += static_cast<char>(Cp);
    } else if (Cp < 0x800) {
        Out += static_cast<char>(0xC0 | Cp >> 6);
        Out += static_cast<char>(0x80 | (Cp & 0x3F));
    } else if (Cp < 0x10000) {
        Out += static_cast<char>(0xE0 | Cp >> 12);
        Out += static_cast<char>(0x80 | (Cp >> 6 & 0x3F));
        Out += static_cast<char>(0x80 | (Cp & 0x3F));
    } else {
        Out += static_cast<char>(0xF0 | Cp >> 18);
        Out += static_cast<char>(0x80 | (Cp >> 12 & 0x3F));
        Out += static_cast<char>(0x80 | (Cp >> 6 & 0x3F));
        Out += static_cast<char>(0x80 | (Cp & 0x3F));
    }
}

// The position of the first byte from Pos on that is not ASCII, or the size.
// Whole files pass through here, so it tests eight bytes at a time.
inline std::size_t SkipAscii(std::string_view Text, std::size_t Pos) {
    for (; Pos + 8 <= Text.size(); Pos += 8) {
        std::uint64_t Word;
        std::memcpy(&Word, Text.data() + Pos, 8);
        if (Word & 0x8080808080808080ull)
            break;
    }
    while (Pos < Text.size() && static_cast<std::uint8_t>(Text[Pos]) < 0x80)
        ++Pos;
    return Pos;
}
