/*
 * Reads GEDCOM text holding lines the model has no field for, saves the tree again and compares
 * the result, so that other programs' data survives a load and a save. KeptLines does this without
 * an edit and expects the same bytes below the header. KeptLinesAfterEdits changes the open tree
 * between Load and Render and expects kept lines to go with the value, link or record they belong
 * to, and the others to stay. The tests share FamTree, which a read fills and Render writes.
 */
#include "ReaderTestSupport.h"
#include "WriterFixture.h"

#include <string_view>

#include "gedcom/GedcomWriter.h"
#include "model/FreeRecords.h"

namespace {

// GEDCOM lines, one per element, as the writer ends them.
std::string Lines(std::initializer_list<std::string_view> L) {
    std::string R;
    for (std::string_view Line : L)
        R.append(Line).append("\r\n");
    return R;
}

// Everything after the header.
std::string Body(const std::string& File) {
    // HEAD opens the file with no line end before it, so the first match is the record after the
    // header. Adding 2 skips the line end: the result starts with "0 ", for instance "0 @SUBM@
    // SUBM". A file with nothing after its header gives an empty string.
    const std::size_t End = File.find("\r\n0 ");
    return End == std::string::npos ? std::string() : File.substr(End + 2);
}

const std::string Header = Lines({"0 HEAD", "1 SOUR OTHER", "1 CHAR UTF-8"});
// Must stay above KeptKinds, whose initializers read it: objects of one file are initialized in
// the order of their definition. A file without a submitter is saved with one named "unknown",
// which would spoil a comparison of bytes.
const std::string Submitter = Lines({"0 @SUBM@ SUBM", "1 NAME Tester"});

// Name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores. Body leaves out the trailer, which the test adds. Records of the model are
// renumbered from 0 at a save, so a person given as @I7@ here would come back as @I0@ and fail the
// comparison.
struct TKeptKind {
    const char* Name;
    std::string Body; // in the writer's order and with its identifiers
};

// Each kind of line the model does not hold, as other programs write them.
const TKeptKind KeptKinds[] = {
    {"RecordNumbers", Submitter + Lines({"0 @I0@ INDI", "1 NAME Anna /Berg/", "1 SEX F", "1 REFN 4711",
                                         "2 TYPE Ahnenliste", "1 RIN 12", "1 AFN 9X3-Y", "1 _UID 5A1B2C3D"})},
    {"CitationsAndTheirSources",
     Submitter + Lines({"0 @I0@ INDI", "1 NAME Anna /Berg/", "1 BIRT", "2 DATE 3 MAR 1870", "2 PLAC Hamburg",
                        "2 SOUR @S1@", "3 PAGE Seite 12", "3 QUAY 3", "3 DATA", "4 TEXT Geboren am dritten",
                        "1 SOUR Familienbibel", "0 @S1@ SOUR", "1 TITL Kirchenbuch Hamburg", "1 REPO @R1@",
                        "0 @R1@ REPO", "1 NAME Staatsarchiv", "0 @SUB1@ SUBN", "1 SUBM @SUBM@"})},
    {"ChangeDates",
     Submitter + Lines({"0 @I0@ INDI", "1 NAME Anna /Berg/", "1 CHAN", "2 DATE 1 MAY 2004", "3 TIME 12:30:00",
                        "0 @F0@ FAM", "1 WIFE @I0@", "1 CHAN", "2 DATE 2 MAY 2004"})},
    {"NamePiecesAndLaterNames",
     Submitter + Lines({"0 @I0@ INDI", "1 NAME Taff /Wallace/ II", "2 GIVN Taff", "2 SURN Wallace",
                        "2 NSFX II", "2 NICK Tuffy", "2 SOUR @S1@", "1 NAME Taffy /Wallace/", "2 TYPE aka",
                        "1 SEX M", "0 @S1@ SOUR", "1 TITL Taufbuch"})},
    {"CustomTagsAtEveryLevel",
     Submitter +
         Lines({"0 @I0@ INDI", "1 NAME Anna /Berg/", "1 BIRT", "2 DATE 1900", "2 _PRIM Y", "1 _MILT Army",
                "2 DATE 1942", "3 _X deep", "0 @X1@ _PLACE", "1 NAME Kiel", "0 _EVDEF Birth"})},
    {"PlaceDetails", Submitter + Lines({"0 @I0@ INDI", "1 NAME Anna /Berg/", "1 BIRT", "2 PLAC Kiel",
                                        "3 FORM City, Country", "3 MAP", "4 LATI N54.32", "4 LONG E10.13"})},
    {"FamilyLinks", Submitter + Lines({"0 @I0@ INDI", "1 NAME Karl /Berg/", "1 SEX M", "1 FAMS @F0@",
                                       "2 _PREF Y", "0 @I1@ INDI", "1 NAME Lisa /Berg/", "1 FAMC @F0@",
                                       "2 PEDI adopted", "0 @F0@ FAM", "1 HUSB @I0@", "2 _PREF Y",
                                       "1 CHIL @I1@", "2 _FREL Adopted", "2 _MREL Natural", "2 _XYZ foo"})},
    {"LdsOrdinances",
     Submitter + Lines({"0 @I0@ INDI", "1 NAME Anna /Berg/", "1 BAPL", "2 DATE 5 MAY 1950", "2 TEMP SLAKE",
                        "2 STAT COMPLETED", "0 @F0@ FAM", "1 WIFE @I0@", "1 SLGS", "2 TEMP LOGAN"})},
    {"AddressesAndAssociations",
     Submitter + Lines({"0 @I0@ INDI", "1 NAME Anna /Berg/", "1 RESI", "2 ADDR Hauptstr. 1", "3 CITY Kiel",
                        "1 ADDR Am Markt 2", "2 POST 24103", "1 ASSO @I1@", "2 RELA Pate", "0 @I1@ INDI",
                        "1 NAME Karl /Berg/"})},
    {"DatesTheModelCannotHold",
     Submitter +
         Lines({"0 @I0@ INDI", "1 NAME Anna /Berg/", "1 BIRT", "2 DATE (unknown)", "1 BURI", "2 DATE 1731/32",
                "1 CHR", "2 DATE INT 1900 (from his age)", "1 DEAT", "2 DATE 577 BC", "1 CREM",
                "2 DATE abt 1900", "1 EMIG", "2 DATE @#DJULIAN@ 5 MAR 1700", "1 IMMI", "2 DATE Unknown"})},
    {"EventLinesAsWritten",
     Submitter + Lines({"0 @I0@ INDI", "1 NAME Anna /Berg/", "1 BIRTH", "1 OCCU Bauer", "2 TYPE Landwirt",
                        "1 EVEN", "2 TYPE Feier", "1 DEAT Y", "2 CAUS Alter", "2 AGE 80y"})},
    {"SubmittersAndTheirLines",
     Lines({"0 @SUBM@ SUBM", "1 NAME Tester", "1 ADDR Hauptstr. 1", "2 CITY Kiel", "1 PHON 0431",
            "1 LANG German", "1 RIN 1", "0 @SUBM1@ SUBM", "1 NAME Zweiter"})},
    {"NoteAndObjectRecords",
     Submitter + Lines({"0 @I0@ INDI", "1 NAME Anna /Berg/", "1 NOTE @N0@", "1 OBJE @O0@", "2 _PRIM Y",
                        "0 @N0@ NOTE", "1 CONT Text", "1 SOUR @S1@", "1 RIN 5", "0 @O0@ OBJE", "1 FILE a.jpg",
                        "2 FORM jpeg", "3 TYPE photo", "2 TITL Bild", "1 _SIZE 300", "0 @S1@ SOUR"})},
    {"NotesWithoutTextBetweenLinks",
     Lines({"0 @SUBM@ SUBM", "1 NAME Tester", "1 COMM @N0@", "2 _X a", "1 COMM", "1 COMM @N9@", "0 @I0@ INDI",
            "1 NAME Anna /Berg/", "1 NOTE @N0@", "2 _X b", "1 NOTE @N0@", "2 _Y c", "1 NOTE", "2 _Z d",
            "0 @N0@ NOTE", "1 CONT Text"})},
    {"ValuesGivenTwice",
     Submitter + Lines({"0 @I0@ INDI", "1 NAME Anna /Berg/", "1 SEX F", "1 SEX M", "1 DEAT", "2 DATE 1900",
                        "2 DATE 1901", "2 CAUS Fieber", "2 CAUS Husten", "0 @F0@ FAM", "1 WIFE @I0@",
                        "1 _MSTAT 2", "1 _MSTAT 3"})},
    {"LinksThatNameNothing", Submitter + Lines({"0 @I0@ INDI", "1 NAME Anna /Berg/", "1 ASSO @I99@",
                                                "1 FAMC @F9@", "2 PEDI birth", "1 NOTE @N9@"})},
};

class KeptLines : public ReaderTest, public ::testing::WithParamInterface<TKeptKind> {};

// Opened and saved without an edit, the lines come back as they stood, apart
// from the header.
TEST_P(KeptLines, RoundTripByteForByte) {
    const std::string File = Header + GetParam().Body + "0 TRLR\r\n";
    ASSERT_TRUE(ReadGedcomBytes(File));
    EXPECT_EQ(Body(Render()), Body(File));
    // and once more, with the identifiers the first save gave
    EXPECT_EQ(Body(Render()), Body(File));
}

INSTANTIATE_TEST_SUITE_P(EachKind, KeptLines, ::testing::ValuesIn(KeptKinds),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class KeptLinesAfterEdits : public ReaderTest {
protected:
    // The caller gives the records and the trailer; the header is added here. A failed ASSERT
    // leaves only this function, so the test that called it still runs on.
    void Load(std::initializer_list<std::string_view> L) { ASSERT_TRUE(ReadGedcomBytes(Header + Lines(L))); }
};

TEST_F(KeptLinesAfterEdits, AChangedNameDropsItsPiecesButKeepsItsSuffix) {
    Load({"0 @I1@ INDI", "1 NAME Taff /Wallace/ II", "2 GIVN Taff", "2 SURN Wallace", "1 SOUR @S1@",
          "0 @S1@ SOUR", "0 TRLR"});
    TIndividual* Taff = Person(0);
    // The two spaces are those on either side of the surname in "Taff /Wallace/ II". The save must
    // still tell the suffix from the given name and put it behind the new surname.
    EXPECT_EQ(Taff->GivenNames, "Taff  II"); // as the windows compose it
    Taff->Surname = "Wallis";
    const std::string Saved = Render();
    // SOUR directly below NAME shows that both GIVN and SURN are gone, as they would contradict
    // the new name, while the citation, a line of the person, stays.
    EXPECT_NE(Saved.find("1 NAME Taff /Wallis/ II\r\n1 SOUR @S1@\r\n"), std::string::npos) << Saved;
    EXPECT_EQ(Saved.find("GIVN"), std::string::npos);
}

TEST_F(KeptLinesAfterEdits, AChangedDateOrPlaceDropsWhatStoodBelowIt) {
    Load({"0 @I1@ INDI", "1 BIRT", "2 DATE (unbekannt)", "2 PLAC Kiel", "3 MAP", "4 LATI N54", "2 SOUR @S1@",
          "0 @S1@ SOUR", "0 TRLR"});
    // A date the model cannot parse is still shown as its text. Once a real date is set, that text
    // must not come back at the save.
    TEvent* Birth = Person(0)->Events.GetItem(0);
    EXPECT_EQ(Birth->GetDateStr(), "(unbekannt)");
    Birth->SetDateStr("5.3.1900");
    Birth->Place.Name = "Luebeck";
    const std::string Saved = Render();
    // MAP and LATI describe the old place and go with it. The citation stands at level 2, below
    // the birth itself, so changes of date and place leave it alone.
    EXPECT_NE(Saved.find("1 BIRT\r\n2 DATE 5 MAR 1900\r\n2 PLAC Luebeck\r\n2 SOUR @S1@\r\n"),
              std::string::npos)
        << Saved;
    EXPECT_EQ(Saved.find("LATI"), std::string::npos);
}

TEST_F(KeptLinesAfterEdits, AClearedDateTextIsGone) {
    Load({"0 @I1@ INDI", "1 BIRT", "2 DATE (unbekannt)", "2 PLAC Kiel", "0 TRLR"});
    Person(0)->Events.SetFirstDateStr(EventKind::Birth, "");
    // The kept text must not step in for the date that was emptied, neither in the display nor in
    // the file.
    EXPECT_EQ(Person(0)->GetBirthDateStr(), "");
    EXPECT_EQ(Render().find("unbekannt"), std::string::npos);
}

TEST_F(KeptLinesAfterEdits, ADeletedPersonTakesItsLinesAndEveryPointerToIt) {
    Load({"0 @I1@ INDI", "1 NAME Anna /Berg/", "1 SOUR @S1@", "2 PAGE 12", "1 _UID A1", "0 @I2@ INDI",
          "1 NAME Karl /Berg/", "1 ASSO @I1@", "2 RELA Pate", "1 _UID B2", "0 @S1@ SOUR", "1 _SUBJ @I1@",
          "1 TITL Kirchenbuch", "0 TRLR"});
    // Anna's own lines go, and with them two pointers to her from elsewhere: Karl's ASSO, together
    // with the RELA below it, and _SUBJ in the source record. Karl moves up to @I0@. The source
    // itself stays, though the citation that named it is gone.
    FreeIndividual(Person(0));
    const std::string Saved = Body(Render());
    EXPECT_EQ(Saved, Lines({"0 @SUBM@ SUBM", "1 NAME unknown", "0 @I0@ INDI", "1 NAME Karl /Berg/",
                            "1 _UID B2", "0 @S1@ SOUR", "1 TITL Kirchenbuch", "0 TRLR"}));
}

TEST_F(KeptLinesAfterEdits, ALinkThatGoesTakesTheLinesBelowIt) {
    Load({"0 @I1@ INDI", "1 FAMC @F1@", "2 PEDI adopted", "0 @F1@ FAM", "1 CHIL @I1@", "2 _XYZ x", "0 TRLR"});
    // The link is taken off on both sides, as each has lines of its own: PEDI stands below the
    // person's FAMC, _XYZ below the family's CHIL.
    Person(0)->FAMC.Clear();
    Family(0)->Children.Delete(0);
    const std::string Saved = Render();
    EXPECT_EQ(Saved.find("PEDI"), std::string::npos);
    EXPECT_EQ(Saved.find("_XYZ"), std::string::npos);
}

TEST_F(KeptLinesAfterEdits, RenumberedRecordsNeverTakeTheIdentifierOfAKeptOne) {
    Load({"0 @I1@ INDI", "1 NAME Anna /Berg/", "1 SOUR @I0@", "0 @I0@ SOUR", "1 TITL Quelle", "0 TRLR"});
    const std::string Saved = Render();
    // The first person would normally become @I0@, but the kept source has that identifier and is
    // itself pointed to. The numbering passes over it, so Anna gets @I1@ and the citation still
    // leads to the source.
    EXPECT_EQ(Person(0)->XRef, "@I1@");
    EXPECT_NE(Saved.find("0 @I1@ INDI\r\n1 NAME Anna /Berg/\r\n1 SOUR @I0@\r\n"), std::string::npos) << Saved;
    EXPECT_NE(Saved.find("0 @I0@ SOUR\r\n1 TITL Quelle\r\n"), std::string::npos);
}

// The kept text is decoded like the rest and written in the file's output set.
TEST_F(KeptLinesAfterEdits, KeptTextIsDecodedAndWrittenInTheOutputCharacterSet) {
    // The literals are split before e and d, which are hex digits and would otherwise be taken
    // into the escape before them.
    ASSERT_TRUE(ReadGedcomBytes("0 HEAD\r\n1 CHAR ANSI\r\n0 @I1@ INDI\r\n1 _NOTIZ Gr\xFC\xDF"
                                "e\r\n0 TRLR\r\n"));
    EXPECT_NE(Render().find("1 _NOTIZ Gr\xFC\xDF"
                            "e\r\n"),
              std::string::npos);
    // Ł has no place in Windows-1252, so this text comes through only if the file is written as
    // UTF-8.
    ASSERT_TRUE(ReadGedcomBytes("0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 _NOTIZ \xC5\x81\xC3\xB3"
                                "d\xC5\xBA\r\n0 TRLR\r\n"));
    const std::string Saved = Render();
    EXPECT_NE(Saved.find("1 CHAR UTF-8\r\n"), std::string::npos);
    EXPECT_NE(Saved.find("1 _NOTIZ \xC5\x81\xC3\xB3"
                         "d\xC5\xBA\r\n"),
              std::string::npos);
}

// A save tells the kept lines the records' new identifiers only when one of
// them names a record of the model: by a pointer in its lines, or as the
// link it stands below.
TEST_F(KeptLinesAfterEdits, KeptLinesNamingRecordsAreToldTheirNewIdentifiers) {
    // In the first case @I9@ names no record of the file and @S1@ is a kept record, not one of the
    // model, so neither counts. In the second, ASSO has to follow Karl from @I8@ to @I1@. In the
    // third, PEDI and _FREL contain no pointer, but stand below links whose identifiers change.
    struct TCase {
        std::initializer_list<std::string_view> File, Saved;
        bool NamesRecords;
    } Cases[] = {
        {{"0 @I7@ INDI", "1 NAME Anna /Berg/", "1 CHAN", "2 DATE 1 MAY 2004", "1 SOUR @S1@", "0 @S1@ SOUR",
          "1 _SUBJ @I9@", "0 TRLR"},
         {"0 @I0@ INDI", "1 NAME Anna /Berg/", "1 CHAN", "2 DATE 1 MAY 2004", "1 SOUR @S1@", "0 @S1@ SOUR",
          "1 _SUBJ @I9@"},
         false},
        {{"0 @I7@ INDI", "1 NAME Anna /Berg/", "1 ASSO @I8@", "2 RELA Pate", "0 @I8@ INDI",
          "1 NAME Karl /Berg/", "0 TRLR"},
         {"0 @I0@ INDI", "1 NAME Anna /Berg/", "1 ASSO @I1@", "2 RELA Pate", "0 @I1@ INDI",
          "1 NAME Karl /Berg/"},
         true},
        {{"0 @I7@ INDI", "1 NAME Lisa /Berg/", "1 FAMC @F5@", "2 PEDI adopted", "0 @F5@ FAM", "1 CHIL @I7@",
          "2 _FREL Adopted", "0 TRLR"},
         {"0 @I0@ INDI", "1 NAME Lisa /Berg/", "1 FAMC @F0@", "2 PEDI adopted", "0 @F0@ FAM", "1 CHIL @I0@",
          "2 _FREL Adopted"},
         true},
    };
    for (const TCase& Case : Cases) {
        Load(Case.File);
        EXPECT_TRUE(FamTree->Kept.Any);
        // Checked before Render, so it is reading that must have set the flag.
        EXPECT_EQ(FamTree->Kept.NamesRecords, Case.NamesRecords) << *Case.File.begin();
        std::string Saved = Lines(Case.Saved);
        // None of the files has a submitter, hence the "unknown" one in front.
        EXPECT_EQ(Body(Render()), Lines({"0 @SUBM@ SUBM", "1 NAME unknown"}) + Saved + Lines({"0 TRLR"}));
    }
}

// A tree that keeps nothing is written as before, and keeps no record of it.
TEST_F(KeptLinesAfterEdits, ATreeOfThisProgramKeepsNothing) {
    Load({"0 @I1@ INDI", "1 NAME Anna /Berg/", "1 SEX F", "1 BIRT", "2 DATE 3 MAR 1870", "2 PLAC Hamburg",
          "0 TRLR"});
    // These lines all have a field in the model. The null pointers show that person and event hold
    // no empty container for kept lines either.
    EXPECT_FALSE(FamTree->Kept.Any);
    EXPECT_EQ(Person(0)->Kept, nullptr);
    EXPECT_EQ(Person(0)->Events.GetItem(0)->Kept, nullptr);
}

} // namespace
