/*
 * Runs whole loads, from text or bytes to the linked tree, and checks what they leave in FamTree
 * and ImportReport. LoadLines, ReadGedcomBytes and ReadGedcomFile each start a load, after which
 * Person, Family and ReportTexts look into its result. A further load replaces both tree and
 * report, so results have to be checked before the next one. The cases concentrate on input that
 * is damaged, repeated or unknown, and on the order of progress calls.
 */
#include "ReaderTestSupport.h"

#include "gedcom/Progress.h"

namespace {

class LoadDriver : public ReaderTest {};

// The path in the message starts with the tag of the record. There is none yet, so it begins with
// a dot: ".CHAR" for the first line and ".CHAR.FOO" for the one below it.
TEST_F(LoadDriver, ALineAboveTheFirstRecordIsAnIndentationFault) {
    LoadLines({"1 CHAR ANSI", "2 FOO x", "0 HEAD", "0 TRLR"});
    EXPECT_EQ(ReportTexts(),
              (std::vector<std::string>{"indentation Fault .CHAR ANSI", "indentation Fault .CHAR.FOO x"}));
    EXPECT_EQ(ImportReport.Line(0).Severity, Severity::Error);
}

TEST_F(LoadDriver, SourcesAndSubmissionsAreSkippedAndSummarised) {
    // TITL and CONT are the two skipped lines; SUBN has nothing below it and goes without a
    // message. The total is one more than the six lines given. The closing lines from the dashes
    // to "done." appear because lines were skipped.
    LoadLines({"0 HEAD", "0 @S1@ SOUR", "1 TITL Kirchenbuch", "2 CONT Kiel", "0 @X1@ SUBN", "0 TRLR"});
    EXPECT_EQ(ReportTexts(), (std::vector<std::string>{"Ignoring Block  SOUR @S1@", "------------------  ",
                                                       "total # lines7  ", "skipped#lines2  ",
                                                       "updating pointers  ", "done.  "}));
    EXPECT_EQ(FamTree->SOURces.Count(), 0);
}

// A value continued in "CONC" or "CONT" lines is read whole: its lines are
// not skipped, and the load reports nothing.
TEST_F(LoadDriver, ContinuedValuesThatAreReadAreNoSkippedLines) {
    // CONC joins without adding a blank, so a blank between words has to stand in the value:
    // "Fieber und" and " Husten", or "1 MAY" and " 2004". Other cases cut a word or an age in two,
    // such as "8" and "0y" for 80y. Each inner list is one file without its first and last line.
    const std::vector<std::vector<std::string>> Files = {
        {"0 @I1@ INDI", "1 DEAT", "2 CAUS Fieber und", "3 CONC  Husten"},
        {"0 @I1@ INDI", "1 EVEN", "2 TYPE Fei", "3 CONC er", "2 DATE 3 MAR", "3 CONC  1870", "2 AGE 8",
         "3 CONC 0y", "2 AGNC Stan", "3 CONT desamt"},
        {"0 @I1@ INDI", "1 SEX F", "2 CONC "},
        {"0 @I1@ INDI", "1 _CREAT 1 MAY", "2 CONC  2004", "1 PHOTO a.jpg", "2 CONC x", "1 _TITRE Bi",
         "2 CONC ld"},
        {"0 @F1@ FAM", "1 HUSB @I1@", "1 CHIL @I2@", "2 _FREL Ado", "3 CONC pted", "1 _MSTAT un",
         "2 CONC known", "1 MARR", "2 HUSB", "3 AGE 3", "4 CONC 0y", "0 @I1@ INDI", "0 @I2@ INDI"},
        {"0 @O1@ OBJE", "1 FILE a.jpg", "2 FORM jp", "3 CONC eg", "1 TITL Bi", "2 CONC ld"},
        {"0 @U1@ SUBM", "1 NAME Test", "2 CONC er", "1 PHON 04", "2 CONC 31", "1 ADDR Hauptstr. 1",
         "2 CITY Ki", "3 CONC el"},
    };
    // Takes a copy, since the list is constant and each file still gets its HEAD and TRLR. Without
    // "0 TRLR" the load would report a file cut short.
    for (std::vector<std::string> File : Files) {
        File.insert(File.begin(), "0 HEAD");
        File.push_back("0 TRLR");
        LoadLines(File);
        // After the insertion, File[1] is the record line and File[2] the first line below it,
        // which together tell the cases apart when one fails.
        EXPECT_EQ(ReportTexts(), std::vector<std::string>()) << File[1] << " " << File[2];
    }
}

TEST_F(LoadDriver, UnknownRecordsAreErrorsWithoutSummaryWhenNothingDeeperWasSkipped) {
    // The message shows the tag before the identifier. "INDI junk" is as a whole no known tag, and
    // "@I2" lacks its second "@" and so becomes the tag itself; neither line makes a person.
    LoadLines({"0 HEAD", "0 @X1@ FOO bar", "0 @I1@ INDI junk", "0 @I2 INDI", "0 TRLR"});
    EXPECT_EQ(ReportTexts(),
              (std::vector<std::string>{"unknown 0-Record: FOO bar @X1@", "unknown 0-Record: INDI junk @I1@",
                                        "unknown 0-Record: @I2 INDI"}));
    EXPECT_EQ(ImportReport.MaxSeverity(), Severity::Error);
    EXPECT_EQ(FamTree->INDIviduals.Count(), 0);
}

// What a file that is not whole, or more than whole, loads as: never as a
// file without a word.
struct TFileCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits.
    const char* Name;
    // The file with its line ends written out, because several cases differ only in whether and
    // how the last line ends.
    const char* Bytes;
    int Persons;
    // The complete report in its order; an empty list means that the load has nothing to say.
    std::vector<std::string> Report;
    // The highest severity in the report, which is Information when the report is empty.
    TReportSeverity Severity;
};

// Has to stand above the table: both are set up at run time in the order of their definition, and
// the table copies this text. The two blanks at its end are part of the message.
const std::string CutShort = "the file ends without its last line \"0 TRLR\": it may be cut short  ";

// Lines after "0 TRLR" are counted but not loaded, and those at level 0 count as records: "0 @I1@
// INDI" and "1 FOO" give 2 lines and 1 record. Blank lines there do not count. The last case ends
// without a line end and gets no message for it, since its last line is "0 TRLR".
const TFileCase FileCaseTable[] = {
    {"CutInTheMiddleOfALine",
     "0 HEAD\n0 @I1@ INDI\n1 NAME Anna /Be",
     1,
     {CutShort, "its last line has no line end:  1 NAME Anna /Be"},
     Severity::Error},
    // The line end after the last line reads as one more, empty, line.
    {"CutAtALineEnd",
     "0 HEAD\n0 @I1@ INDI\n1 NAME Anna /Berg/\n",
     1,
     {"unknown 0-Record:  ", CutShort},
     Severity::Error},
    {"ARecordOnTheLastLineWithoutLineEnd",
     "0 HEAD\n0 @I1@ INDI",
     1,
     {CutShort, "its last line has no line end:  0 @I1@ INDI"},
     Severity::Error},
    {"RecordsAfterTheEnd",
     "0 HEAD\n0 TRLR\n0 @I1@ INDI\n1 FOO\n",
     0,
     {"lines after the file's last line \"0 TRLR\" were not read:  2 lines, 1 of them a record"},
     Severity::Error},
    {"TheFileTwice",
     "0 HEAD\n0 @I1@ INDI\n0 TRLR\n0 HEAD\n0 @I1@ INDI\n0 TRLR\n",
     1,
     {"lines after the file's last line \"0 TRLR\" were not read:  3 lines, 3 of them records"},
     Severity::Error},
    {"OnlyBlankLinesAfterTheEnd", "0 HEAD\n0 @I1@ INDI\n0 TRLR\n\n  \r\n", 1, {}, Severity::Information},
    {"AnIdentifierUsedTwice",
     "0 @I1@ INDI\n0 @I1@ INDI\n0 TRLR",
     2,
     {"identifier used twice, the later record renamed to @I1_2@: INDI @I1@"},
     Severity::Warning},
};

// Adds only the parameter to the fixture. TestWithParam would bring in a second ::testing::Test
// base beside the one that LoadDriver already has.
class FileCases : public LoadDriver, public ::testing::WithParamInterface<TFileCase> {};

TEST_P(FileCases, AreReportedWithASeverityThatOffersTheReport) {
    ReadGedcomBytes(GetParam().Bytes);
    EXPECT_EQ(FamTree->INDIviduals.Count(), GetParam().Persons);
    EXPECT_EQ(ReportTexts(), GetParam().Report);
    EXPECT_EQ(ImportReport.MaxSeverity(), GetParam().Severity);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileCases, ::testing::ValuesIn(FileCaseTable),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(LoadDriver, ALoadLeavesAnUnmodifiedTreeWithoutPersonAndFamilyIndexes) {
    LoadLines({"0 @I1@ INDI", "1 FAMS @F1@", "0 @F1@ FAM", "1 HUSB @I1@", "0 @N1@ NOTE x", "0 TRLR"});
    EXPECT_FALSE(FamTree->Modified);
    // The records are in the tree, as Person(0) and Family(0) below show, but can no longer be
    // found by identifier. Code that runs after a load has to follow the resolved pointers.
    EXPECT_EQ(FamTree->INDIviduals.GetXRefID("@I1@"), nullptr);
    EXPECT_EQ(FamTree->FAMilies.GetXRefID("@F1@"), nullptr);
    EXPECT_EQ(FamTree->NOTEs.GetXRefID("@N1@"), nullptr);
    EXPECT_TRUE(Person(0)->IDFams.empty());
    EXPECT_EQ(Family(0)->IDHusband, "@I1@"); // the texts of single links stay
}

TEST_F(LoadDriver, ASecondLoadReplacesTreeAndReport) {
    // FOO is there to put an error into the first report; without it, the empty second report
    // would prove nothing.
    LoadLines({"0 @I1@ INDI", "1 FOO", "0 TRLR"});
    EXPECT_EQ(ImportReport.MaxSeverity(), Severity::Error);
    // Kept for comparing the address only; the tree behind it is not used after the second load.
    TFamTree* first = FamTree;
    LoadLines({"0 HEAD", "0 TRLR"});
    EXPECT_NE(FamTree, first);
    EXPECT_EQ(FamTree->INDIviduals.Count(), 0);
    EXPECT_EQ(ImportReport.Count(), 0);
    EXPECT_EQ(ImportReport.MaxSeverity(), Severity::Information);
}

// Writes the three kinds of call into one list, so that their order among each other can be
// checked.
class RecordingProgress : public TProgressSink {
public:
    void Show() override { Calls.push_back("show"); }
    void Position(int Percent) override { Calls.push_back(std::to_string(Percent)); }
    void Hide() override { Calls.push_back("hide"); }
    std::vector<std::string> Calls;
};

// Two persons and two families with one identifier each: the later ones are
// renamed with a word, and every link goes to the record that links back.
TEST_F(LoadDriver, AnIdentifierUsedTwiceKeepsBothRecordsAndTwoSidedLinks) {
    // "@I1@" in the first "@F2@" could mean Adam or Bert. Only Bert has "1 FAMS @F2@", so he
    // becomes the husband, while Adam goes to "@F1@" by the same rule. Carl's "1 FAMC @F2@" is
    // matched by the CHIL line of the first "@F2@". No person links back to the second one as a
    // spouse, which is the case checked with its wife.
    LoadLines({"0 @I1@ INDI", "1 NAME Adam /A/", "1 FAMS @F1@", "0 @I1@ INDI", "1 NAME Bert /B/",
               "1 FAMS @F2@", "0 @I3@ INDI", "1 NAME Carl /B/", "1 FAMC @F2@", "0 @F1@ FAM", "1 HUSB @I1@",
               "0 @F2@ FAM", "1 HUSB @I1@", "1 CHIL @I3@", "0 @F2@ FAM", "1 WIFE @I3@", "0 TRLR"});
    ASSERT_EQ(FamTree->INDIviduals.Count(), 3);
    TIndividual* adam = Person(0);
    TIndividual* bert = Person(1);
    EXPECT_EQ(adam->XRef, "@I1@");
    EXPECT_EQ(bert->XRef, "@I1_2@");
    EXPECT_EQ(Family(0)->Husband, adam);
    EXPECT_EQ(Family(1)->Husband, bert);
    EXPECT_EQ(Person(2)->GetFather(), bert);
    EXPECT_EQ(Family(2)->XRef, "@F2_2@");
    EXPECT_EQ(Family(2)->Wife, Person(2)); // a family nothing names keeps its own links
    EXPECT_TRUE(
        Reported("identifier used twice, the later record renamed to @I1_2@: INDI @I1@", Severity::Warning));
    EXPECT_TRUE(
        Reported("identifier used twice, the later record renamed to @F2_2@: FAM @F2@", Severity::Warning));
    // Checks the links from the other side: a person may list a family as spouse only if that
    // family holds the same person as husband or wife.
    for (TIndividual* p : FamTree->INDIviduals)
        for (TFamily* f : p->FAMS)
            EXPECT_TRUE(f->Husband == p || f->Wife == p) << p->GetFullName();
}

class LoadDriverProgress : public LoadDriver {
protected:
    void SetUp() override { ProgressSink = &Progress; }
    // The sink is taken away first, because it points to a member of this fixture that ends with
    // the test, and a later load must not call it.
    void TearDown() override {
        ProgressSink = nullptr;
        LoadDriver::TearDown();
    }
    RecordingProgress Progress;
};

TEST_F(LoadDriverProgress, AFileThatCannotBeOpenedLeavesAnEmptyTreeAndReport) {
    // Fills tree and report first, so that finding them empty afterwards shows that the failed
    // load replaced them. Its progress calls are then cleared to leave only those of the failed
    // one.
    LoadLines({"0 @I1@ INDI", "1 FOO", "0 TRLR"});
    Progress.Calls.clear();
    EXPECT_FALSE(ReadGedcomFile(Fixture("no-such-file.ged").string()));
    ASSERT_NE(FamTree, nullptr);
    EXPECT_EQ(FamTree->INDIviduals.Count(), 0);
    EXPECT_EQ(ImportReport.Count(), 0);
    // Even a load that fails before reading has to hide what it has shown.
    EXPECT_EQ(Progress.Calls, (std::vector<std::string>{"0", "show", "hide"}));
    EXPECT_FALSE(ReadGedcomFile(Fixture("").string())); // a folder
}

TEST_F(LoadDriverProgress, ProgressRunsFromZeroThroughReadingToResolutionAndHides) {
    ASSERT_TRUE(ReadGedcomFile(Fixture("tiru-written.ged").string()));
    const auto& c = Progress.Calls;
    // Seven calls keep the first two and the last five checked below from overlapping, and the
    // index and iterator arithmetic within the list.
    ASSERT_GE(c.size(), 7u);
    EXPECT_EQ(c[0], "0");
    EXPECT_EQ(c[1], "show");
    // 90 is where reading ends; 95 and 100 belong to the work after it. The second 100 is
    // expected, so a sink has to accept the same value twice.
    EXPECT_EQ((std::vector<std::string>(c.end() - 5, c.end())),
              (std::vector<std::string>{"90", "95", "100", "100", "hide"}));
}

} // namespace
