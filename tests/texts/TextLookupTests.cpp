/*
 * Checks the built-in German and English text tables through single lookups, then through walks
 * over whole tables. The name, date-word and flag arrays that go with them are tested against the
 * same tables or against fixed shapes. The BuiltinTexts tests pass the language to each lookup and
 * need no fixture. The CurrentLanguageTexts tests use the current language instead, so they run on
 * LanguageTest, which puts German back before and after each of them.
 */
#include "LanguageState.h"

#include <algorithm>
#include <set>

namespace {

// Expected is the exact result of GetBuiltinText, including the empty text and the id in angle
// brackets.
struct TLookupCase {
    TLanguageId Lang;
    TTextId Id;
    const char* Expected;
};

// The two tables do not hold the same ids: 7011 has a text only in English, and 11005 is an empty
// text in German but "<11005>" in English. Zero and negative ids are legal arguments and come back
// as numbers too.
constexpr TLookupCase LookupCases[] = {
    {LanguageGerman, 1, "deutsch"},
    {LanguageEnglish, 1, "english"},
    {LanguageGerman, 999999, "EOS"},
    {LanguageEnglish, 999999, "EOS"},
    {LanguageGerman, 7011, "<7011>"},
    {LanguageEnglish, 7011, "Last Name (at Birth)"},
    {LanguageGerman, 4000, ""}, // stored "-"
    {LanguageEnglish, 4000, ""},
    {LanguageGerman, 8013, ""},
    {LanguageGerman, 8051, "geschätzt"},
    {LanguageEnglish, 8051, "extimated"},
    {LanguageGerman, 9102, "Volkszählung"},
    {LanguageEnglish, 9145, "Marriage Settlement"},
    {LanguageGerman, 9100, "<9100>"}, // event kind 0 has no name
    {LanguageEnglish, 9100, "<9100>"},
    {LanguageGerman, 11005, ""},
    {LanguageEnglish, 11005, "<11005>"},
    {LanguageGerman, 5049, "in"},
    {LanguageEnglish, 5049, "in"},
    {LanguageGerman, 8110, "ohne Titel"},
    {LanguageEnglish, 8144, "stepmother"},
    {LanguageGerman, 8002, "<8002>"},
    {LanguageEnglish, 0, "<0>"},
    {LanguageEnglish, -5, "<-5>"},
};

TEST(BuiltinTexts, LookupGivesStoredTextEmptyTextOrNumber) {
    for (const auto& Case : LookupCases)
        EXPECT_EQ(GetBuiltinText(Case.Lang, Case.Id), Case.Expected)
            << "language " << int(Case.Lang) << ", id " << Case.Id;
}

TEST(BuiltinTexts, EveryEntryIsFoundAndNoIdOccursTwice) {
    for (TLanguageId Lang : {LanguageGerman, LanguageEnglish}) {
        std::set<TTextId> Ids;
        for (const TTextEntry& Entry : BuiltinTexts(Lang)) {
            // The second member of the insert result is false when the set already holds the id.
            EXPECT_TRUE(Ids.insert(Entry.Id).second)
                << "id " << Entry.Id << " twice in language " << int(Lang);
            // A stored "-" stands for an empty text, so only there does the lookup differ from the
            // raw entry.
            EXPECT_EQ(GetBuiltinText(Lang, Entry.Id), Entry.Text == "-" ? "" : Entry.Text)
                << "id " << Entry.Id;
        }
    }
}

TEST(BuiltinTexts, EosIsAnOrdinaryEntryInTheMiddleOfEachTable) {
    for (TLanguageId Lang : {LanguageGerman, LanguageEnglish}) {
        const auto& Table = BuiltinTexts(Lang);
        auto Eos =
            std::find_if(Table.begin(), Table.end(), [](const TTextEntry& E) { return E.Id == 999999; });
        // A fatal check, because the next lines dereference Eos.
        ASSERT_NE(Eos, Table.end());
        EXPECT_EQ(Eos->Text, "EOS");
        // Entries behind 999999 show that this id does not end the table; a lookup that stopped
        // there would fail the test of every entry above.
        EXPECT_NE(Eos + 1, Table.end()) << "entries must follow EOS in language " << int(Lang);
    }
}

TEST(BuiltinTexts, EveryEventKindHasANameInBothLanguages) {
    for (TLanguageId Lang : {LanguageGerman, LanguageEnglish})
        for (TTextId Kind = 1; Kind <= 45; ++Kind) {
            // Kinds 1 to 45 have the ids 9101 to 9145. A missing name would come back as its
            // number, such as "<9101>", so a leading '<' means that there is no entry.
            std::string Name = GetBuiltinText(Lang, 9100 + Kind);
            EXPECT_FALSE(Name.empty() || Name.front() == '<')
                << "kind " << Kind << ", language " << int(Lang);
        }
}

TEST(BuiltinTexts, TheLanguageNamesAreTheTablesOwnNames) {
    EXPECT_EQ(GetBuiltinText(LanguageGerman, 1), LanguageNames[LanguageGerman]);
    EXPECT_EQ(GetBuiltinText(LanguageEnglish, 1), LanguageNames[LanguageEnglish]);
    EXPECT_EQ(LanguageNames[LanguageExternal], "<extern>");
}

TEST(BuiltinTexts, DateWordsFollowTheDateKinds) {
    for (std::size_t Kind = 0; Kind < DateWordBaseIds.size(); ++Kind) {
        TTextId Base = DateWordBaseIds[Kind];
        // Each date kind has a block of ten ids: kind 3 starts at 8030, so its first word is 8031,
        // and kind 9 has its second word at 8092.
        EXPECT_EQ(Base, 8000 + 10 * TTextId(Kind));
        EXPECT_EQ(DateTypeHasSecondDate[Kind], Kind == 3 || Kind == 9) << "kind " << Kind;
        for (TLanguageId Lang : {LanguageGerman, LanguageEnglish}) {
            EXPECT_NE(GetBuiltinText(Lang, Base + 1).front(), '<') << "kind " << Kind;
            // The second word exists for just the kinds with a second date; for kind 0 the lookup
            // of 8002 gives "<8002>".
            EXPECT_EQ(GetBuiltinText(Lang, Base + 2).front() != '<', DateTypeHasSecondDate[Kind])
                << "kind " << Kind;
            EXPECT_EQ(GetBuiltinText(Lang, Base + 3), "") << "kind " << Kind;
        }
    }
    EXPECT_EQ(GetBuiltinText(LanguageGerman, 8031), "zwischen");
    EXPECT_EQ(GetBuiltinText(LanguageEnglish, 8092), "to");
}

TEST(BuiltinTexts, FlagsAreNineRowsOfFifteenColourDigits) {
    for (std::string_view Flag : LanguageFlags) {
        // Nine rows of fifteen digits are stored without separators, so row r starts at 15 * r:
        // row 3 at 45 and the last row at 120.
        ASSERT_EQ(Flag.size(), 135u);
        EXPECT_TRUE(std::all_of(Flag.begin(), Flag.end(),
                                [](char C) { return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F'); }));
    }
    EXPECT_EQ(LanguageFlags[LanguageGerman].substr(45, 15), "999999999999999");
    EXPECT_EQ(LanguageFlags[LanguageEnglish].substr(0, 15), "CCF9FCF9FCF9FCC");
    EXPECT_EQ(LanguageFlags[LanguageEnglish].substr(120), "CCF9FCF9FCF9FCC");
}

using CurrentLanguageTexts = LanguageTest;

TEST_F(CurrentLanguageTexts, GetTextFollowsTheCurrentLanguage) {
    EXPECT_EQ(GetText(9114), "Tod");
    SetLanguage(LanguageEnglish);
    EXPECT_EQ(CurrentLanguage, LanguageEnglish);
    EXPECT_EQ(GetText(9114), "Death");
    EXPECT_EQ(GetText(7011), "Last Name (at Birth)");
    SetLanguage(LanguageGerman);
    EXPECT_EQ(GetText(7011), "<7011>");
}

TEST_F(CurrentLanguageTexts, FileFiltersInBothLanguages) {
    EXPECT_EQ(GedFileFilter(), "Familienbäume (*.ged)|*.ged|alle Dateien (*.*)|*.*");
    EXPECT_EQ(MediaFileFilter(),
              "alle unterstützten Formate|*.bmp;*.jpg;*.jpeg;*.wav|Windows Bitmaps (*.bmp)|*.bmp|"
              "JPEG Bilder (*.jpg)|*.jpeg;*.jpg|Windows Sounds (*.wav)|*.wav|"
              "alle Dateien (*.*)|*.*");
    // The filters must be put together anew from the current language, not kept from the first
    // call.
    SetLanguage(LanguageEnglish);
    EXPECT_EQ(GedFileFilter(), "family tree files (*.ged)|*.ged|all files (*.*)|*.*");
    EXPECT_EQ(MediaFileFilter(),
              "all supported formats|*.bmp;*.jpg;*.jpeg;*.wav|Windows Bitmaps (*.bmp)|*.bmp|"
              "JPEG Pictures (*.jpg)|*.jpeg;*.jpg|Windows Wave Sounds (*.wav)|*.wav|"
              "all files (*.*)|*.*");
}

TEST(HexDigitValue, DigitsAndUpperCaseLettersOnly) {
    // The characters next to the valid ranges, '/', ':', '@' and 'G', catch a bound that is off by
    // one. The result 0 stands for '0' as well as for any refused character here, and '\xC4' is
    // negative where char is signed.
    constexpr std::pair<char, int> Cases[] = {{'0', 0},  {'7', 7}, {'9', 9}, {'A', 10}, {'C', 12},
                                              {'F', 15}, {'a', 0}, {'f', 0}, {'G', 0},  {' ', 0},
                                              {'/', 0},  {':', 0}, {'@', 0}, {'\0', 0}, {'\xC4', 0}};
    for (auto [C, Value] : Cases)
        EXPECT_EQ(HexDigitValue(C), Value) << "character code " << int(C);
}

} // namespace
