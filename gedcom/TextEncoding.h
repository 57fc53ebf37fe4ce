#pragma once

#include <string>
#include <string_view>

// The character encodings a GEDCOM file is read in, and their conversion to
// the program's UTF-8 text.
enum class TGedcomEncoding {
    Ansi,    // 8-bit text, Windows-1252
    Utf8,    // by byte-order mark or by the header's "CHAR UTF-8"
    Utf16BE,
    Utf16LE,
};

// The encoding of a file from its first bytes (a byte-order mark, or a "0"
// with a zero byte beside it for UTF-16) and, for 8-bit text, from the
// character set its header names.
TGedcomEncoding DetectEncoding(std::string_view Bytes);

// The file's text in UTF-8, without byte-order marks. Nothing is lost: the
// five bytes Windows-1252 leaves unused become U+0081, U+008D, U+008F,
// U+0090 and U+009D; a byte that is no part of valid UTF-8 is read as
// Windows-1252; an unpaired UTF-16 surrogate becomes U+FFFD; an odd last
// byte of UTF-16 is dropped. In UTF-16 a line whose first character is
// U+00FF is dropped (the program never writes one; such lines are debris).
std::string DecodeGedcomText(std::string Bytes, TGedcomEncoding Encoding);
