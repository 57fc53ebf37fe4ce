#pragma once

#include <string_view>

#include "model/TextTools.h" // TrimBlanks

// Blanks (32) and control characters (below 32) at the ends of a value.
inline bool IsBlankOrControl(char C) {
    return static_cast<unsigned char>(C) <= ' ';
}

inline std::string_view TrimBlanksAndControls(std::string_view S) {
    while (!S.empty() && IsBlankOrControl(S.front()))
        S.remove_prefix(1);
    while (!S.empty() && IsBlankOrControl(S.back()))
        S.remove_suffix(1);
    return S;
}
