#pragma once

#include <string>
#include <string_view>

// 8-bit Windows-1252 text as UTF-8. The five bytes that the code page leaves
// unused (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the code points of the same
// value, so no byte is lost.
std::string Windows1252ToUtf8(std::string_view Text);
