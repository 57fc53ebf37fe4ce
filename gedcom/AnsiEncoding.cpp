#include "gedcom/AnsiEncoding.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "gedcom/Utf8.h"
#include "texts/Windows1252.h"

namespace {

constexpr int NoByte = -1;

// Decodes the UTF-8 sequence at Text[Pos] and steps over it. A stray, overlong
// or cut sequence gives a value that has no byte, so such text never fits.
char32_t NextCodePoint(std::string_view Text, std::size_t& Pos) {
    constexpr char32_t Invalid = 0xFFFFFFFF;
    auto B = static_cast<std::uint8_t>(Text[Pos++]);
    if (B < 0x80)
        return B;
    int More = (B & 0xE0) == 0xC0 ? 1 : (B & 0xF0) == 0xE0 ? 2 : (B & 0xF8) == 0xF0 ? 3 : -1;
    if (More < 0 || Pos + More > Text.size())
        return Invalid;
    char32_t C = B & (0x3F >> More);
    for (int i = 0; i < More; ++i) {
        auto Next = static_cast<std::uint8_t>(Text[Pos++]);
        if ((Next & 0xC0) != 0x80)
            return Invalid;
        C = (C << 6) | (Next & 0x3F);
    }
    constexpr std::array<char32_t, 4> Least = {0, 0x80, 0x800, 0x10000};
    return C < Least[More] ? Invalid : C;
}

// The code points of the bytes 0x80 to 0x9F, taken from the decoder so that
// writing and reading agree; every other byte is its own code point.
const std::array<char32_t, 32>& HighControlRange() {
    static const std::array<char32_t, 32> Range = [] {
        std::array<char32_t, 32> R{};
        for (std::size_t i = 0; i < R.size(); ++i) {
            std::string Utf8 = Windows1252ToUtf8(std::string(1, static_cast<char>(0x80 + i)));
            std::size_t Pos = 0;
            R[i] = NextCodePoint(Utf8, Pos);
        }
        return R;
    }();
    return Range;
}

int ByteOf(char32_t C) {
    if (C < 0x80 || (C >= 0xA0 && C <= 0xFF))
        return static_cast<int>(C);
    const auto& Range = HighControlRange();
    for (std::size_t i = 0; i < Range.size(); ++i)
        if (Range[i] == C)
            return static_cast<int>(0x80 + i);
    return NoByte;
}

} // namespace

bool EncodeWindows1252(std::string& Text) {
    std::size_t Pos = SkipAscii(Text, 0);
    std::size_t Out = Pos;
    while (Pos < Text.size()) {
        const std::size_t Character = Pos;
        const int Byte = ByteOf(NextCodePoint(Text, Pos));
        if (Byte == NoByte) {
            // One pass both tests and encodes; the bytes encoded so far decode
            // back to exactly the characters they were.
            Text.replace(0, Character, Windows1252ToUtf8(std::string_view(Text).substr(0, Out)));
            return false;
        }
        Text[Out++] = static_cast<char>(Byte);
        const std::size_t Run = SkipAscii(Text, Pos) - Pos;
        std::memmove(Text.data() + Out, Text.data() + Pos, Run);
        Out += Run;
        Pos += Run;
    }
    Text.resize(Out);
    return true;
}
