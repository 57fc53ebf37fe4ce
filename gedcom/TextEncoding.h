#pragma once

#include <string>
#include <string_view>

// The character encodings a GEDCOM file is read in, and their conversion to
// the program's UTF-8 text.
enum class TGedcomEncoding {
    Ansi,  // 8-bit text, Windows-1252: every 8-bit set the reader knows no better
    Ansel, // "CHAR ANSEL"
    Cp437, // "CHAR IBMPC" or "CHAR IBM DOS"
    Utf8,  // by byte-order mark, by the header's "CHAR UTF-8", or by the bytes
    Utf16BE,
    Utf16LE,
};

// The encoding of a file: a byte-order mark (or a "0" with a zero byte beside
// it for UTF-16) decides first; 8-bit text whose bytes are valid UTF-8 with a
// sequence of several bytes is UTF-8, whatever the header says; else the
// character set the header names in its "CHAR" line.
TGedcomEncoding DetectEncoding(std::string_view Bytes);

// The value of the header's "CHAR" line (the lines before the second level-0
// line), trimmed; empty when there is none.
std::string_view DeclaredCharacterSet(std::string_view Text);
// Whether a "CHAR" value names the encoding (letter case aside).
bool DeclaresEncoding(std::string_view Declared, TGedcomEncoding Encoding);
// The encoding's name for the import report, as a header would name it.
std::string_view EncodingName(TGedcomEncoding Encoding);

// The file's text in UTF-8, without byte-order marks. Nothing is lost: a
// byte that ANSEL or code page 437 leaves undefined is read as Windows-1252; the
// five bytes Windows-1252 leaves unused become U+0081, U+008D, U+008F,
// U+0090 and U+009D; a byte that is no part of valid UTF-8 is read as
// Windows-1252; an unpaired UTF-16 surrogate becomes U+FFFD; an odd last
// byte of UTF-16 is dropped. In UTF-16 a line whose first character is
// U+00FF is dropped (the program never writes one; such lines are debris).
std::string DecodeGedcomText(std::string Bytes, TGedcomEncoding Encoding);
