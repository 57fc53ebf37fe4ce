/*
 * Turns an age into its GEDCOM text and back, with zero standing for a part not given, and reports
 * changed numbers through SetModified.
 */
#include "model/Age.h"

#include <algorithm>
#include <array>

#include "model/ConvertError.h"
#include "model/Modified.h"
#include "model/TextTools.h"

std::string TAge::GetGEDstr() const {
    std::string R = Qualifier == 1 ? ">" : Qualifier == 2 ? "<" : "";
    auto Append = [&R](std::uint16_t Part, char Label) {
        if (Part != 0) {
            R += ' ';
            AppendNumber(R, Part);
            R += Label;
        }
    };
    Append(Years, 'Y');
    Append(Months, 'M');
    Append(Days, 'D');
    return R;
}

void TAge::SetGEDstr(std::string_view Text) {
    // Taken before the fields are cleared, so that reading the same numbers again does not mark
    // the tree.
    const std::array Before{Years, Months, Days};
    Qualifier = 0;
    Years = Months = Days = 0;

    std::string_view S = TrimBlanks(Text);
    if (!S.empty() && (S.front() == '>' || S.front() == '<')) {
        Qualifier = S.front() == '>' ? 1 : 2;
        S.remove_prefix(1);
    }

    // Each part is a number and the character after it as its label.
    for (int Part = 0; Part < 3 && !S.empty(); ++Part) {
        // Each round uses up one label, known or not: for "> 25Y 3M" the first stores 25 as Years
        // and leaves " 3M" for the second.
        std::size_t Start = S.find_first_not_of(' ');
        if (Start == std::string_view::npos)
            break;
        std::size_t End = Start;
        if (S[End] == '+' || S[End] == '-')
            ++End;
        const std::size_t DigitsStart = End;
        while (End < S.size() && IsDigit(S[End]))
            ++End;
        // Digits without a label end the reading; this also keeps S[End] below inside the text.
        if (End == S.size())
            break;
        if (End > DigitsStart) {
            const auto Number = static_cast<std::uint16_t>(ParseIntOrZero(S.substr(Start, End - Start)));
            switch (S[End]) {
            case 'Y':
            case 'y':
                Years = Number;
                break;
            case 'M':
            case 'm':
                Months = Number;
                break;
            case 'D':
            case 'd':
                Days = Number;
                break;
            default:
                break;
            }
        }
        // Drops the whole UTF-8 character, so that its later bytes are not taken for labels; min
        // stops a character cut short from running past the end.
        S.remove_prefix(std::min(End + Utf8CharLength(static_cast<unsigned char>(S[End])), S.size()));
    }

    if (std::array{Years, Months, Days} != Before)
        SetModified();
}
