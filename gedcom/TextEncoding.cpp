/*
 * Works out which encoding a file's bytes are in and converts them to UTF-8. Detection goes from
 * strong evidence to weak: the first bytes, then whether the whole text reads as multi-byte UTF-8,
 * then the name the header declares, with Windows-1252 as the fallback. The resulting value
 * selects the decoder. Text in an 8-bit set that is pure ASCII is returned as it is, since it is
 * already UTF-8, and the UTF-8 decoder converts just the bytes that do not fit.
 */
#include "gedcom/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "gedcom/CharacterSets.h"
#include "gedcom/TextTrim.h"
#include "gedcom/Utf8.h"
#include "texts/Windows1252.h"

namespace {

bool HasHighByte(std::string_view S) {
    return SkipAscii(S, 0) < S.size();
}

bool EqualsNoCase(std::string_view A, std::string_view B) {
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char a, char b) {
               return (a >= 'a' && a <= 'z' ? a - 32 : a) == (b >= 'a' && b <= 'z' ? b - 32 : b);
           });
}

bool StartsWith(std::string_view S, std::string_view Prefix) {
    return S.substr(0, Prefix.size()) == Prefix;
}

std::string DecodeAnsi(std::string Bytes) {
    return HasHighByte(Bytes) ? Windows1252ToUtf8(Bytes) : Bytes;
}

// Length of the valid UTF-8 sequence at the start of S, 0 when there is none.
std::size_t ValidUtf8Length(std::string_view S) {
    // S must not be empty, as its first byte is read unchecked. The later bytes are tested against
    // the size, so a sequence cut off by the end of the text gives 0.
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
        // E0 9F BF would spell U+07FF, which fits in two bytes, and ED A0 80 would spell U+D800.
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

// Whether every byte is part of valid UTF-8 and at least one sequence has
// more than one byte: no 8-bit text of any set looks like that by chance.
bool IsMultiByteUtf8(std::string_view S) {
    bool multi = false;
    // Pure ASCII never enters the loop and gives false, which leaves the choice to the header's
    // declaration.
    for (std::size_t i = SkipAscii(S, 0); i < S.size(); i = SkipAscii(S, i)) {
        std::size_t n = ValidUtf8Length(S.substr(i));
        if (n == 0)
            return false;
        multi = true;
        i += n;
    }
    return multi;
}

std::string DecodeUtf8(std::string Bytes) {
    if (StartsWith(Bytes, "\xEF\xBB\xBF"))
        Bytes.erase(0, 3);
    std::string_view in = Bytes;
    // Text that is valid throughout, as nearly every file's, stays where it
    // is; a copy is made only from the first byte that is not UTF-8 on.
    std::size_t valid = SkipAscii(in, 0);
    while (valid < in.size()) {
        const std::size_t n = ValidUtf8Length(in.substr(valid));
        if (n == 0)
            break;
        valid = SkipAscii(in, valid + n);
    }
    if (valid == in.size())
        return Bytes;
    std::string out;
    out.reserve(in.size());
    out.append(in.substr(0, valid));
    for (std::size_t i = valid; i < in.size();) {
        const std::size_t run = SkipAscii(in, i);
        out.append(in.substr(i, run - i));
        if ((i = run) == in.size())
            break;
        std::size_t n = ValidUtf8Length(in.substr(i));
        if (n == 0) {
            // Just one byte is consumed, so decoding picks up again right after it. In "J\xE4ger"
            // the E4 announces three bytes but "g" continues nothing: E4 alone becomes the two
            // bytes C3 A4, and "ger" is copied as ASCII.
            out += Windows1252ToUtf8(in.substr(i, 1));
            ++i;
        } else {
            out.append(in.substr(i, n));
            i += n;
        }
    }
    return out;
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
        // A mark is dropped wherever it stands, and lineStart stays as it was, so a debris line
        // right behind the mark is still recognised.
        if (u == 0xFEFF)
            continue;
        if (u == '\r' || u == '\n') {
            out += static_cast<char>(u);
            lineStart = true;
            continue;
        }
        if (lineStart && u == 0x00FF) {
            // The skip stops in front of the line break, which the next round writes, so the
            // number of line breaks does not change.
            while (i + 1 < units && unit(i + 1) != '\r' && unit(i + 1) != '\n')
                ++i;
            continue;
        }
        lineStart = false;
        char32_t cp = u;
        // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The test of i + 1 comes
        // first, so that a high surrogate at the very end reads nothing beyond the text.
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

// Runs on the undecoded bytes, and the result is a view into Text, valid no longer than the text
// itself.
std::string_view DeclaredCharacterSet(std::string_view Text) {
    bool first = true;
    while (!Text.empty()) {
        std::size_t end = Text.find_first_of("\r\n");
        std::string_view line = Text.substr(0, end);
        // Either character ends a line, so "\r\n" yields an extra empty line, which is skipped
        // below as blank.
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
        // The first numbered line passes whatever its level; after it, a line of level 0 ends the
        // header and the search.
        if (top && !first)
            return {};
        first = false;
        std::string_view rest = line.substr(digits);
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        std::size_t blank = rest.find(' ');
        std::string_view tag = rest.substr(0, blank);
        // The level need not be 1, just not 0, and the first match decides even when its value is
        // empty: "1 CHAR ANSEL" gives "ANSEL", "1 CHAR" an empty view.
        if (!top && (tag == "CHAR" || tag == "CHARACTER"))
            return blank == std::string_view::npos ? std::string_view()
                                                   : TrimBlanksAndControls(rest.substr(blank + 1));
    }
    return {};
}

bool DeclaresEncoding(std::string_view Declared, TGedcomEncoding Encoding) {
    auto is = [Declared](std::initializer_list<std::string_view> Names) {
        return std::any_of(Names.begin(), Names.end(),
                           [Declared](std::string_view N) { return EqualsNoCase(N, Declared); });
    };
    switch (Encoding) {
    case TGedcomEncoding::Ansel:
        return is({"ANSEL"});
    case TGedcomEncoding::Cp437:
        return is({"IBMPC", "IBM DOS"});
    case TGedcomEncoding::Utf8:
        return is({"UTF-8", "UTF8"});
    // A declared name does not tell the byte order, so both orders accept the same names.
    case TGedcomEncoding::Utf16BE:
    case TGedcomEncoding::Utf16LE:
        return is({"UNICODE", "UTF-16", "UTF16"});
    case TGedcomEncoding::Ansi:
        break;
    }
    return is({"ANSI", "WINDOWS-1252", "CP1252"});
}

std::string_view EncodingName(TGedcomEncoding Encoding) {
    switch (Encoding) {
    case TGedcomEncoding::Ansel:
        return "ANSEL";
    case TGedcomEncoding::Cp437:
        return "IBMPC";
    case TGedcomEncoding::Utf8:
        return "UTF-8";
    case TGedcomEncoding::Utf16BE:
        return "UTF-16BE";
    case TGedcomEncoding::Utf16LE:
        return "UTF-16LE";
    case TGedcomEncoding::Ansi:
        break;
    }
    return "Windows-1252";
}

TGedcomEncoding DetectEncoding(std::string_view Bytes) {
    // A file starting with the digit "0" in UTF-16 begins 00 30 or 30 00. The length 2 is given
    // because a zero byte would end a plain C string, and the literal is split because "\00" would
    // be read as one octal escape.
    if (StartsWith(Bytes, "\xFE\xFF") || StartsWith(Bytes, std::string_view("\0"
                                                                            "0",
                                                                            2)))
        return TGedcomEncoding::Utf16BE;
    if (StartsWith(Bytes, "\xFF\xFE") || StartsWith(Bytes, std::string_view("0\0", 2)))
        return TGedcomEncoding::Utf16LE;
    if (StartsWith(Bytes, "\xEF\xBB\xBF") || IsMultiByteUtf8(Bytes))
        return TGedcomEncoding::Utf8;
    const std::string_view declared = DeclaredCharacterSet(Bytes);
    // The UTF-16 names are not tried: text that gets here showed no sign of two-byte units, so an
    // 8-bit file declaring "UNICODE" is read as Ansi.
    for (TGedcomEncoding e : {TGedcomEncoding::Utf8, TGedcomEncoding::Ansel, TGedcomEncoding::Cp437})
        if (DeclaresEncoding(declared, e))
            return e;
    return TGedcomEncoding::Ansi;
}

std::string DecodeGedcomText(std::string Bytes, TGedcomEncoding Encoding) {
    switch (Encoding) {
    // Moved in, so that text valid throughout comes back without a copy.
    case TGedcomEncoding::Utf8:
        return DecodeUtf8(std::move(Bytes));
    case TGedcomEncoding::Utf16BE:
        return DecodeUtf16(Bytes, true);
    case TGedcomEncoding::Utf16LE:
        return DecodeUtf16(Bytes, false);
    case TGedcomEncoding::Ansel:
        return HasHighByte(Bytes) ? DecodeAnsel(Bytes) : Bytes;
    case TGedcomEncoding::Cp437:
        return HasHighByte(Bytes) ? DecodeCp437(Bytes) : Bytes;
    case TGedcomEncoding::Ansi:
        break;
    }
    return DecodeAnsi(std::move(Bytes));
}
