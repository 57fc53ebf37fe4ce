#pragma once

#include <string>
#include <string_view>

// Whether every character of the UTF-8 text has a byte in Windows-1252. The
// five bytes the code page leaves unused (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand
// for the code points of the same value, as the reader decodes them. Text that
// is not valid UTF-8 does not fit.
bool FitsWindows1252(std::string_view Utf8);

// Turns UTF-8 text into Windows-1252 in place; only for text that FitsWindows1252.
void EncodeWindows1252(std::string& Text);
