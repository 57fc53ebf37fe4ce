/*
 * Loads small files and checks families: their links to persons, the relation of each child, the
 * marriage status, and what is reported or attached. The links are checked from the family and,
 * for the child, also through its parents. Relation and status are tested with tables of values,
 * where case i has to end up as child or family i of the tree.
 */
#include "ReaderTestSupport.h"

namespace {

class ReadFamilies : public ReaderTest {};

TEST_F(ReadFamilies, SpousesAndChildrenAreLinkedBothWays) {
    // The persons come before the family that they name and the family names them back, so both
    // directions have to meet after reading.
    LoadLines({"0 @I1@ INDI", "1 FAMS @F1@", "0 @I2@ INDI", "1 FAMS @F1@", "0 @I3@ INDI", "1 FAMC @F1@",
               "0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@", "1 CHIL @I9@", "0 TRLR"});
    TFamily* f = Family(0);
    EXPECT_EQ(f->Husband, Person(0));
    EXPECT_EQ(f->Wife, Person(1));
    ASSERT_EQ(f->Children.count(), 1); // '@I9@' names nobody
    EXPECT_EQ(f->Children.GetIndi(0), Person(2));
    // The file gives no relation for this child, and Natural is what it gets then.
    EXPECT_EQ(f->Children.GetFRel(0), Relation::Natural);
    EXPECT_EQ(Person(2)->GetFather(), Person(0));
    EXPECT_EQ(Person(2)->GetMother(), Person(1));
    EXPECT_EQ(ImportReport.Count(), 0);
}

TEST_F(ReadFamilies, RelationsOfTheChildReadLast) {
    // A single digit from 1 to 3 is taken as the code itself, and a word has to match exactly,
    // including its capital: "Adoptiert" gives 2 but "adoptiert" 0. Anything else also gives 0,
    // even "12", which starts with a valid digit.
    struct {
        const char* Value;
        TRelationCode Rel;
    } cases[] = {
        {"1", 1},         {"2", 2},         {"3", 3},       {"Leiblich", 1},         {"Natural", 1},
        {"Adoptiert", 2}, {"Stiefkind", 4}, {"Unknown", 0}, {"Familienmitglied", 0}, {"adoptiert", 0},
        {"", 0},          {"x", 0},         {"12", 0}};
    std::vector<std::string> lines = {"0 @F1@ FAM", "1 _FREL 2"}; // before any child: no effect
    // Each child needs a person record, because a child whose identifier names nobody is left out
    // and would shift the indexes behind it.
    for (const auto& c : cases) {
        lines.push_back("0 @I" + std::string(c.Value) + "@ INDI");
    }
    lines.push_back("0 @F2@ FAM");
    for (const auto& c : cases) {
        lines.push_back("1 CHIL @I" + std::string(c.Value) + "@");
        lines.push_back(std::string("2 _FREL ") + c.Value);
        // The same word for each child, so a mix-up between the relation to the father and that to
        // the mother would show.
        lines.push_back("2 _MREL Stiefkind");
    }
    lines.push_back("0 TRLR");
    LoadLines(lines);
    const TChildren& children = Family(1)->Children;
    ASSERT_EQ(children.count(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < children.count(); ++i) {
        EXPECT_EQ(children.GetFRel(i), cases[i].Rel) << cases[i].Value;
        EXPECT_EQ(children.GetMRel(i), Relation::Step);
    }
    EXPECT_EQ(ImportReport.Count(), 0);
}

TEST_F(ReadFamilies, MarriageStatusFromItsOwnTag) {
    // With a word, the word decides and not the number in brackets: "Verheiratet (2)" gives 1 and
    // "Befreundet (3)" gives 2. A digit counts only when it stands alone, so "22" gives 0.
    struct {
        const char* Value;
        TMarriageStatus Status;
    } cases[] = {{"Verheiratet (2)", 1},
                 {"2", 2},
                 {"1", 1},
                 {"x", 0},
                 {"Befreundet (3)", 2},
                 {"In eheähnlicher Gemeinschaft (1)", 2},
                 {"", 0},
                 {"22", 0}};
    // One of the values contains an umlaut, so the header has to name the encoding.
    std::vector<std::string> lines = {"0 HEAD", "1 CHAR UTF-8"};
    for (const auto& c : cases) {
        // The identifier is the same for each family on purpose or not at no cost: repeated
        // records are kept in file order, which is what the index below relies on.
        lines.push_back("0 @F@ FAM");
        lines.push_back(std::string("1 _MSTAT ") + c.Value);
    }
    lines.push_back("0 TRLR");
    LoadLines(lines);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Family(static_cast<int>(i))->MarriageStatus, cases[i].Status) << cases[i].Value;
}

TEST_F(ReadFamilies, UnknownLinesAreReportedWithTheirTagPath) {
    // The message shows the path below the record, as in "CHIL.FOO". FOO gets a second line
    // because it has a line below it. _CREAT is known for persons but not for families.
    LoadLines({"0 @F1@ FAM", "1 CHIL @I3@", "2 FOO x", "3 BAR y", "1 _CREAT 1 JAN 2000", "1 ORDN", "1 _UID u",
               "0 TRLR"});
    auto report = ReportTexts();
    ASSERT_GE(report.size(), 4u);
    EXPECT_EQ(report[0], "FAM Tag unknown: CHIL.FOO x");
    EXPECT_EQ(report[1], "Ignoring Block  FOO x");
    EXPECT_EQ(report[2], "FAM Tag unknown: _CREAT 1 JAN 2000");
    EXPECT_EQ(report[3], "FAM Tag unknown: _UID u");
    EXPECT_EQ(Family(0)->events.GetItem(0)->EventKind, 20); // "ORDN" is an event here too
}

TEST_F(ReadFamilies, NotesObjectsAndChangeDate) {
    LoadLines({"0 @F1@ FAM", "1 NOTE @N1@", "1 NOTE Hochzeit im Mai", "1 OBJE @O1@", "1 SOUR @S1@", "1 CHAN",
               "2 DATE 3 MAR 2003", "0 @N1@ NOTE Text", "0 @O1@ OBJE", "0 TRLR"});
    TFamily* f = Family(0);
    ASSERT_EQ(f->notes.Count(), 2);
    // A note written directly into the family has no identifier in the file and gets a numbered
    // one. The note linked by "@N1@" keeps its own and does not use up a number.
    EXPECT_EQ(f->notes.GetItem(1)->XRef, "INLINENOTE1");
    EXPECT_EQ(f->multimedias.Count(), 1);
    EXPECT_EQ(f->Modification.Year, 2003);
    EXPECT_EQ(ImportReport.Count(), 0);
}

} // namespace
