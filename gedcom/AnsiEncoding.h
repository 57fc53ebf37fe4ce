#pragma once

#include <string>
#include <string_view>

// Turns UTF-8 text into Windows-1252 in place when every character has a
// byte there, and says whether it did; else the text stays as it was. The five
// bytes the code page leaves unused (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for
// the code points of the same value, as the reader decodes them. Text that is
// not valid UTF-8 does not fit.
bool EncodeWindows1252(std::string& Text);
