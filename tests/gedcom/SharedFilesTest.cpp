/*
 * Reads sample GEDCOM files through the reader and checks the resulting tree against a table of
 * expected counts. One parameterized test compares persons, families and notes; a second renders
 * the loaded tree again and compares its outline with that of the source bytes. Both run once per
 * table row and take their file path from the row's name. A last test reads one text in two
 * encodings and expects equal names.
 */
#include "ReaderTestSupport.h"
#include "WriterFixture.h"
#include "support/GedcomOutline.h"
#include "support/SharedGedcom.h"

namespace {

// Real files of other programs. Persons and families are their level-0
// records; notes are their note records and inline notes with text.
struct SharedFile {
    // The name may include a subfolder, and the test name is derived from it, so rows must still
    // differ once punctuation has become underscores.
    const char* Name;
    // A zero in Persons also relaxes the saving test: there the reader may then return false.
    int Persons, Families, Notes;
};

const SharedFile SharedFileCounts[] = {
    {"555SAMPLE-utf16be.ged", 3, 2, 0},
    {"555SAMPLE-utf16le.ged", 3, 2, 0},
    {"555SAMPLE.GED", 3, 2, 0},
    {"ANSEL.GED", 35, 1, 0},
    {"CONTCONC.ged", 0, 0, 4},
    {"Harry_Potter.ged", 23, 7, 0},
    {"ROYALS.GED", 3010, 1422, 1},
    {"RelationshipTest.ged", 43, 18, 0},
    {"Rosauer_all.ged", 532, 157, 29},
    {"TGC55C.ged", 15, 7, 83},
    {"TGC55CLF.ged", 15, 7, 83},
    {"a31486.ged", 64, 17, 1},
    {"allged.ged", 8, 4, 51},
    {"ancestry-2025-export.ged", 14, 5, 5},
    {"ansi-cp1252-ftm17.ged", 178, 113, 126},
    {"calendar-dates.ged", 11, 0, 62},
    {"cont-conc.ged", 2, 0, 12},
    {"date-dual-years.ged", 1, 0, 11},
    {"familysearch-2025-export.ged", 14, 5, 5},
    {"gramps-2025-export.ged", 14, 5, 8},
    {"gramps-sample.ged", 42, 15, 7},
    {"indented-lines.ged", 1, 0, 0},
    {"issue102_99levels.ged", 0, 0, 0},
    {"legacy10-2025-export.ged", 1288, 495, 0},
    {"minimal55.ged", 0, 0, 0},
    {"sample551_1.ged", 845, 271, 175},
    {"structural-torture.ged", 1, 0, 4},
    {"superlongline-ansel.ged", 1, 0, 1},
    {"unicode-littleendian-crlf.ged", 35, 1, 0},
    {"utf16be.ged", 0, 0, 0},
    {"utf16le.ged", 0, 0, 0},
    {"utf8_cr_nobom.ged", 10, 4, 0},
    {"utf8_crlf_bom.ged", 10, 4, 0},
    {"utf8_lf_nobom.ged", 10, 4, 0},
    {"vendor-heredis.ged", 22, 1, 0},
    {"malformed/blank-lines.ged", 2, 0, 0},
    {"malformed/circular-reference.ged", 3, 3, 0},
    {"malformed/duplicate-xref.ged", 3, 2, 0},
    {"malformed/invalid-level.ged", 1, 0, 0},
    {"malformed/invalid-xref.ged", 1, 0, 0},
    {"malformed/level-jump-skip.ged", 1, 0, 0},
    {"malformed/level-jump-subordinate.ged", 1, 0, 0},
    {"malformed/level-over-99.ged", 1, 0, 1},
    {"malformed/missing-header.ged", 1, 0, 0},
    {"malformed/missing-xref.ged", 1, 0, 0},
    {"malformed/unterminated-xref.ged", 0, 0, 0},
};

// Takes its set-up from ReaderTest and adds the table row, which the tests fetch with GetParam().
class SharedFiles : public ReaderTest, public ::testing::WithParamInterface<SharedFile> {};

TEST_P(SharedFiles, LoadWithTheCountsTheirRecordsGive) {
    SHARED_GEDCOM_PATH(path, GetParam().Name);
    // Here reading must succeed for every row, even one with no persons such as
    // malformed/unterminated-xref.ged.
    ASSERT_TRUE(ReadGedcomFile(path.string()));
    EXPECT_EQ(FamTree->INDIviduals.Count(), GetParam().Persons);
    EXPECT_EQ(FamTree->FAMilies.Count(), GetParam().Families);
    EXPECT_EQ(FamTree->NOTEs.Count(), GetParam().Notes);
    // Filling the tree must not count as an edit by the user.
    EXPECT_FALSE(FamTree->Modified);
}

// Opened and saved without an edit, a file keeps every line below its header.
TEST_P(SharedFiles, KeepEveryLineWhenSavedAgain) {
    SHARED_GEDCOM_PATH(path, GetParam().Name);
    const std::string bytes = ReadBytes(path);
    ASSERT_TRUE(ReadGedcomBytes(bytes) || GetParam().Persons == 0);
    const std::string saved = Render();
    const outline::TLoss loss = outline::Compare(outline::TFile(bytes), outline::TFile(saved));
    // Both counts go into the test report even when the test passes, so a change in coverage can
    // be seen there.
    RecordProperty("lines", static_cast<int>(loss.Lines));
    RecordProperty("lost", static_cast<int>(loss.Lost));
    std::string examples;
    for (const std::string& e : loss.Examples)
        examples += "\n  " + e;
    EXPECT_EQ(loss.Lost, 0u) << "of " << loss.Lines << " lines; for example:" << examples;
}

// GoogleTest accepts only letters, digits and underscores here, and no duplicates:
// "malformed/blank-lines.ged" becomes "malformed_blank_lines_ged". The cast in the loop is needed
// because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Real, SharedFiles, ::testing::ValuesIn(SharedFileCounts), [](const auto& info) {
    std::string name = info.param.Name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

TEST_F(ReaderTest, SharedFilesInUtf16AndUtf8KeepTheirCharacters) {
    SHARED_GEDCOM_PATH(contConc, "cont-conc.ged");
    SHARED_GEDCOM_PATH(utf16leFile, "555SAMPLE-utf16le.ged");
    SHARED_GEDCOM_PATH(utf8File, "555SAMPLE.GED");
    ASSERT_TRUE(ReadGedcomFile(contConc.string()));
    EXPECT_EQ(Person(1)->GivenNames, "María");
    ASSERT_TRUE(ReadGedcomFile(utf16leFile.string()));
    // The names are kept as strings, not as pointers to persons, so they stay usable whatever the
    // next read does to the records.
    std::vector<std::string> le;
    for (TIndividual* p : FamTree->INDIviduals)
        le.push_back(p->GetFullName());
    ASSERT_TRUE(ReadGedcomFile(utf8File.string()));
    std::vector<std::string> utf8;
    for (TIndividual* p : FamTree->INDIviduals)
        utf8.push_back(p->GetFullName());
    // Comparing vectors checks number and order as well as spelling.
    EXPECT_EQ(le, utf8);
}

} // namespace
