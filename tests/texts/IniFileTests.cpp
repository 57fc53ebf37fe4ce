/*
 * Checks how an INI file is read by section and by key, and how the bytes of Windows-1252 become
 * UTF-8. The INI tests use the language fixture for its folder and its WriteFile.
 */
#include "LanguageState.h"

#include "texts/IniFile.h"
#include "texts/Windows1252.h"

namespace {

using IniFile = LanguageTest;

TEST_F(IniFile, SectionValuesInFileOrderWithTheFirstValueOfEachKey) {
    WriteFile("a.ini", "stray=before any section\n"
                       "[One]\n"
                       "b=2\n"
                       "; c=comment\n"
                       "no equals sign\n"
                       "=no key\n"
                       "A = 1 \n"
                       "B=again\n"
                       "empty=\n"
                       "empty=later\n"
                       "q='single'\n"
                       "d=\"unbalanced\n"
                       "e=a=b\n"
                       "[ Two ]\n"
                       "x=y\n");
    TIniFile Ini(Folder / "a.ini");
    using KV = TIniFile::TKeyValue;
    // Keys ignore case, so B=again loses to b=2. The first empty= gives no pair and still hides
    // empty=later. Blanks around names and values go, quotes go only as a pair, and the first
    // equals sign divides, which leaves a=b for e.
    std::vector<KV> Expected = {{"b", "2"}, {"A", "1"}, {"q", "single"}, {"d", "\"unbalanced"}, {"e", "a=b"}};
    EXPECT_EQ(Ini.ReadSectionValues("one"), Expected);
    EXPECT_EQ(Ini.ReadSectionValues("Two"), (std::vector<KV>{{"x", "y"}}));
    EXPECT_TRUE(Ini.ReadSectionValues("Three").empty());
    EXPECT_EQ(Ini.ReadString("One", "B", "?"), "2");
    // The key is there, so its empty value is returned and not the default, although the list of
    // the section leaves it out.
    EXPECT_EQ(Ini.ReadString("One", "empty", "?"), "");
    EXPECT_EQ(Ini.ReadString("One", "missing", "?"), "?");
    EXPECT_EQ(Ini.ReadString("Three", "x", "?"), "?");
}

TEST_F(IniFile, MissingFileReadsAsEmpty) {
    TIniFile Ini(Folder / "missing.ini");
    EXPECT_TRUE(Ini.ReadSectionValues("Customizer").empty());
    EXPECT_EQ(Ini.ReadString("Customizer", "1", "none"), "none");
}

TEST(Windows1252, EveryByteBecomesOneCodePoint) {
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in Windows-1252 and become the control
    // code point of the same number.
    constexpr std::pair<unsigned char, const char*> Cases[] = {
        {0x41, "A"},      {0x80, "\u20AC"}, {0x81, "\u0081"}, {0x8A, "\u0160"}, {0x8D, "\u008D"},
        {0x8F, "\u008F"}, {0x90, "\u0090"}, {0x93, "\u201C"}, {0x99, "\u2122"}, {0x9D, "\u009D"},
        {0x9F, "\u0178"}, {0xA0, "\u00A0"}, {0xC4, "Ä"},      {0xDF, "ß"},      {0xFF, "ÿ"},
    };
    for (auto [Byte, Utf8] : Cases)
        EXPECT_EQ(Windows1252ToUtf8(std::string(1, static_cast<char>(Byte))), Utf8) << "byte " << int(Byte);
    // The length is given because a C string would end at the zero byte, which must come through
    // unchanged.
    EXPECT_EQ(Windows1252ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

} // namespace
