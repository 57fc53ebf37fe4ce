#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An INI file read once, the way the Windows INI reader reads it: section names
// and keys compare without regard to case, blanks around keys and values are
// dropped, and so are quotes that enclose a whole value; lines beginning with
// ";" are comments. The file is 8-bit Windows-1252 text unless it begins with
// the UTF-8 byte-order mark.
class TIniFile {
public:
    using TKeyValue = std::pair<std::string, std::string>;

    // A file that cannot be read reads as an empty one.
    explicit TIniFile(const std::filesystem::path& FileName);

    // The keys of Section with their values, in file order. A key repeated
    // counts once, with its first value, and a key whose first value is empty
    // not at all. Empty when the file lacks the section.
    std::vector<TKeyValue> ReadSectionValues(std::string_view Section) const;

    // The first value of Key in Section, Default when there is none.
    std::string ReadString(std::string_view Section, std::string_view Key, const std::string& Default) const;

private:
    struct TSection {
        std::string Name;
        std::vector<TKeyValue> Lines;
    };

    const TSection* FindSection(std::string_view Name) const;

    std::vector<TSection> Sections;
};

// Whether A and B are the same but for the case of the letters A to Z, the way
// INI names compare.
bool SameIniName(std::string_view A, std::string_view B);
