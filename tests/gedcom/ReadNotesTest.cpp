/*
 * Checks how NOTE and OBJE lines become notes and multimedia objects of the open tree. A test
 * hands GEDCOM lines to LoadLines, which fills FamTree and ImportReport, and then compares lists,
 * texts, reference counts and report lines. Inline entries get generated identifiers such as
 * INLINENOTE1, while records keep the one from the file. The expectations address entries by
 * index, so the order of the lines given matters.
 */
#include "ReaderTestSupport.h"

namespace {

class ReadNotes : public ReaderTest {
protected:
    const TStringList& PersonNote(int i) { return Person(0)->Notes.GetItem(i)->Text; }
};

TEST_F(ReadNotes, InlineNotesJoinTheirContinuationLines) {
    // The second note shows both continuations: CONC extends the current line, CONT starts a new
    // one, and a CONC one level deeper, below the CONT, still extends it to "ghijkl". The empty
    // value of the first NOTE line leaves no blank line before "First".
    LoadLines({"0 @I1@ INDI", "1 NOTE", "2 CONT First", "2 CONT Second", "1 NOTE Abc", "2 CONC def",
               "2 CONT ghi", "3 CONC jkl", "1 NOTE", "2 CONC first", "0 TRLR"});
    ASSERT_EQ(Person(0)->Notes.Count(), 3);
    EXPECT_EQ(Person(0)->Notes.GetItem(0)->XRef, "INLINENOTE1");
    EXPECT_EQ(PersonNote(0), (TStringList{"First", "Second"}));
    EXPECT_EQ(PersonNote(1), (TStringList{"Abcdef", "ghijkl"}));
    EXPECT_EQ(PersonNote(2), (TStringList{"first"}));
    EXPECT_EQ(Person(0)->Notes.GetItem(2)->XRef, "INLINENOTE3");
    EXPECT_EQ(Person(0)->Notes.GetItem(0)->RefCount, 1);
}

TEST_F(ReadNotes, BlankLinesAtTheEndsGoAndANoteWithoutTextIsNoNote) {
    // One blank separates tag and value, so "2 CONT  b " yields " b " with a blank on either side.
    LoadLines({"0 @I1@ INDI", "1 NOTE", "2 CONT  ", "2 CONT a", "2 CONT", "2 CONT  b ", "2 CONT", "1 NOTE",
               "1 NOTE", "2 CONT", "2 CONT   ", "0 TRLR"});
    ASSERT_EQ(FamTree->NOTEs.Count(), 1);
    EXPECT_EQ(PersonNote(0), (TStringList{"a", "", " b "}));
    EXPECT_EQ(Person(0)->Notes.Count(), 1); // the links to the empty notes are dropped
}

TEST_F(ReadNotes, NoteRecordsAndPointersToThem) {
    LoadLines({"0 @I1@ INDI", "1 NOTE @N7@", "1 NOTE  @N1@ ", "0 @I2@ INDI", "1 NOTE @N1@", "0 @N1@ NOTE",
               "1 CONT Line", "0 @N7@ NOTE Some text", "1 CONC  more", "1 CONT next", "0 @N8@ NOTE",
               "0 TRLR"});
    ASSERT_EQ(FamTree->NOTEs.Count(), 2); // '@N8@' has no text
    // Records are listed in file order, so @N1@ comes before @N7@ although the first person points
    // to @N7@ first.
    TNote* n1 = FamTree->NOTEs.GetItem(0);
    TNote* n7 = FamTree->NOTEs.GetItem(1);
    EXPECT_EQ(n1->XRef, "@N1@");
    EXPECT_EQ(n1->Text, TStringList{"Line"});
    EXPECT_EQ(n7->Text, (TStringList{"Some text more", "next"})); // text on the record's first line
    EXPECT_EQ(Person(0)->Notes.GetItem(0), n7);
    EXPECT_EQ(Person(0)->Notes.GetItem(1), n1);
    EXPECT_EQ(n1->RefCount, 2);
    EXPECT_EQ(ImportReport.Count(), 0);
}

TEST_F(ReadNotes, LinesOtherThanContinuationsAreWarnings) {
    LoadLines({"0 @I1@ INDI", "1 NOTE @N1@", "2 CONT lost", "1 NOTE x", "2 SOUR @S1@", "3 PAGE 1", "0 TRLR"});
    auto report = ReportTexts();
    EXPECT_EQ(report[0], "NOTE-Tag unknown: CONT lost");
    EXPECT_EQ(report[1], "NOTE-Tag unknown: SOUR @S1@");
    EXPECT_EQ(report[2], "Ignoring Block  SOUR @S1@");
    EXPECT_EQ(ImportReport.MaxSeverity(), Severity::Warning);
    // The pointer to the absent @N1@ leaves no link, which puts the note "x" at index 0.
    EXPECT_EQ(PersonNote(0), TStringList{"x"});
}

TEST_F(ReadNotes, ObjectRecordsInlineObjectsAndPointers) {
    LoadLines({"0 @I1@ INDI", "1 OBJE @O1@", "1 OBJE", "2 FILE a.bmp", "2 FORM bmp", "2 TITL Bild", "2 CHAN",
               "3 DATE 1 JAN 2001", "1 OBJE @O1@", "2 FILE lost.jpg", "0 @O1@ OBJE", "1 FILE b.jpg",
               "1 FORM jpeg", "1 NOTE n", "0 TRLR"});
    const TMultimedias& media = FamTree->Multimedias;
    ASSERT_EQ(media.Count(), 2);
    EXPECT_EQ(media.GetItem(0)->XRef, "INLINEOBJECT1");
    EXPECT_EQ(media.GetItem(0)->FileName, "a.bmp");
    EXPECT_EQ(media.GetItem(0)->Form, "bmp");
    EXPECT_EQ(media.GetItem(0)->Title, "Bild");
    EXPECT_EQ(media.GetItem(0)->Modification.Year, 2001);
    EXPECT_EQ(media.GetItem(1)->XRef, "@O1@");
    EXPECT_EQ(media.GetItem(1)->RefCount, 2);
    // Both pointers to @O1@ are links of their own beside the inline object, and both count in its
    // RefCount.
    EXPECT_EQ(Person(0)->Multimedias.Count(), 3);
    auto report = ReportTexts();
    EXPECT_EQ(report[0], "OBJE-Tag unknown: FILE lost.jpg");
    EXPECT_EQ(report[1], "OBJE-Tag unknown: NOTE n");
    EXPECT_EQ(ImportReport.MaxSeverity(), Severity::Error);
    EXPECT_EQ(FamTree->Multimedias.GetXRefID("@O1@"), nullptr); // no index outlives the load
}

} // namespace
