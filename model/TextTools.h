#pragma once

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

// S without blanks (character 32 only) at either end.
inline std::string_view TrimBlanks(std::string_view S) {
    while (!S.empty() && S.front() == ' ')
        S.remove_prefix(1);
    while (!S.empty() && S.back() == ' ')
        S.remove_suffix(1);
    return S;
}

constexpr bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

constexpr bool StartsWithDigit(std::string_view S) {
    return !S.empty() && IsDigit(S.front());
}

// C in capitals when it is a to z; every other byte, UTF-8 ones included, as it is.
constexpr char UpperAZ(char C) {
    return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
}

// Whether A and B are the same text when a to z count as A to Z.
constexpr bool SameIgnoringAZCase(std::string_view A, std::string_view B) {
    if (A.size() != B.size())
        return false;
    for (std::size_t I = 0; I < A.size(); ++I)
        if (UpperAZ(A[I]) != UpperAZ(B[I]))
            return false;
    return true;
}

// The first position of Word in S when a to z count as A to Z; npos when it
// is not there.
constexpr std::size_t FindIgnoringAZCase(std::string_view S, std::string_view Word) {
    if (Word.empty())
        return 0;
    const char First = UpperAZ(Word.front());
    for (std::size_t At = 0; Word.size() <= S.size() - At; ++At)
        if (UpperAZ(S[At]) == First && SameIgnoringAZCase(S.substr(At, Word.size()), Word))
            return At;
    return std::string_view::npos;
}

// Appends the decimal digits of Value to R.
inline void AppendNumber(std::string& R, unsigned Value) {
    char Digits[10];
    const auto End = std::to_chars(Digits, Digits + sizeof Digits, Value).ptr;
    R.append(Digits, End);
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
