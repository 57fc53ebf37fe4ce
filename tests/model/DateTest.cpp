/*
 * Checks TDate in its two text forms, the display text in German or English and the GEDCOM text,
 * and the parsing and formatting functions underneath. Tables give a text or a date with the
 * expected counterpart, and further tests write a date and read it back, since what has been read
 * once must survive writing unchanged. The fixture gives each of its tests an open tree, because
 * setting a date marks that tree as modified when a number changes. The tests of the free
 * functions need no tree and use plain TEST.
 */
#include "model/Date.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/ConvertError.h"
#include "model/FamTree.h"
#include "texts/LanguageTexts.h"

namespace {

// Every test has an open tree of its own.
class DateTest : public ::testing::Test {
protected:
    // FamTree is global, and the dates mark whichever tree is open, so each test starts with a new
    // one and closes it at the end.
    void SetUp() override { SetFamTree(std::make_unique<TFamTree>()); }
    void TearDown() override {
        // The language is global as well. Several tests end in English, and without the reset the
        // next test would begin with it.
        SetLanguage(LanguageGerman);
        SetFamTree(nullptr);
    }
    // Whether a date marked the open tree, which is then unmarked again.
    static bool TakeModified() {
        // Reading clears the mark, so a second call tells only about what happened since the
        // first.
        bool Modified = FamTree->Modified;
        FamTree->Modified = false;
        return Modified;
    }
};

// Fills the fields directly, so no parser takes part in the expected value. Kinds as the tables
// use them: 0 exact, 1 before, 2 after, 3 between, 4 about, 5 estimated, 6 calculated, 7 from, 8
// to, 9 from and to. A part of 0 is not given.
TDate MakeDate(TDateType Kind, TDateTriple First, TDateTriple Second = {}) {
    TDate D;
    D.DateType = Kind;
    D.Dates = {First, Second};
    return D;
}

// Text only labels the failure, so that a row of a long table can be found again.
void ExpectDate(const TDate& D, TDateType Kind, TDateTriple First, TDateTriple Second,
                const std::string& Text) {
    EXPECT_EQ(D.DateType, Kind) << Text;
    EXPECT_EQ(D.Dates[0], First) << Text << ": first date " << D.Dates[0].Day << '.' << D.Dates[0].Month
                                 << '.' << D.Dates[0].Year;
    EXPECT_EQ(D.Dates[1], Second) << Text << ": second date " << D.Dates[1].Day << '.' << D.Dates[1].Month
                                  << '.' << D.Dates[1].Year;
}

struct TDisplayCase {
    TLanguageId Language;
    TDateType Kind;
    TDateTriple First, Second;
    const char* Text;
};

TEST_F(DateTest, GetStrShowsTheWordsOfTheCurrentLanguage) {
    // Only kinds 3 and 9 have a word between the two dates; with the others a second date just
    // follows after a blank. The word of the kind stays even when no part is given, as in "vor".
    // Kind 8 keeps its end date in First, not in Second.
    const TDisplayCase Cases[] = {
        {LanguageGerman, 0, {5, 3, 1900}, {}, "5.3.1900"},
        {LanguageGerman, 0, {0, 3, 1900}, {}, "3.1900"},
        {LanguageGerman, 0, {5, 0, 1900}, {}, "5.1900"},
        {LanguageGerman, 1, {0, 0, 1900}, {}, "vor 1900"},
        {LanguageGerman, 2, {0, 0, 1900}, {}, "nach 1900"},
        {LanguageGerman, 3, {0, 1, 1900}, {0, 3, 1900}, "zwischen 1.1900 und 3.1900"},
        {LanguageGerman, 5, {0, 0, 1850}, {}, "geschätzt 1850"},
        {LanguageGerman, 9, {0, 0, 1900}, {0, 0, 1910}, "von 1900 bis 1910"},
        {LanguageGerman, 8, {0, 12, 1910}, {}, "bis 12.1910"},
        {LanguageGerman, 1, {}, {}, "vor"},
        {LanguageGerman, 0, {}, {}, ""},
        {LanguageGerman, 3, {}, {0, 0, 1910}, "zwischen und 1910"},
        {LanguageGerman, 0, {0, 0, 1900}, {0, 0, 1910}, "1900 1910"},
        {LanguageGerman, 4, {0, 0, 1850}, {0, 0, 1860}, "um 1850 1860"},
        {LanguageGerman, 0, {65535, 65535, 65535}, {}, "65535.65535.65535"},
        {LanguageEnglish, 4, {0, 0, 1850}, {}, "about 1850"},
        {LanguageEnglish, 5, {0, 0, 1850}, {}, "extimated 1850"},
        {LanguageEnglish, 6, {1, 2, 1850}, {}, "calculated 1.2.1850"},
        {LanguageEnglish, 7, {0, 0, 1900}, {}, "from 1900"},
        {LanguageEnglish, 3, {0, 0, 1900}, {0, 0, 1910}, "between 1900 and 1910"},
        {LanguageEnglish, 9, {0, 0, 1900}, {0, 0, 1910}, "from 1900 to 1910"},
        {LanguageEnglish, 8, {}, {}, "to"},
    };
    for (const auto& C : Cases) {
        SetLanguage(C.Language);
        EXPECT_EQ(MakeDate(C.Kind, C.First, C.Second).GetStr(), C.Text);
    }
    // Showing a date must not mark the tree.
    EXPECT_FALSE(TakeModified());
}

struct TParseCase {
    const char* Text;
    TDateType Kind;
    TDateTriple First, Second;
};

// Both languages' words are read whichever language is current.
TEST_F(DateTest, SetStrReadsEitherLanguage) {
    // The parts are filled from the right: one number is a year, two are month and year. So
    // "5.1900" reads as May 1900, although GetStr also shows a day without its month that way. A
    // word between two dates can settle the kind: "1900 bis 1910" becomes kind 9 without "von",
    // while "von 1900 und 1910" stays kind 7 and keeps its second date. 70000 is stored as 70000 -
    // 65536 = 4464 and -1 as 65535.
    const TParseCase Cases[] = {
        {"", 0, {}, {}},
        {"5.3.1900", 0, {5, 3, 1900}, {}},
        {"3.1900", 0, {0, 3, 1900}, {}},
        {"5.1900", 0, {0, 5, 1900}, {}},
        {"1900", 0, {0, 0, 1900}, {}},
        {"  vor 1900  ", 1, {0, 0, 1900}, {}},
        {"before 1900", 1, {0, 0, 1900}, {}},
        {"VOR 1900", 1, {0, 0, 1900}, {}},
        {"nach 1900", 2, {0, 0, 1900}, {}},
        {"After 1900", 2, {0, 0, 1900}, {}},
        {"zwischen 1900 und 1910", 3, {0, 0, 1900}, {0, 0, 1910}},
        {"between 1.1900 and 3.1900", 3, {0, 1, 1900}, {0, 3, 1900}},
        {"zwischen 1900 bis 1910", 3, {0, 0, 1900}, {0, 0, 1910}},
        {"zwischen 5.3.1900 und 1910", 3, {5, 3, 1900}, {0, 0, 1910}},
        {"um 1850", 4, {0, 0, 1850}, {}},
        {"about 1850", 4, {0, 0, 1850}, {}},
        {"geschätzt 1850", 5, {0, 0, 1850}, {}},
        {"Geschätzt 1850", 5, {0, 0, 1850}, {}},
        {"GESCHÄTZT 1850", 5, {0, 0, 1850}, {}},
        {"extimated 1850", 5, {0, 0, 1850}, {}},
        {"estimated 1850", 5, {0, 0, 1850}, {}},
        {"errechnet 1850", 6, {0, 0, 1850}, {}},
        {"calculated 1850", 6, {0, 0, 1850}, {}},
        {"von 1900", 7, {0, 0, 1900}, {}},
        {"from 1900", 7, {0, 0, 1900}, {}},
        {"bis 1910", 8, {0, 0, 1910}, {}},
        {"to 1910", 8, {0, 0, 1910}, {}},
        {"von 1.1.1900 bis 2.2.1910", 9, {1, 1, 1900}, {2, 2, 1910}},
        {"from 1900 to 1910", 9, {0, 0, 1900}, {0, 0, 1910}},
        {"von 1900 to 1910", 9, {0, 0, 1900}, {0, 0, 1910}},
        {"1900 bis 1910", 9, {0, 0, 1900}, {0, 0, 1910}},
        {"1900 to 1910", 9, {0, 0, 1900}, {0, 0, 1910}},
        {"von 1900 und 1910", 7, {0, 0, 1900}, {0, 0, 1910}},
        // The GEDCOM kind words, in any case.
        {"abt 1850", 4, {0, 0, 1850}, {}},
        {"ABT 5.3.1850", 4, {5, 3, 1850}, {}},
        {"bef 1900", 1, {0, 0, 1900}, {}},
        {"Aft 1900", 2, {0, 0, 1900}, {}},
        {"est 1850", 5, {0, 0, 1850}, {}},
        {"cal 1850", 6, {0, 0, 1850}, {}},
        {"bet 1900 and 1910", 3, {0, 0, 1900}, {0, 0, 1910}},
        {"BET 1900 AND 1910", 3, {0, 0, 1900}, {0, 0, 1910}},
        {"FROM 1900 TO 1910", 9, {0, 0, 1900}, {0, 0, 1910}},
        {"to 1910", 8, {0, 0, 1910}, {}},
        // Unknown words are dropped, and so is whatever follows a one-date kind.
        {"etwa 1900", 0, {0, 0, 1900}, {}},
        {"1900 etwa 1910", 0, {0, 0, 1900}, {0, 0, 1910}},
        {"vor 1900 bis 1910", 1, {0, 0, 1900}, {}},
        {"vor  1900", 1, {0, 0, 1900}, {}}, // blanks of any length between the words
        {"ca. 1900", 4, {0, 0, 1900}, {}},
        {"x.y.z", 0, {}, {}},
        {"1.2.3.4", 0, {1, 2, 0}, {}},
        {"1.13.1900", 0, {1, 13, 1900}, {}},
        // Numbers keep their low 16 bits; one that is no 32-bit integer reads as 0.
        {"70000", 0, {0, 0, 4464}, {}},
        {"-1.1900", 0, {0, 65535, 1900}, {}},
        {"99999999999", 0, {}, {}},
    };
    for (TLanguageId Language : {LanguageGerman, LanguageEnglish}) {
        SetLanguage(Language);
        for (const auto& C : Cases) {
            // The date starts with every part at 9 and kind 4, so a part that SetStr left alone
            // would show. SetStr replaces the whole date, unlike SetGEDstr.
            TDate D = MakeDate(4, {9, 9, 9}, {9, 9, 9});
            D.SetStr(C.Text);
            ExpectDate(D, C.Kind, C.First, C.Second, C.Text);
        }
    }
}

TEST_F(DateTest, ATextWithoutNumbersReadsAsADateWithoutParts) {
    // HasParts looks at the numbers and not at the kind: "abt" and "vor" name a kind and still
    // count as no date, while "31.2.1900" counts although February has no such day.
    for (const char* Text : {"", "zzz", "abt", "x.y.z", "vor"})
        EXPECT_FALSE(ReadDisplayDate(Text).HasParts()) << Text;
    for (const char* Text : {"1900", "bet 1900 and 1910", "31.2.1900", "ca. 1900"})
        EXPECT_TRUE(ReadDisplayDate(Text).HasParts()) << Text;
    FamTree->Modified = false;
    EXPECT_EQ(ReadDisplayDate("5.3.1900").Dates[0], (TDateTriple{5, 3, 1900}));
    EXPECT_FALSE(FamTree->Modified); // a date in no record changes no tree
}

TEST_F(DateTest, DisplayTextReadsBackInBothLanguages) {
    // One date of each kind and an empty one. A day without its month is not in the list, because
    // its text reads back as a month.
    const TDate Dates[] = {
        MakeDate(0, {5, 3, 1900}),
        MakeDate(1, {0, 3, 1900}),
        MakeDate(2, {0, 0, 1900}),
        MakeDate(3, {5, 3, 1900}, {0, 0, 1910}),
        MakeDate(4, {1, 1, 1850}),
        MakeDate(5, {0, 0, 1850}),
        MakeDate(6, {0, 0, 1850}),
        MakeDate(7, {0, 0, 1900}),
        MakeDate(8, {0, 12, 1910}),
        MakeDate(9, {1, 1, 1900}, {2, 2, 1910}),
        MakeDate(0, {}),
    };
    for (TLanguageId Language : {LanguageGerman, LanguageEnglish}) {
        SetLanguage(Language);
        for (const auto& Original : Dates) {
            TDate Copy;
            Copy.SetStr(Original.GetStr());
            ExpectDate(Copy, Original.DateType, Original.Dates[0], Original.Dates[1], Original.GetStr());
        }
    }
}

TEST_F(DateTest, SetStrMarksTheTreeOnlyWhenANumberChanges) {
    // The mark follows the numbers alone: from "1900" to "vor 1900" only the kind changes and the
    // tree stays unmarked. Losing a second date, as in the last row, is a change of numbers.
    const struct {
        const char* Before;
        const char* After;
        bool Modified;
    } Cases[] = {
        {"1900", "vor 1900", false},
        {"1900", "1900", false},
        {"", "", false},
        {"", "etwa", false},
        {"1900", "1901", true},
        {"1900", "", true},
        {"zwischen 1900 und 1910", "zwischen 1900 und 1911", true},
        {"zwischen 1900 und 1910", "1900", true},
    };
    for (const auto& C : Cases) {
        TDate D;
        D.SetStr(C.Before);
        // Setting the first text may have marked the tree; that mark is dropped here so that only
        // the second text counts.
        TakeModified();
        D.SetStr(C.After);
        EXPECT_EQ(TakeModified(), C.Modified) << C.Before << " -> " << C.After;
    }
}

TEST(ParseDotDate, ReadsDayMonthYear) {
    const struct {
        const char* Text;
        TDateTriple Expected;
    } Cases[] = {
        {" 5 . 3 . 1900 ", {5, 3, 1900}},
        {"3.1900", {0, 3, 1900}},
        {"1900", {0, 0, 1900}},
        {"", {}},
        {"abc", {}},
        {"5.3.", {5, 3, 0}},
        {"1.2.3.4", {1, 2, 0}},
        {"32.13.0", {32, 13, 0}},
        {"65536.65537.65538", {0, 1, 2}},
    };
    for (const auto& C : Cases) {
        // Starting at 9 shows that all three parts are written: "1900" must set day and month to
        // 0. Neither the 32nd day nor the 13th month is refused, and numbers beyond 16 bits wrap,
        // so 65537 reads as 1.
        TDateTriple T{9, 9, 9};
        ParseDotDate(C.Text, T.Day, T.Month, T.Year);
        EXPECT_EQ(T, C.Expected) << C.Text;
    }
}

TEST(MonthFromGEDName, KnowsTheTwelveNamesInAnyCase) {
    for (int Month = 1; Month <= 12; ++Month) {
        // MonthNames is indexed by the month's number, so January is at 1 and not at 0.
        std::string Name = MonthNames[Month];
        EXPECT_EQ(MonthFromGEDName(Name), Month);
        std::string Lower = Name;
        // Works only because the names consist of capital letters A to Z; any other character
        // would be shifted to something that is no letter.
        for (char& C : Lower)
            C = static_cast<char>(C - 'A' + 'a');
        EXPECT_EQ(MonthFromGEDName(Lower), Month);
    }
    // The whole text has to be the name: a shorter or longer form, a blank in front or the German
    // "MAI" gives 0, which callers can tell from all twelve months.
    for (const char* Other : {"", "JA", "JANUARY", "MAI", "0", "J@N", " JAN"})
        EXPECT_EQ(MonthFromGEDName(Other), 0) << Other;
    EXPECT_EQ(MonthFromGEDName("Dec"), 12);
}

struct TGEDCase {
    TDateType Kind;
    TDateTriple First, Second;
    const char* Text;
};

TEST_F(DateTest, GetGEDstrWritesTheGedcomForm) {
    // Kinds 3 and 9 write two words, one before each date. Kind 8 writes its date from First, as
    // in the display text.
    const TGEDCase Cases[] = {
        {0, {5, 3, 1900}, {}, "5 MAR 1900"},
        {0, {0, 3, 1900}, {}, "MAR 1900"},
        {0, {0, 0, 1900}, {}, "1900"},
        {0, {5, 3, 0}, {}, "5 MAR"},
        {0, {}, {}, ""},
        {1, {0, 0, 1900}, {}, "BEF 1900"},
        {2, {0, 0, 1900}, {}, "AFT 1900"},
        {3, {0, 0, 1900}, {0, 0, 1910}, "BET 1900 AND 1910"},
        {4, {0, 0, 1900}, {}, "ABT 1900"},
        {5, {0, 0, 1900}, {}, "EST 1900"},
        {6, {0, 0, 1900}, {}, "CAL 1900"},
        {7, {0, 0, 1900}, {}, "FROM 1900"},
        {8, {0, 0, 1910}, {}, "TO 1910"},
        {9, {1, 1, 1900}, {0, 12, 1910}, "FROM 1 JAN 1900 TO DEC 1910"},
        // A range without its end has no word for the end; a second date in
        // a kind of one date is kept the way ' AND ' reads it.
        {3, {11, 2, 1731}, {}, "BET 11 FEB 1731"},
        {0, {0, 0, 1900}, {0, 0, 1910}, "1900 AND 1910"},
        {7, {0, 0, 1900}, {0, 0, 1910}, "FROM 1900 AND 1910"},
        // A kind word alone would read back as no date at all.
        {1, {}, {}, ""},
        // A month outside the calendar is left out, and so is a day without
        // its month, which would read back as the year; an unknown kind is exact.
        {0, {5, 13, 1900}, {}, "1900"},
        {0, {5, 0, 1900}, {}, "1900"},
        {12, {0, 0, 1900}, {}, "1900"},
    };
    // Writing must leave the tree unmarked, which is checked once after all rows.
    for (const auto& C : Cases)
        EXPECT_EQ(MakeDate(C.Kind, C.First, C.Second).GetGEDstr(), C.Text);
    EXPECT_FALSE(TakeModified());
}

TEST_F(DateTest, SetGEDstrReadsKindsRangesAndDualYears) {
    // A dual year on an exact date turns it into kind 3, with day and month copied to the second
    // date: "12 JAN 1750/51" becomes 12.1.1750 and 12.1.1751. "1699/00" shows that the two digits
    // may pass a century, to 1700. With a kind word or inside a range the second year is dropped.
    // In a range the middle word can decide the kind, so "BET 1900 TO 1910" is kind 9.
    const TParseCase Cases[] = {
        // Other programs' range words in small letters, and date phrases.
        {"Bet 925 and 985", 3, {0, 0, 925}, {0, 0, 985}},
        {"from 1900 to 1910", 9, {0, 0, 1900}, {0, 0, 1910}},
        {"INT 1995 (from estimated age)", 0, {0, 0, 1995}, {}},
        {"(born in the war)", 0, {}, {}},
        {"", 0, {}, {}},
        {"5 MAR 1900", 0, {5, 3, 1900}, {}},
        {"MAR 1900", 0, {0, 3, 1900}, {}},
        {"mar 1900", 0, {0, 3, 1900}, {}},
        {"1900", 0, {0, 0, 1900}, {}},
        {"  ABT 1900  ", 4, {0, 0, 1900}, {}},
        {"abt 1900", 4, {0, 0, 1900}, {}},
        {"BEF 1900", 1, {0, 0, 1900}, {}},
        {"AFT 1900", 2, {0, 0, 1900}, {}},
        {"EST 1900", 5, {0, 0, 1900}, {}},
        {"CAL 1900", 6, {0, 0, 1900}, {}},
        {"FROM 1900", 7, {0, 0, 1900}, {}},
        {"TO 1910", 8, {0, 0, 1910}, {}},
        {"TO  1910", 8, {0, 0, 1910}, {}},
        {"INT 1900", 0, {0, 0, 1900}, {}},
        {"UM 1900", 4, {0, 0, 1900}, {}},
        {"NACH 1900", 2, {0, 0, 1900}, {}},
        {"VOR 1900", 1, {0, 0, 1900}, {}},
        {"BET 1900 AND 1910", 3, {0, 0, 1900}, {0, 0, 1910}},
        {"BET 2 MAR 1900 AND 4 APR 1910", 3, {2, 3, 1900}, {4, 4, 1910}},
        {"FROM 1900 TO 1910", 9, {0, 0, 1900}, {0, 0, 1910}},
        {"BET 1900 TO 1910", 9, {0, 0, 1900}, {0, 0, 1910}},
        {"1900 AND 1910", 0, {0, 0, 1900}, {0, 0, 1910}},
        {"ABT 1900 AND 1910", 4, {0, 0, 1900}, {0, 0, 1910}},
        // Dual years become a range; two digits name the following year.
        {"12 JAN 1750/1751", 3, {12, 1, 1750}, {12, 1, 1751}},
        {"12 JAN 1750/51", 3, {12, 1, 1750}, {12, 1, 1751}},
        {"1699/00", 3, {0, 0, 1699}, {0, 0, 1700}},
        {"BEF 1750/51", 1, {0, 0, 1750}, {}},
        {"BET 1900 AND 1910/11", 3, {0, 0, 1900}, {0, 0, 1910}},
        // Calendar escapes are dropped with the numbers kept.
        {"@#DJULIAN@ 12 JAN 1750", 0, {12, 1, 1750}, {}},
        {"BEF @#DJULIAN@ 12 JAN 1750", 1, {12, 1, 1750}, {}},
        {"BET @#DJULIAN@ 1 JAN 1700 AND @#DJULIAN@ 5 FEB 1701", 3, {1, 1, 1700}, {5, 2, 1701}},
        {"@#DFRENCH R@ 12 VEND 10", 0, {0, 0, 10}, {}}, // a day without its month goes
        // Unknown words are dropped; what is not a number reads as 0.
        {"CIRCA 1900", 0, {0, 0, 1900}, {}},
        {"(unknown)", 0, {}, {}},
        {"ABT 5 FOO 1900", 4, {0, 0, 1900}, {}},
        {"577 BC", 0, {}, {}},
        {"5 1900", 0, {0, 0, 1900}, {}},
        // Ranges keep a form that can be written: 'BET 11 FEB 1731' stays a
        // range without end; a lone second date becomes the first.
        {"BET 11 FEB 1731", 3, {11, 2, 1731}, {}},
        {"BET FOO AND 1910", 3, {0, 0, 1910}, {}},
        {"FROM FOO TO 1910", 8, {0, 0, 1910}, {}},
        {"FROM 1900 TO FOO", 7, {0, 0, 1900}, {}},
        {"BEF FOO", 0, {}, {}},
        {"5 MAR 1900 B.C.", 0, {5, 3, 0}, {}},
        {"70000", 0, {0, 0, 4464}, {}},
        {"65537 JAN 1900", 0, {1, 1, 1900}, {}},
    };
    for (const auto& C : Cases) {
        // Each row needs a new TDate, because SetGEDstr leaves parts the text does not mention as
        // they were.
        TDate D;
        D.SetGEDstr(C.Text);
        ExpectDate(D, C.Kind, C.First, C.Second, C.Text);
    }
}

TEST_F(DateTest, SetGEDstrTellsWhenPartOfTheTextCouldNotBeHeld) {
    // The result is true when kind and parts say everything the text said and the text is a valid
    // date. 29 February passes for 2000 and fails for 1900, and 65535 is the largest year that
    // fits the 16 bits.
    for (const char* Held : {"5 MAR 1900", "BET 11 FEB 1731 AND 1732", "@#DGREGORIAN@ 1 JAN 1700", "",
                             "FROM 1900 TO 1910", "abt 1900", "29 FEB 2000", "65535"}) {
        TDate D;
        EXPECT_TRUE(D.SetGEDstr(Held)) << Held;
    }
    // A dual year, a phrase and another calendar are more than the parts say.
    for (const char* Lost :
         {"577 BC", "5 MAR 1900 B.C.", "@#DFRENCH R@ 12 VEND 10", "@#DHEBREW@ TSH 5760", "CIRCA 1900",
          "5 1900", "ABT 5 FOO 1900", "BET 1900 AND 1910?", "12 JAN 1750/51", "@#DJULIAN@ 1 JAN 1700",
          "INT 1995 (from his age)", "(unknown)",
          // and no valid GEDCOM date: a range without its end or start word, an
          // interpretation without its phrase, a day its month lacks, no year
          "BET 11 FEB 1731", "1900 AND 1910", "ABT 1900 TO 1910", "INT 1995", "31 APR 1900", "29 FEB 1900",
          "5 MAR", "MAR", "0 JAN 1900", "65536", "2147483647/48"}) {
        TDate D;
        // False does not mean that nothing was read: "BET 11 FEB 1731" is refused here and still
        // gives kind 3 with its first date in the table above.
        EXPECT_FALSE(D.SetGEDstr(Lost)) << Lost;
    }
}

TEST_F(DateTest, EveryDateReadIsWrittenSoThatItReadsBackTheSame) {
    for (const char* Text : {"BET 11 FEB 1731",
                             "12 JAN 1750/51",
                             "1699/00",
                             "@#DJULIAN@ 12 JAN 1750",
                             "@#DFRENCH R@ 12 VEND 10",
                             "BET @#DJULIAN@ 1 JAN 1700 AND @#DJULIAN@ 5 FEB 1701",
                             "ABT 1900 AND 1910",
                             "1900 AND 1910",
                             "FROM 1900 AND 1910",
                             "BET FOO AND 1910",
                             "FROM FOO TO 1910",
                             "FROM 1900 TO FOO",
                             "BEF FOO",
                             "5 MAR",
                             "MAR",
                             "5 1900",
                             "577 BC",
                             "1 JAN 577 BC",
                             "Bet 925 and 985",
                             "BET 925 985 AND",
                             "TO  1910",
                             "70000",
                             "INT 1995 (from his age)",
                             "(unknown)",
                             "from 1 jan 1900 to dec 1910"}) {
        TDate Read;
        // The first reading may lose something, the second may not. "12 JAN 1750/51" is read as a
        // range, written as "BET 12 JAN 1750 AND 12 JAN 1751" and read as the same range again, so
        // saving and loading a file repeatedly does not wear a date down.
        Read.SetGEDstr(Text);
        TDate Again;
        Again.SetGEDstr(Read.GetGEDstr());
        ExpectDate(Again, Read.DateType, Read.Dates[0], Read.Dates[1],
                   std::string(Text) + " -> " + Read.GetGEDstr());
    }
}

// Every text of up to four words from the pieces other programs write, some
// of them broken: what reading keeps, writing gives back.
TEST_F(DateTest, EveryCombinationOfDateWordsIsAFixedPointOfWriteThenRead) {
    const std::vector<std::string> Words = {"BET", "AND",  "TO",  "FROM",    "ABT",        "5",   "31",
                                            "MAR", "1900", "FOO", "1750/51", "@#DJULIAN@", "(x)", "BC"};
    // Last holds the texts of the previous length only, and each round appends every word to each
    // of them. The empty text begins the chain and is tested itself.
    std::vector<std::string> Texts = {""}, Last = {""};
    for (int Length = 1; Length <= 4; ++Length) {
        std::vector<std::string> Longer;
        for (const std::string& T : Last)
            for (const std::string& W : Words)
                Longer.push_back(T.empty() ? W : T + ' ' + W);
        // Longer is copied into Texts first, because the next line moves it away.
        Texts.insert(Texts.end(), Longer.begin(), Longer.end());
        Last = std::move(Longer);
    }
    // The sum is 41371 texts. The check guards the numbers against a change of the word list that
    // would quietly shrink the test.
    ASSERT_EQ(Texts.size(), 1u + 14 + 14 * 14 + 14 * 14 * 14 + 14 * 14 * 14 * 14);
    int Failures = 0;
    for (const std::string& Text : Texts) {
        TDate Read;
        // A day that is no whole number throws, but the parts read before it stay in the date.
        // They have to survive writing and reading too, so the test goes on with them.
        try {
            Read.SetGEDstr(Text);
        } catch (const EConvertError&) {
        }
        TDate Again;
        // This reading stands outside the try block: text written by GetGEDstr must never throw,
        // and if it did the test would fail.
        Again.SetGEDstr(Read.GetGEDstr());
        if (Again.DateType != Read.DateType || Again.Dates != Read.Dates) {
            ADD_FAILURE() << Text << " -> " << Read.GetGEDstr();
            // Ten examples are enough to find a cause; one broken rule could otherwise report
            // thousands of texts.
            if (++Failures == 10)
                break;
        }
    }
}

TEST_F(DateTest, SetGEDstrKeepsThePartsTheTextDoesNotGive) {
    TDate D = MakeDate(4, {5, 3, 1900});
    // The text gives only a year, so day 5 and month 3 stay from before, while the kind goes back
    // from 4 to 0.
    D.SetGEDstr("1901");
    ExpectDate(D, 0, {5, 3, 1901}, {}, "1901");
}

// The plain form is read on a shorter path; with a blank in front it takes
// the general one. Both must leave every date exactly alike, also one that
// held parts before.
TEST_F(DateTest, ThePlainFormReadsAsTheGeneralReadingReadsIt) {
    const char* texts[] = {"5 MAR 1900",  "18 APR 1600", "MAR 1900", "1900",  "0 JAN 1",      "05 DEC 2000",
                           "31 FEB 1900", "99 JUL 9999", "APR 0",    "7",     "123 MAR 1900", "5 MAR 19000",
                           "5 mar 1900",  "5  MAR 1900", "MAR",      "5 MAR", "12345",        "5 MARCH 1900"};
    TDate previous;
    // Fills the kind and both dates, so a path that forgets to clear the second date or the kind
    // differs from the other one.
    previous.SetGEDstr("BET 3 FEB 1800 AND 4 APR 1810");
    for (const char* text : texts)
        for (const TDate& start : {TDate{}, previous}) {
            TDate plain = start, general = start;
            bool plainHeld = false, generalHeld = false;
            bool plainThrew = false, generalThrew = false;
            try {
                plainHeld = plain.SetGEDstr(text);
            } catch (const EConvertError&) {
                plainThrew = true;
            }
            try {
                // The blank in front is the only difference between the two readings.
                generalHeld = general.SetGEDstr(std::string(" ") + text);
            } catch (const EConvertError&) {
                generalThrew = true;
            }
            // Throwing counts as an outcome as well: both paths must throw for the same texts, and
            // the dates are compared even then, since parts may already be stored.
            EXPECT_EQ(plainThrew, generalThrew) << text;
            EXPECT_EQ(plainHeld, generalHeld) << text;
            EXPECT_EQ(plain.DateType, general.DateType) << text;
            EXPECT_EQ(plain.Dates, general.Dates) << text;
        }
}

TEST_F(DateTest, GedcomTextReadsBack) {
    // One date of each kind from 0 to 9, each complete enough to be written without loss.
    const TDate Dates[] = {
        MakeDate(0, {5, 3, 1900}),  MakeDate(1, {0, 3, 1900}),
        MakeDate(2, {0, 0, 1900}),  MakeDate(3, {5, 3, 1900}, {6, 4, 1910}),
        MakeDate(4, {1, 1, 1850}),  MakeDate(5, {0, 0, 1850}),
        MakeDate(6, {0, 0, 1850}),  MakeDate(7, {0, 0, 1900}),
        MakeDate(8, {0, 12, 1910}), MakeDate(9, {1, 1, 1900}, {2, 2, 1910}),
    };
    for (const auto& Original : Dates) {
        TDate Copy;
        Copy.SetGEDstr(Original.GetGEDstr());
        ExpectDate(Copy, Original.DateType, Original.Dates[0], Original.Dates[1], Original.GetGEDstr());
    }
}

TEST_F(DateTest, SetGEDstrMarksTheTreeOnlyWhenANumberChanges) {
    // One date goes through all the steps, so each expectation depends on the text set before it.
    TDate D;
    D.SetGEDstr("1900");
    EXPECT_TRUE(TakeModified());
    D.SetGEDstr("ABT 1900");
    EXPECT_FALSE(TakeModified());
    D.SetGEDstr("ABT 1900/01");
    EXPECT_FALSE(TakeModified()); // the dual year counts only for an exact date
    // The same text without "ABT" becomes a range from 1900 to 1901. The second date is new, so
    // the numbers change and the tree is marked.
    D.SetGEDstr("1900/01");
    EXPECT_TRUE(TakeModified());
}

TEST_F(DateTest, AGedcomDayMustBeAWholeNumber) {
    TDate D;
    try {
        D.SetGEDstr("ABT 1st JAN 1900");
        // Reached only when SetGEDstr did not throw.
        FAIL() << "no error";
    } catch (const EConvertError& E) {
        EXPECT_STREQ(E.what(), "'1st' is not a valid integer value");
    }
    // Month and year are stored before the day is found wrong, and they stay. The kind is already
    // set as well.
    ExpectDate(D, 4, {0, 1, 1900}, {}, "ABT 1st JAN 1900");
    // The exception comes before the tree is marked, although the year has changed from 0 to 1900.
    EXPECT_FALSE(TakeModified());

    TDate Range;
    EXPECT_THROW(Range.SetGEDstr("BET 1900 AND 2nd MAR 1910"), EConvertError);
    // In a range the first date is complete and only the day of the second is missing.
    ExpectDate(Range, 3, {0, 0, 1900}, {0, 3, 1910}, "BET 1900 AND 2nd MAR 1910");

    std::uint16_t Day = 0, Month = 0, Year = 0, Year2 = 0;
    // A leading digit makes "12.5" a day, and as it is no whole number the call throws.
    EXPECT_THROW(ParseGEDDateParts("MAR 12.5 1900", Day, Month, Year, Year2), EConvertError);
    // A word that does not begin with a digit is a month, never a day.
    EXPECT_NO_THROW(ParseGEDDateParts("-5 MAR 1900", Day, Month, Year, Year2));
}

// A change date is written with these parts as they are, the blank after a
// month without its year included.
TEST(FormatGEDDateParts, LeavesOutThePartsThatAreNotGiven) {
    // The result may end in a blank, as in "5 MAR ", where GetGEDstr gives "5 MAR". Month 13 has
    // no name and is left out together with its day.
    const struct {
        std::uint16_t Day, Month, Year;
        const char* Text;
    } Cases[] = {
        {5, 3, 1999, "5 MAR 1999"},
        {0, 12, 1999, "DEC 1999"},
        {0, 0, 1999, "1999"},
        {5, 3, 0, "5 MAR "},
        {0, 1, 0, "JAN "},
        {0, 0, 0, ""},
        {5, 13, 1999, "1999"},
        {5, 0, 0, ""},
        {65535, 1, 65535, "65535 JAN 65535"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(FormatGEDDateParts(C.Day, C.Month, C.Year), C.Text) << C.Text;
}

// 9 stands for a part that was not written. An unknown word does write: "JUNK" sets the month to
// 0. Of two days the later one wins, so "5 6 1900" gives day 6, and a number after a month is a
// year when no other follows, so "MAR 5" is March of year 5. "5 1900" yields a day without a
// month, which SetGEDstr drops afterwards.
TEST(ParseGEDDateParts, WritesOnlyThePartsTheTextGives) {
    const struct {
        const char* Text;
        std::uint16_t Day, Month, Year, Year2;
    } Cases[] = {
        {"1900", 9, 9, 1900, 9},
        {"MAR", 9, 3, 9, 9},
        {"JUNK", 9, 0, 9, 9},
        {"5 1900", 5, 9, 1900, 9},
        {"MAR 5", 9, 3, 5, 9},
        {"5 MAR", 5, 3, 9, 9},
        {"MAR 5 1900", 5, 3, 1900, 9},
        {"5 6 1900", 6, 9, 1900, 9},
        {"1750/1751", 9, 9, 1750, 1751},
        {"1750/x", 9, 9, 1750, 0},
        {"", 9, 9, 9, 9},
    };
    for (const auto& C : Cases) {
        // All four start at 9 for every row, so no row sees what the one before it wrote.
        std::uint16_t Day = 9, Month = 9, Year = 9, Year2 = 9;
        ParseGEDDateParts(C.Text, Day, Month, Year, Year2);
        EXPECT_EQ(Day, C.Day) << C.Text;
        EXPECT_EQ(Month, C.Month) << C.Text;
        EXPECT_EQ(Year, C.Year) << C.Text;
        EXPECT_EQ(Year2, C.Year2) << C.Text;
    }
}

} // namespace
