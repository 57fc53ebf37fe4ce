/*
 * Builds small family trees in memory, renders them to GEDCOM text and compares the result with
 * stored fixtures or with expected pieces. The tests cover the character set, the order of lines
 * within person, family and event records, the numbering of references and what rendering leaves
 * untouched. Rendering assigns each record's XRef as a side effect, so references are checked only
 * after a Render call. The save date is passed in as a constant, which keeps the output the same
 * on every day.
 */
#include "WriterFixture.h"

#include <filesystem>

namespace {

// Lets expected text be written with plain \n. Text that already has \r\n must not be passed, as
// it would come out as \r\r\n.
std::string CrLf(const std::string& Lines) {
    std::string Out;
    for (char C : Lines)
        Out += C == '\n' ? std::string("\r\n") : std::string(1, C);
    return Out;
}

// The part of a rendered file after the header and the submitter record.
std::string Records(const std::string& File) {
    // The search starts at the submitter record, so the first match is the record after it. Adding
    // 2 skips the line break before that record, and the cut before the last "0 TRLR" keeps the
    // final record's own line break. The tree needs at least one record besides the submitter.
    auto Start = File.find("\r\n0 @", File.find("0 @SUBM@ SUBM"));
    return File.substr(Start + 2, File.rfind("0 TRLR") - Start - 2);
}

} // namespace

TEST_F(WriterTest, AnEmptyTreeIsTheHeaderAnUnknownSubmitterAndTheTrailer) {
    EXPECT_EQ(Render("empty.ged"), Fixture("empty.ged"));
}

TEST_F(WriterTest, ASmallFamilyIsWrittenByteForByte) {
    // The reference given here is provisional; after rendering the record is called @SUBM@.
    auto* Submitter = FamTree->New<TSubmitter>("@U7@");
    Submitter->Name = "Hans Meier";
    Submitter->Address = {"Hauptstr. 1", "24103 Kiel"};
    Submitter->Phone = {"0431 12345"}; // phones are not written
    FamTree->FileSubmitter = Submitter;

    auto* Johann = AddPerson("Johann _Friedrich_", "Meier", Sex::Male);
    auto* Anna = AddPerson("Anna", "Berg", Sex::Female);
    auto* Nameless = AddPerson("", "Berg", Sex::Unknown);
    auto* Karl = AddPerson("Karl", "Müller", Sex::Male);
    auto* Family = FamTree->New<TFamily>("@F9@");
    Family->Husband = Johann;
    Family->Wife = Anna;
    Family->MarriageStatus = MarriageStatus::Married;
    Family->Children.Add(Nameless, Relation::Natural, Relation::Natural);
    // The father's relation comes first, then the mother's. Karl is adopted on the father's side
    // only.
    Family->Children.Add(Karl, Relation::Adoptive, Relation::Natural);
    // Family and person each hold their own link, so the test sets both directions by hand.
    Johann->FAMS.Add(Family);
    Anna->FAMS.Add(Family);
    Nameless->FAMC.Add(Family);
    Karl->FAMC.Add(Family);

    // One note used by both Johann and the family: it is a single record with two references to
    // it.
    auto* Ab = AddNote({"a", "b"});
    // The dash and the euro sign have bytes in Windows-1252, so they do not force UTF-8.
    auto* Wedding = AddNote({"Trauung – 50 €"});
    auto* Picture = FamTree->New<TMultimedia>("PHOTO1");
    Picture->Form = "JPG";
    Picture->Title = "Anna 1920";
    Picture->FileName = "C:\\Bilder\\anna.jpg";
    auto* Blank = FamTree->New<TMultimedia>("INLINEOBJECT1");
    Johann->Notes.Add(Ab);
    Johann->Multimedias.Add(Picture);
    Johann->SourceCits.Add(new TSourceCit); // citations are not written
    Family->notes.Add(Ab);
    Family->multimedias.Add(Blank);

    auto* Birth = AddEvent(Johann->Events, EventKind::Birth);
    Birth->date.SetGEDstr("3 MAR 1870");
    Birth->Place.Name = "Hamburg";
    AddEvent(Johann->Events, 31)->Description = "Bauer";
    auto* Death = AddEvent(Johann->Events, EventKind::Death);
    Death->date.SetGEDstr("ABT 1920");
    Death->Cause = "Typhus";
    Death->Age.SetGEDstr("> 49Y");
    auto* Marriage = AddEvent(Family->events, EventKind::Marriage);
    Marriage->Place.Name = "Kiel";
    Marriage->Agency = "Standesamt";
    Marriage->HusbAge.SetGEDstr("25Y");
    Marriage->WifeAge.SetGEDstr("22Y 3M");
    Marriage->notes.Add(Wedding);

    EXPECT_EQ(Render("family.ged"), Fixture("family.ged"));
    // References count from 0 for each kind of record in list order: Karl is the fourth person and
    // becomes @I3@.
    EXPECT_EQ(Johann->XRef, "@I0@");
    EXPECT_EQ(Karl->XRef, "@I3@");
    EXPECT_EQ(Family->XRef, "@F0@");
    EXPECT_EQ(Wedding->XRef, "@N1@");
    EXPECT_EQ(Blank->XRef, "@O1@");
    EXPECT_EQ(Submitter->XRef, "@SUBM@"); // as the file names the file's submitter
}

// Only the first name needs UTF-8; "Zürich" would fit Windows-1252, but one file has one encoding.
TEST_F(WriterTest, ACharacterOutsideWindows1252MakesTheWholeFileUtf8) {
    auto* Lukasz = AddPerson("Łukasz", "Nowak", Sex::Male);
    AddEvent(Lukasz->Events, EventKind::Birth)->Place.Name = "Zürich";
    EXPECT_EQ(Render("utf8.ged"), Fixture("utf8.ged"));
}

TEST_F(WriterTest, TheFileNameAndTheMakerCountForTheCharacterSet) {
    TWriterSettings Maker;
    Maker.CompanyName = "Велк";
    EXPECT_NE(RenderGedcomFile(*FamTree, "a.ged", Maker, Today).find("1 CHAR UTF-8\r\n"), std::string::npos);
    // The odd character stands in the folder, not in the file's own name, so the whole path counts
    // for the choice.
    EXPECT_NE(RenderGedcomFile(*FamTree, "/home/ĳ/a.ged", {}, Today).find("1 CHAR UTF-8\r\n"),
              std::string::npos);
    // These letters all have Windows-1252 bytes, so the file stays ANSI. The empty middle address
    // line must survive as a CONT line with nothing after its blank.
    Maker = {"Müller & Söhne", {"Straße 1", "", "Österreich"}};
    std::string File = RenderGedcomFile(*FamTree, "a.ged", Maker, Today);
    EXPECT_NE(File.find("1 CHAR ANSI\r\n"), std::string::npos);
    // The literal is split after \xDF because a hex escape takes in all hex digits that follow,
    // and the "e" of "Straße" is one.
    EXPECT_NE(File.find(CrLf("2 CORP M\xFCller & S\xF6hne\n3 ADDR Stra\xDF"
                             "e 1\n4 CONT \n4 CONT \xD6sterreich\n")),
              std::string::npos);
}

TEST_F(WriterTest, ThePersonLinesFollowTheirOrder) {
    auto* Anna = AddPerson("Anna", "Berg", Sex::Female);
    auto* Parents = FamTree->New<TFamily>("NEW");
    auto* Own = FamTree->New<TFamily>("NEW");
    Anna->FAMC.Add(Parents);
    Anna->FAMS.Add(Own);
    auto* Note = AddNote({"x"});
    auto* Object = FamTree->New<TMultimedia>("NEW");
    Anna->Notes.Add(Note);
    Anna->Multimedias.Add(Object);
    // Death is added before birth and is expected first: events keep their list order and are not
    // sorted.
    AddEvent(Anna->Events, EventKind::Death);
    AddEvent(Anna->Events, EventKind::Birth);
    // Cuts at the first family record. The reference in "1 FAMC @F0@" does not match, since no "0
    // " stands before it.
    EXPECT_EQ(Records(Render()).substr(0, Records(Render()).find("0 @F0@")),
              CrLf("0 @I0@ INDI\n1 NAME Anna /Berg/\n1 SEX F\n1 FAMC @F0@\n1 FAMS @F1@\n1 NOTE @N0@\n"
                   "1 OBJE @O0@\n1 DEAT\n1 BIRT\n"));
}

TEST_F(WriterTest, EventLinesAreWrittenOnlyWhenGivenAndInTheirOrder) {
    auto* Anna = AddPerson("Anna", "Berg", Sex::Female);
    auto* Note = AddNote({"n"});
    auto* Object = FamTree->New<TMultimedia>("NEW");
    auto* Event = AddEvent(Anna->Events, EventKind::Other);
    // The fields are filled in another order than they are written, so the expected order can only
    // come from the writer.
    Event->Agency = "Amt";
    Event->Age.SetGEDstr("< 3M");
    Event->Cause = "Grund";
    Event->Place.Name = "Ort";
    Event->date.SetGEDstr("BET 1900 AND 1910");
    Event->Description = "Feier";
    Event->HusbAge.SetGEDstr("30Y");
    Event->WifeAge.SetGEDstr("2D");
    Event->notes.Add(Note);
    Event->multimedias.Add(Object);
    // The two blanks in "AGE  30Y" are intended: an age without a sign gets them, one with a sign
    // ("AGE < 3M") gets a single blank.
    std::string Expected = "1 EVEN\n2 TYPE Feier\n2 DATE BET 1900 AND 1910\n2 PLAC Ort\n2 CAUS Grund\n"
                           "2 AGE < 3M\n2 AGNC Amt\n2 HUSB\n3 AGE  30Y\n2 WIFE\n3 AGE  2D\n2 OBJE @O0@\n"
                           "2 NOTE @N0@\n";
    // The person's last line before and the note record after leave no room for an extra event
    // line.
    EXPECT_NE(Render().find(CrLf("1 SEX F\n" + Expected + "0 @N0@")), std::string::npos);
}

TEST_F(WriterTest, AnAttributesValueStandsOnItsOwnLine) {
    auto* Anna = AddPerson("Anna", "Berg", Sex::Female);
    AddEvent(Anna->Events, EventKind::FirstAttribute + 7)->Description = "Schmied";  // OCCU
    // A line break in the value continues one level below the attribute: "1 TITL King", then "2
    // CONT of Kiel".
    AddEvent(Anna->Events, EventKind::LastAttribute)->Description = "King\nof Kiel"; // TITL
    // Without a description the tag stands alone, with no blank behind it.
    AddEvent(Anna->Events, EventKind::LastAttribute);
    EXPECT_NE(Render().find(CrLf("1 SEX F\n1 OCCU Schmied\n1 TITL King\n2 CONT of Kiel\n1 TITL\n0 TRLR")),
              std::string::npos);
}

TEST_F(WriterTest, EveryEventKindIsWrittenWithItsTag) {
    auto* Anna = AddPerson("Anna", "Berg", Sex::Female);
    for (int Kind = 0; Kind < EventKindCount; ++Kind)
        AddEvent(Anna->Events, static_cast<TEventKind>(Kind));
    std::string Expected = "1 SEX F\n1 EVEN\n"; // a kindless event stays an event of its own
    // Starts at 1 because kind 0 is already expected above as "1 EVEN".
    for (int Kind = 1; Kind < EventKindCount; ++Kind)
        Expected += std::string("1 ") + EventTags[Kind] + "\n";
    EXPECT_NE(Render().find(CrLf(Expected + "0 TRLR")), std::string::npos);
    // The expectation above is built from EventTags itself, so a wrong entry there could go
    // unnoticed; these two tags are spelled out.
    EXPECT_NE(Render().find("1 ORDN\r\n1 PROB\r\n"), std::string::npos);
}

TEST_F(WriterTest, ChildRelationsOtherThanNaturalAreWrittenInTheirLowSevenBits) {
    auto* Family = FamTree->New<TFamily>("NEW");
    // Each pair is father, then mother; 1 is natural and gets no line. The last pair has the high
    // bit set: 129 & 127 is 1 and 130 & 127 is 2. It is still written as "_FREL 1", so the
    // comparison with natural must be made before the bit is masked off.
    const TRelationCode Relations[][2] = {{1, 1}, {2, 1}, {1, 4}, {0, 3}, {129, 130}};
    for (auto [FRel, MRel] : Relations)
        Family->Children.Add(AddPerson("K", "L", Sex::Unknown), FRel, MRel);
    EXPECT_EQ(Records(Render()).substr(Records(Render()).find("0 @F0@")),
              CrLf("0 @F0@ FAM\n1 CHIL @I0@\n1 CHIL @I1@\n2 _FREL 2\n1 CHIL @I2@\n2 _MREL 4\n1 CHIL @I3@\n"
                   "2 _FREL 0\n2 _MREL 3\n1 CHIL @I4@\n2 _FREL 1\n2 _MREL 2\n"));
}

TEST_F(WriterTest, AFamilyWithoutSpousesOrStatusHasNoSuchLines) {
    auto* Family = FamTree->New<TFamily>("NEW");
    // Anna's own FAMS list stays empty; the WIFE line comes from the family's pointer alone.
    Family->Wife = AddPerson("Anna", "Berg", Sex::Female);
    EXPECT_NE(Render().find(CrLf("0 @F0@ FAM\n1 WIFE @I0@\n0 TRLR")), std::string::npos);
}

TEST_F(WriterTest, RenumberingFollowsTheListsEveryTime) {
    auto* First = AddPerson("A", "B", Sex::Unknown);
    auto* Second = AddPerson("C", "D", Sex::Unknown);
    auto* Note = AddNote({"x"});
    // Called only for its numbering: First becomes @I0@ and Second @I1@.
    Render();
    EXPECT_EQ(Second->XRef, "@I1@");
    // The person has to leave the list before being deleted, or the next rendering would follow a
    // dangling pointer. Second then moves up to @I0@ and Third takes @I1@.
    FamTree->INDIviduals.Remove(First);
    delete First;
    auto* Third = AddPerson("E", "F", Sex::Unknown);
    Render();
    EXPECT_EQ(Second->XRef, "@I0@");
    EXPECT_EQ(Third->XRef, "@I1@");
    EXPECT_EQ(Note->XRef, "@N0@");
}

TEST_F(WriterTest, RenderingLeavesModifiedAndTheRecordsAlone) {
    auto* Anna = AddPerson("Anna", "Berg", Sex::Female);
    AddEvent(Anna->Events, EventKind::Birth)->date.SetGEDstr("1 JAN 1900");
    // Gives the flag a known value after the tree was built, so that only rendering could set it.
    FamTree->Modified = false;
    Render();
    EXPECT_FALSE(FamTree->Modified);
    EXPECT_EQ(Anna->GivenNames, "Anna");
    EXPECT_EQ(Anna->Events.GetItem(0)->date.GetGEDstr(), "1 JAN 1900");
}
