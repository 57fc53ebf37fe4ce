/*
 * Pins the tag table from outside: a hand-written vocabulary is run through TagCode and back
 * through ShortTag, so a shifted code or a misspelled tag shows up. Further tests cover text that
 * must not match and the set of codes that count as events. The codes are plain numbers here, not
 * the table's own constants, so renumbering the table fails the test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gedcom/TagTable.h"

namespace {

// The vocabulary as files spell it: code, short form, long form.
struct TagRow {
    // Codes run from 1 to 110 without a gap, in the order of the rows.
    int Code;
    const char* Short;
    // An empty string means the tag has no long form; it is never looked up.
    const char* Long;
};

constexpr TagRow Vocabulary[] = {
    {1, "ABBR", ""},
    {2, "ADDR", ""},
    {3, "ADR1", ""},
    {4, "ADR2", ""},
    {5, "ADOP", "ADOPTION"},
    {6, "AGE", ""},
    {7, "AGNC", ""},
    {8, "ANCE", ""},
    {9, "ANUL", ""},
    {10, "AUDIO", ""},
    {11, "AUTH", ""},
    {12, "BAPM", "BAPTISM"},
    {13, "BARM", ""},
    {14, "BASM", ""},
    {15, "BATM", ""},
    {16, "BIRT", "BIRTH"},
    {17, "BLES", ""},
    {18, "BURI", "BURIAL"},
    {19, "CAST", ""},
    {20, "CAUS", ""},
    {21, "CENS", ""},
    {22, "CHAN", ""},
    {23, "CHAR", "CHARACTER"},
    {24, "CHIL", "CHILD"},
    {25, "CHR", "CHRISTENING"},
    {26, "CHRA", ""},
    {27, "CITY", ""},
    {28, "COMM", ""},
    {29, "CONC", "CONCATENATION"},
    {30, "CONF", "CONFIRMATION"},
    {31, "CONT", "CONTINUATION"},
    {32, "COPR", ""},
    {33, "CORP", ""},
    {34, "_CREAT", ""},
    {35, "CREM", ""},
    {36, "CTRY", ""},
    {37, "DATE", ""},
    {38, "DEAT", "DEATH"},
    {39, "DEST", "DESTINATION"},
    {40, "DIV", "DIVORCE"},
    {41, "DIVF", ""},
    {42, "DOC", ""},
    {43, "DSCR", ""},
    {44, "EDUC", "EDUCATION"},
    {45, "ENGA", "ENGAGEMENT"},
    {46, "EMIG", ""},
    {47, "EVEN", ""},
    {48, "FAMC", "FAMILY_CHILD"},
    {49, "FAMS", "FAMILY_SPOUSE"},
    {50, "FAM", "FAMILY"},
    {51, "FCOM", "FIRST_COMMUNION"},
    {52, "FILE", ""},
    {53, "FORM", ""},
    {54, "_FREL", ""},
    {55, "GEDC", ""},
    {56, "GRAD", ""},
    {57, "HEAD", "HEADER"},
    {58, "HUSB", "HUSBAND"},
    {59, "IDNO", ""},
    {60, "INDI", "INDIVIDUAL"},
    {61, "IMMI", ""},
    {62, "LABL", ""},
    {63, "LANG", "LANGUAGE"},
    {64, "MARB", ""},
    {65, "MARC", ""},
    {66, "MARL", ""},
    {67, "MARR", "MARRIAGE"},
    {68, "MARS", ""},
    {69, "_MODIF", ""},
    {70, "_MREL", ""},
    {71, "_MSTAT", ""},
    {72, "NAME", ""},
    {73, "NATU", ""},
    {74, "NCHI", ""},
    {75, "NMR", ""},
    {76, "NOTE", ""},
    {77, "OBJE", ""},
    {78, "OCCU", "OCCUPATION"},
    {79, "ORDI", ""},
    {80, "PAGE", ""},
    {81, "PEDI", ""},
    {82, "PHON", ""},
    {83, "PHOTO", ""},
    {84, "PLAC", "PLACE"},
    {85, "POST", ""},
    {86, "PROP", ""},
    {87, "PUBL", ""},
    {88, "QUAY", ""},
    {89, "REFN", ""},
    {90, "RELI", "RELIGION"},
    {91, "RETI", ""},
    {92, "RESI", "RESIDENCE"},
    {93, "RFN", ""},
    {94, "SCHEMA", ""},
    {95, "SEX", ""},
    {96, "SOUR", "SOURCE"},
    {97, "SSN", ""},
    {98, "STAE", ""},
    {99, "SUBM", ""},
    {100, "SUBN", ""},
    {101, "TEMP", ""},
    {102, "TEXT", ""},
    {103, "TIME", ""},
    {104, "TITL", "TITLE"},
    {105, "_TITRE", ""},
    {106, "TRLR", "TRAILER"},
    {107, "TYPE", ""},
    {108, "VERS", ""},
    {109, "WIFE", ""},
    {110, "WILL", ""},
};

// The way back is tested for the short form only, since two spellings share one code: "BIRT" and
// "BIRTH" both give 16, and 16 gives "BIRT".
TEST(TagTable, EveryShortAndLongFormHasItsCode) {
    int longForms = 0;
    for (const TagRow& row : Vocabulary) {
        EXPECT_EQ(TagCode(row.Short), row.Code) << row.Short;
        EXPECT_EQ(ShortTag(static_cast<TTagCode>(row.Code)), row.Short);
        // Tests the first character, which is the terminator for an empty string. Without this
        // check TagCode("") would be compared with the row's code, although it has to give code 0.
        if (*row.Long) {
            ++longForms;
            EXPECT_EQ(TagCode(row.Long), row.Code) << row.Long;
        }
    }
    EXPECT_EQ(std::size(Vocabulary), 110u); // plus the placeholder at code 0
    // Guards the vocabulary itself: a long form blanked by mistake would otherwise just be skipped
    // by the loop.
    EXPECT_EQ(longForms, 31);
}

// A match must be exact: case counts, blanks are not trimmed, and neither a beginning ("BIR") nor
// a longer word ("BIRTHDAY") is enough. "CREAT" fails because the tag is "_CREAT". Callers have to
// separate the tag from its value first, as "NOTE some text" is unknown too.
TEST(TagTable, AnythingElseIsCodeZero) {
    for (const char* text : {"", "birt", "Birt", "BIRTHDAY", "BIR", "NOTE some text", "NOTE ", " NOTE",
                             "_UID", "never-hit-this-code", "CREAT", "X"})
        EXPECT_EQ(TagCode(text), Tag::Unknown) << text;
}

TEST(TagTable, EventTagsAreTheEventKindsTagsWithOrdiAndTheThreeTheWriterWrites) {
    std::set<std::string> events;
    // Goes through the whole code range including 0. ORDN, PROB and NATI are not in the vocabulary
    // above, so they must come from codes beyond 110, which only the bound Tag::Count reaches.
    // Being a set, the result would not show two codes sharing one short tag.
    for (int code = 0; code < Tag::Count; ++code)
        if (IsEventTagCode(static_cast<TTagCode>(code)))
            events.emplace(ShortTag(static_cast<TTagCode>(code)));
    const std::set<std::string> expected = {
        "ADOP", "ANUL", "BAPM", "BARM", "BASM", "BIRT", "BLES", "BURI", "CAST", "CENS", "CHR",  "CHRA",
        "CONF", "CREM", "DEAT", "DIV",  "DIVF", "DSCR", "EDUC", "ENGA", "EMIG", "EVEN", "FCOM", "GRAD",
        "IDNO", "IMMI", "MARB", "MARC", "MARL", "MARR", "MARS", "NATU", "NCHI", "NMR",  "OCCU", "ORDI",
        "PROP", "RELI", "RETI", "RESI", "SSN",  "TITL", "WILL", "ORDN", "PROB", "NATI"};
    EXPECT_EQ(events, expected);
    // The long form resolves to the same code as "BIRT", so it is an event as well.
    EXPECT_TRUE(IsEventTagCode(TagCode("BIRTH")));
    EXPECT_FALSE(IsEventTagCode(TagCode("NAME")));
}

} // namespace
