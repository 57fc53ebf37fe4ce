/*
 * Loads files and checks what is taken from the header and from submitter records, and how unknown
 * lines there are graded. The header may name a submitter whose record comes later, so the file's
 * submitter is settled only after reading. The last test loads a stored file and compares its
 * whole report and the main parts of its tree. Where a test loads twice, the second load shows
 * what carries over and what starts afresh.
 */
#include "ReaderTestSupport.h"

namespace {

class ReadHeader : public ReaderTest {};

TEST_F(ReadHeader, SourceSystemIsTheSourceAndItsVersion) {
    // Source and version are joined with a hyphen. The VERS line below GEDC has the same tag and
    // level as the one below SOUR, so the parent has to decide, or "5.5" would replace "2.1".
    LoadLines({"0 HEAD", "1 SOUR XY", "2 VERS 2.1", "2 NAME XY Genealogy", "1 GEDC", "2 VERS 5.5",
               "1 CHAR ANSI", "0 TRLR"});
    EXPECT_EQ(ImportReport.SourceSystem(), "XY-2.1");
    EXPECT_EQ(ImportReport.Count(), 0); // "CHAR", "GEDC", "NAME" and a version elsewhere are taken silently

    // The source system is thus an exception: the lines of the report start afresh with each load,
    // but this value stays.
    LoadLines({"0 HEAD", "1 CHAR ANSI", "0 TRLR"});
    EXPECT_EQ(ImportReport.SourceSystem(), "XY-2.1"); // a header without a source keeps the last one
}

TEST_F(ReadHeader, UnknownLinesAreWarningsOrForOwnTagsInformation) {
    // The underscore at the start makes the difference: _PRODUCT is mere information, DEST a
    // warning. ADDR gets no message of its own, since it is dropped together with CORP.
    LoadLines({"0 HEAD", "1 _PRODUCT x", "1 DEST TIRU", "1 SOUR A", "2 CORP Velk", "3 ADDR Weg 1", "0 TRLR"});
    auto report = ReportTexts();
    EXPECT_EQ(report[0], "unbekannter Eintrag im Dateikopf (HEAD) : _PRODUCT x");
    EXPECT_EQ(ImportReport.Line(0).Severity, Severity::Information);
    EXPECT_EQ(report[1], "unbekannter Eintrag im Dateikopf (HEAD) : DEST TIRU");
    EXPECT_EQ(ImportReport.Line(1).Severity, Severity::Warning);
    EXPECT_EQ(report[2], "unbekannter Eintrag im Dateikopf (HEAD) : CORP Velk");
    EXPECT_EQ(report[3], "Ignoring Block  CORP Velk");
    EXPECT_EQ(ImportReport.MaxSeverity(), Severity::Warning);
}

TEST_F(ReadHeader, TheHeadersSubmitterBecomesTheFilesSubmitter) {
    // The header names the second submitter, so that simply taking the first one would fail the
    // test.
    LoadLines(
        {"0 HEAD", "1 SUBM @U2@", "0 @U1@ SUBM", "1 NAME Erste", "0 @U2@ SUBM", "1 NAME Zweite", "0 TRLR"});
    ASSERT_EQ(FamTree->SUBMitters.Count(), 2);
    EXPECT_EQ(FamTree->SubmitterID, "@U2@");
    ASSERT_NE(FamTree->FileSubmitter, nullptr);
    EXPECT_EQ(FamTree->FileSubmitter->Name, "Zweite");

    // A header that names a submitter without a record leaves the file without one; the first
    // record does not step in, as it does when the header names nobody.
    LoadLines({"0 HEAD", "1 SUBM @U9@", "0 @U1@ SUBM", "0 TRLR"});
    EXPECT_EQ(FamTree->FileSubmitter, nullptr);
}

TEST_F(ReadHeader, WithoutTheHeadersSubmitterTheFirstSubmitterRecordIsTheFiles) {
    LoadLines(
        {"0 HEAD", "0 @U1@ SUBM", "1 NAME Erste", "1 PHON 0431 1", "0 @U2@ SUBM", "1 NAME Zweite", "0 TRLR"});
    ASSERT_NE(FamTree->FileSubmitter, nullptr);
    EXPECT_EQ(FamTree->FileSubmitter->Name, "Erste");
    LoadLines({"0 HEAD", "0 TRLR"});
    EXPECT_EQ(FamTree->FileSubmitter, nullptr);
}

TEST_F(ReadHeader, SubmitterAddressPhoneAndComments) {
    // CONT and CITY each become a line of the address, while the PHON line below ADDR joins the
    // other phone number. LANG and FAX are passed over without a message, but NOTE and EMAIL are
    // unknown here.
    LoadLines({"0 @SUBM@ SUBM", "1 NAME Anna Berg", "1 ADDR Hauptstr. 1", "2 CONT Hinterhaus", "2 CITY Kiel",
               "2 PHON 0431 1", "1 PHON 0431 2", "1 LANG German", "1 FAX 0431 3", "1 COMM Kommentar",
               "1 CHAN", "2 DATE 1 MAY 2004", "1 NOTE x", "1 EMAIL a@b", "2 TYPE work", "0 TRLR"});
    TSubmitter* s = FamTree->SUBMitters.GetItem(0);
    EXPECT_EQ(s->XRef, "@SUBM@");
    EXPECT_EQ(s->Name, "Anna Berg");
    EXPECT_EQ(s->Address, (TStringList{"Hauptstr. 1", "Hinterhaus", "Kiel"}));
    EXPECT_EQ(s->Phone, (TStringList{"0431 1", "0431 2"}));
    ASSERT_EQ(s->Notes.Count(), 1); // so that a save writes it with its submitter again
    EXPECT_EQ(s->Notes.GetItem(0)->Text, TStringList{"Kommentar"});
    // The submitter is the only one that refers to this note.
    EXPECT_EQ(s->Notes.GetItem(0)->RefCount, 1);
    EXPECT_EQ(s->Modification.Year, 2004);
    auto report = ReportTexts();
    // Two unknown lines, one ignored block for the TYPE line below EMAIL, and the five lines of
    // the summary.
    ASSERT_EQ(report.size(), 8u); // with the summary of the skipped line
    EXPECT_EQ(report[0], "unbekannter Eintrag im Verfasser (SUBM):  NOTE x");
    EXPECT_EQ(report[1], "unbekannter Eintrag im Verfasser (SUBM):  EMAIL a@b");
    EXPECT_EQ(report[2], "Ignoring Block  EMAIL a@b");
    EXPECT_EQ(ImportReport.MaxSeverity(), Severity::Warning);
}

TEST_F(ReadHeader, AFileOfThisProgramReadsBackWithWarningsOnlyAndItsSummary) {
    ASSERT_TRUE(ReadGedcomFile(Fixture("tiru-written.ged").string()));
    EXPECT_EQ(ImportReport.SourceSystem(), "TIRU-1.00");
    EXPECT_EQ(ImportReport.MaxSeverity(), Severity::Warning);
    auto report = ReportTexts();
    // Compared as a whole and in order, so a change to the stored file also changes the counts
    // here. Only CORP leads to an ignored block; the other header lines have nothing below them
    // that is skipped.
    EXPECT_EQ(report, (std::vector<std::string>{
                          "unbekannter Eintrag im Dateikopf (HEAD) : CORP Velk",
                          "Ignoring Block  CORP Velk",
                          "unbekannter Eintrag im Dateikopf (HEAD) : DEST TIRU",
                          "unbekannter Eintrag im Dateikopf (HEAD) : DATE 15 DEC 2026",
                          "unbekannter Eintrag im Dateikopf (HEAD) : FILE /home/anna/berg.ged",
                          "unbekannter Eintrag im Dateikopf (HEAD) : FORM LINAGE-LINKED",
                          "------------------  ",
                          "total # lines56  ",
                          "skipped#lines3  ",
                          "updating pointers  ",
                          "done.  ",
                      }));
    // The counts must hold before Person(2) and Family(0) are used.
    ASSERT_EQ(FamTree->INDIviduals.Count(), 3);
    ASSERT_EQ(FamTree->FAMilies.Count(), 1);
    EXPECT_EQ(FamTree->NOTEs.Count(), 1);
    EXPECT_EQ(FamTree->Multimedias.Count(), 1);
    EXPECT_EQ(FamTree->FileSubmitter->Name, "Anna Berg");
    TIndividual* child = Person(2);
    EXPECT_EQ(child->GivenNames, "Johann _Friedrich_");
    EXPECT_EQ(child->GetFather(), Person(0));
    // The empty line in the middle of the note has to survive, since a note is kept line by line.
    EXPECT_EQ(child->Notes.GetItem(0)->Text, (TStringList{"Erste Zeile", "", "Dritte Zeile"}));
    EXPECT_EQ(Family(0)->Children.GetMRel(0), Relation::Adoptive);
    EXPECT_EQ(Family(0)->MarriageStatus, MarriageStatus::Married);
    EXPECT_EQ(Person(0)->Events.GetItem(1)->EventKind, 20); // ordination survives the round
    EXPECT_FALSE(FamTree->Modified);
}

} // namespace
