#pragma once

#include <cstddef>
#include <string_view>

// S without blanks (character 32 only) at either end.
inline std::string_view TrimBlanks(std::string_view S) {
    while (!S.empty() && S.front() == ' ')
        S.remove_prefix(1);
    while (!S.empty() && S.back() == ' ')
        S.remove_suffix(1);
    return S;
}

// The number of bytes of the UTF-8 character that begins with Lead; 1 for a
// byte that cannot begin one, so a walk over broken text still moves on.
inline std::size_t Utf8CharLength(unsigned char Lead) {
    if (Lead >= 0xF0)
        return 4;
    if (Lead >= 0xE0)
        return 3;
    if (Lead >= 0xC0)
        return 2;
    return 1;
}
