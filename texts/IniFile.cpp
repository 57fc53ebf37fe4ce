/*
 * Reads an INI file completely in the constructor and answers queries from memory. The bytes are
 * first brought to UTF-8, then split into lines, which are gathered under the section header above
 * them. Duplicates are kept while parsing; the read methods settle them, and both reach a section
 * through FindSection.
 */
#include "texts/IniFile.h"

#include "texts/Windows1252.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace {

constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

std::string ReadDecoded(const std::filesystem::path& FileName) {
    std::ifstream In(FileName, std::ios::binary);
    if (!In)
        return {};
    // Inserting an empty file's buffer also sets failbit, so an empty file leaves here too, with
    // the same empty result.
    std::ostringstream Content; // a read error (a folder, say) fails the stream instead of raising
    if (!(Content << In.rdbuf()))
        return {};
    std::string Bytes = std::move(Content).str();
    if (Bytes.starts_with(Utf8ByteOrderMark))
        return Bytes.substr(Utf8ByteOrderMark.size());
    return Windows1252ToUtf8(Bytes);
}

std::string_view Trim(std::string_view S) {
    constexpr std::string_view Blanks = " \t\r";
    auto First = S.find_first_not_of(Blanks);
    if (First == std::string_view::npos)
        return {};
    return S.substr(First, S.find_last_not_of(Blanks) - First + 1);
}

// A lone quote is kept, as the size test demands two characters; '"a"' loses its quotes, '"a' does
// not.
std::string_view Unquote(std::string_view S) {
    if (S.size() >= 2 && (S.front() == '"' || S.front() == '\'') && S.back() == S.front())
        return S.substr(1, S.size() - 2);
    return S;
}

// Bytes outside A to Z pass unchanged, so UTF-8 sequences stay intact.
char AsciiLower(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

std::string AsciiLower(std::string_view S) {
    std::string Out(S);
    std::transform(Out.begin(), Out.end(), Out.begin(), [](char C) { return AsciiLower(C); });
    return Out;
}

} // namespace

bool SameIniName(std::string_view A, std::string_view B) {
    return AsciiLower(A) == AsciiLower(B);
}

TIniFile::TIniFile(const std::filesystem::path& FileName) {
    std::string Text = ReadDecoded(FileName);
    std::string_view Rest = Text;
    TSection* Current = nullptr; // lines before the first section belong to none
    while (!Rest.empty()) {
        auto End = Rest.find('\n');
        std::string_view Line = Trim(Rest.substr(0, End));
        Rest = End == std::string_view::npos ? std::string_view{} : Rest.substr(End + 1);
        if (Line.starts_with('[')) {
            // Without a "]" the length is huge and substr takes the rest of the line: "[Flag"
            // still names Flag.
            Sections.push_back({std::string(Trim(Line.substr(1, Line.find(']') - 1))), {}});
            // push_back may move the sections, so the pointer is taken anew after it.
            Current = &Sections.back();
            continue;
        }
        auto Equals = Line.find('=');
        if (!Current || Line.starts_with(';') || Equals == std::string_view::npos)
            continue;
        std::string_view Key = Trim(Line.substr(0, Equals));
        // Splits at the first "=", so "a=b=c" gives a the value "b=c". Trimming before unquoting
        // keeps blanks inside the quotes.
        if (!Key.empty())
            Current->Lines.emplace_back(Key, Unquote(Trim(Line.substr(Equals + 1))));
    }
}

// Of several sections with the same name the first is used; the lines of later ones are not merged
// in.
const TIniFile::TSection* TIniFile::FindSection(std::string_view Name) const {
    auto It = std::find_if(Sections.begin(), Sections.end(),
                           [&](const TSection& S) { return SameIniName(S.Name, Name); });
    return It == Sections.end() ? nullptr : &*It;
}

std::vector<TIniFile::TKeyValue> TIniFile::ReadSectionValues(std::string_view Section) const {
    std::vector<TKeyValue> Values;
    const TSection* S = FindSection(Section);
    if (!S)
        return Values;
    std::set<std::string> Seen;
    // The key is recorded before its value is tested: after "A=", a later "a=5" is dropped too.
    for (const TKeyValue& Line : S->Lines)
        if (Seen.insert(AsciiLower(Line.first)).second && !Line.second.empty())
            Values.push_back(Line);
    return Values;
}

std::string TIniFile::ReadString(std::string_view Section, std::string_view Key,
                                 const std::string& Default) const {
    if (const TSection* S = FindSection(Section))
        for (const TKeyValue& Line : S->Lines)
            if (SameIniName(Line.first, Key))
                return Line.second;
    return Default;
}
