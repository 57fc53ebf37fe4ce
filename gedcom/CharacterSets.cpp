/*
 * Turns single-byte text into UTF-8 through tables of 128 entries indexed by the byte minus 0x80;
 * bytes below 0x80 pass through as ASCII. DecodeAnsel holds diacritics back until their letter is
 * written, then lets ICU compose them, while DecodeCp437 maps each byte by itself. Both read a
 * byte without a mapping as Windows-1252.
 */
#include "gedcom/CharacterSets.h"

#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/ucnv.h>

#include <cstdint>

#include "gedcom/Utf8.h"
#include "texts/Windows1252.h"

namespace {

bool IsLineEnd(char C) {
    return C == '\r' || C == '\n';
}

std::string ComposeNfc(const std::string& Text) {
    UErrorCode Status = U_ZERO_ERROR;
    const icu::Normalizer2* Nfc = icu::Normalizer2::getNFCInstance(Status);
    if (U_FAILURE(Status))
        return Text; // decomposed, but every character is there
    std::string Out;
    Out.reserve(Text.size());
    icu::StringByteSink<std::string> Sink(&Out);
    Nfc->normalizeUTF8(0, icu::StringPiece(Text.data(), static_cast<std::int32_t>(Text.size())), Sink,
                       nullptr, Status);
    return U_SUCCESS(Status) ? Out : Text;
}

// The UTF-8 text of each byte 0x80 to 0xFF of code page 437, taken once from
// ICU's converter; a byte it cannot convert keeps its Windows-1252 meaning.
const std::array<std::string, 128>& Cp437High() {
    static const std::array<std::string, 128> Table = [] {
        std::array<std::string, 128> T;
        UErrorCode Status = U_ZERO_ERROR;
        UConverter* Converter = ucnv_open("ibm-437", &Status);
        for (int B = 0x80; B <= 0xFF; ++B) {
            const char Byte = static_cast<char>(B);
            std::string& Text = T[B - 0x80];
            // Each byte has its own error code, since ICU functions do nothing once the code
            // passed in holds a failure.
            if (Converter && U_SUCCESS(Status)) {
                UErrorCode Each = U_ZERO_ERROR;
                UChar Unit[4];
                const std::int32_t Units = ucnv_toUChars(Converter, Unit, 4, &Byte, 1, &Each);
                // A replacement or substitute character means the byte had no mapping, so Text
                // stays empty for the fallback below.
                if (U_SUCCESS(Each) && Units == 1 && Unit[0] != 0xFFFD && Unit[0] != 0x1A)
                    AppendUtf8(Text, Unit[0]);
            }
            if (Text.empty())
                Text = Windows1252ToUtf8(std::string_view(&Byte, 1));
        }
        ucnv_close(Converter);
        return T;
    }();
    return Table;
}

} // namespace

std::string DecodeAnsel(std::string_view Bytes) {
    const auto& Table = AnselTable();
    std::string Out;
    Out.reserve(Bytes.size() + Bytes.size() / 8);
    std::string Marks; // the diacritics waiting for their letter
    bool AnyMark = false;
    // Writes a letter, then the marks read before it, in their order: 0xE8 0x61 gives 'a' and
    // U+0308, which NFC makes U+00E4.
    auto Letter = [&](std::string_view Text) {
        Out += Text;
        Out += Marks;
        Marks.clear();
    };
    for (char Byte : Bytes) {
        const auto B = static_cast<std::uint8_t>(Byte);
        if (B < 0x80) {
            // Marks are flushed before the line end; otherwise Letter would put them behind it, at
            // the start of the next line.
            if (IsLineEnd(Byte)) { // a diacritic without letter stays where the line ends
                Out += Marks;
                Marks.clear();
            }
            Letter(std::string_view(&Byte, 1));
            continue;
        }
        const TAnselCharacter& C = Table[B - 0x80];
        // An undefined byte still counts as a letter and takes the waiting marks: 0xAF is not in
        // the table and becomes U+00AF.
        if (C.CodePoint == 0) {
            Letter(Windows1252ToUtf8(std::string_view(&Byte, 1)));
        } else if (C.Combining) {
            AppendUtf8(Marks, C.CodePoint);
            AnyMark = true;
        } else {
            std::string Text;
            AppendUtf8(Text, C.CodePoint);
            Letter(Text);
        }
    }
    // Marks at the very end of the text have no letter to follow, but are kept.
    Out += Marks;
    return AnyMark ? ComposeNfc(Out) : Out;
}

std::string DecodeCp437(std::string_view Bytes) {
    const auto& High = Cp437High();
    std::string Out;
    Out.reserve(Bytes.size() + Bytes.size() / 8);
    for (char Byte : Bytes) {
        const auto B = static_cast<std::uint8_t>(Byte);
        if (B < 0x80)
            Out += Byte;
        else
            Out += High[B - 0x80];
    }
    return Out;
}
