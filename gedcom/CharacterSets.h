#pragma once

#include <array>
#include <string>
#include <string_view>

// The 8-bit character sets of older GEDCOM files besides Windows-1252. Both
// decoders give UTF-8; a byte the set leaves undefined is read as
// Windows-1252, so nothing is lost.

struct TAnselCharacter {
    char32_t CodePoint = 0; // 0: the byte is undefined
    bool Combining = false; // a diacritic written before the letter it belongs to
};

// The bytes 0x80 to 0xFF of ANSEL; the bytes below are ASCII.
const std::array<TAnselCharacter, 128>& AnselTable();

// ANSEL, GEDCOM 5.5's own set: each diacritic moves behind its letter, where
// Unicode has it, and a letter with its diacritics becomes one character
// wherever Unicode has one (NFC).
std::string DecodeAnsel(std::string_view Bytes);

// Code page 437 of the IBM PC.
std::string DecodeCp437(std::string_view Bytes);
