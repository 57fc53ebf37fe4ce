#include "gedcom/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "gedcom/TextTrim.h"
#include "texts/Windows1252.h"

namespace {

bool HasHighByte(std::string_view S) {
    return std::any_of(S.begin(), S.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool EqualsNoCase(std::string_view A, std::string_view B) {
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char a, char b) {
               return (a >= 'a' && a <= 'z' ? a - 32 : a) == (b >= 'a' && b <= 'z' ? b - 32 : b);
           });
}

// Whether the header (the lines before the second level-0 line) names UTF-8
// in a "CHAR" line.
bool HeaderNamesUtf8(std::string_view Text) {
    bool first = true;
    while (!Text.empty()) {
        std::size_t end = Text.find_first_of("\r\n");
        std::string_view line = Text.substr(0, end);
        Text.remove_prefix(end == std::string_view::npos ? Text.size() : end + 1);
        std::size_t p = line.find_first_not_of(" \t");
        if (p == std::string_view::npos)
            continue;
        line.remove_prefix(p);
        std::size_t digits = 0;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9')
            ++digits;
        if (digits == 0)
            continue;
        bool top = line.substr(0, digits).find_first_not_of('0') == std::string_view::npos;
        if (top && !first)
            return false;
        first = false;
        std::string_view rest = line.substr(digits);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        std::size_t blank = rest.find(' ');
        std::string_view tag = rest.substr(0, blank);
        if (!top && (tag == "CHAR" || tag == "CHARACTER") && blank != std::string_view::npos) {
            std::string_view value = TrimBlanksAndControls(rest.substr(blank + 1));
            return EqualsNoCase(value, "UTF-8") || EqualsNoCase(value, "UTF8");
        }
    }
    return false;
}

bool StartsWith(std::string_view S, std::string_view Prefix) { return S.substr(0, Prefix.size()) == Prefix; }

std::string DecodeAnsi(std::string Bytes) { return HasHighByte(Bytes) ? Windows1252ToUtf8(Bytes) : Bytes; }

// Length of the valid UTF-8 sequence at the start of S, 0 when there is none.
std::size_t ValidUtf8Length(std::string_view S) {
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(S[i]); };
    auto cont = [&](std::size_t i) { return i < S.size() && (b(i) & 0xC0) == 0x80; };
    unsigned char lead = b(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return cont(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!cont(1) || !cont(2))
            return 0;
        if ((lead == 0xE0 && b(1) < 0xA0) || (lead == 0xED && b(1) >= 0xA0))
            return 0; // overlong, or a surrogate
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        if ((lead == 0xF0 && b(1) < 0x90) || (lead == 0xF4 && b(1) >= 0x90))
            return 0; // overlong, or beyond U+10FFFF
        return 4;
    }
    return 0;
}

std::string DecodeUtf8(std::string Bytes) {
    if (StartsWith(Bytes, "\xEF\xBB\xBF"))
        Bytes.erase(0, 3);
    std::string_view in = Bytes;
    std::size_t asciiEnd = 0;
    while (asciiEnd < in.size() && static_cast<unsigned char>(in[asciiEnd]) < 0x80)
        ++asciiEnd;
    if (asciiEnd == in.size())
        return Bytes;
    std::string out;
    out.reserve(in.size());
    out.append(in.substr(0, asciiEnd));
    for (std::size_t i = asciiEnd; i < in.size();) {
        std::size_t run = i;
        while (run < in.size() && static_cast<unsigned char>(in[run]) < 0x80)
            ++run;
        out.append(in.substr(i, run - i));
        if ((i = run) == in.size())
            break;
        std::size_t n = ValidUtf8Length(in.substr(i));
        if (n == 0) {
            out += Windows1252ToUtf8(in.substr(i, 1));
            ++i;
        } else {
            out.append(in.substr(i, n));
            i += n;
        }
    }
    return out;
}

void AppendUtf8(std::string& Out, char32_t Cp) {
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

std::string DecodeUtf16(const std::string& Bytes, bool BigEndian) {
    std::size_t units = Bytes.size() / 2;
    auto unit = [&](std::size_t i) -> char16_t {
        auto hi = static_cast<unsigned char>(Bytes[2 * i + (BigEndian ? 0 : 1)]);
        auto lo = static_cast<unsigned char>(Bytes[2 * i + (BigEndian ? 1 : 0)]);
        return static_cast<char16_t>(hi << 8 | lo);
    };
    std::string out;
    out.reserve(units + units / 8);
    bool lineStart = true;
    for (std::size_t i = 0; i < units; ++i) {
        char16_t u = unit(i);
        if (u == 0xFEFF)
            continue;
        if (u == '\r' || u == '\n') {
            out += static_cast<char>(u);
            lineStart = true;
            continue;
        }
        if (lineStart && u == 0x00FF) {
            while (i + 1 < units && unit(i + 1) != '\r' && unit(i + 1) != '\n')
                ++i;
            continue;
        }
        lineStart = false;
        char32_t cp = u;
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            cp = 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            cp = 0xFFFD;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

} // namespace

TGedcomEncoding DetectEncoding(std::string_view Bytes) {
    if (StartsWith(Bytes, "\xFE\xFF") || StartsWith(Bytes, std::string_view("\0" "0", 2)))
        return TGedcomEncoding::Utf16BE;
    if (StartsWith(Bytes, "\xFF\xFE") || StartsWith(Bytes, std::string_view("0\0", 2)))
        return TGedcomEncoding::Utf16LE;
    if (StartsWith(Bytes, "\xEF\xBB\xBF"))
        return TGedcomEncoding::Utf8;
    if (HeaderNamesUtf8(Bytes))
        return TGedcomEncoding::Utf8;
    return TGedcomEncoding::Ansi;
}

std::string DecodeGedcomText(std::string Bytes, TGedcomEncoding Encoding) {
    switch (Encoding) {
    case TGedcomEncoding::Utf8:
        return DecodeUtf8(std::move(Bytes));
    case TGedcomEncoding::Utf16BE:
        return DecodeUtf16(Bytes, true);
    case TGedcomEncoding::Utf16LE:
        return DecodeUtf16(Bytes, false);
    case TGedcomEncoding::Ansi:
        break;
    }
    return DecodeAnsi(std::move(Bytes));
}
