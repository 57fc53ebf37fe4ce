/*
 * Loads small files and checks the events that come out of the lines below a person or a family.
 * Events are fetched by index, in the order in which the file has them. Most values are read
 * straight from an event's fields, while notes and objects can be checked only because the load
 * has already turned their identifiers into pointers. Several tests also check the report, since a
 * line that an event cannot take has to show up there.
 */
#include "ReaderTestSupport.h"

namespace {

class ReadEvents : public ReaderTest {
protected:
    // The reference leads into the tree of the last load and does not outlive a further one. The
    // index is not checked here, so tests compare the count first where it could be wrong.
    const TEvent& PersonEvent(int i) { return *Person(0)->Events.GetItem(i); }
};

TEST_F(ReadEvents, DatePlaceAndKindOfABirthInEitherForm) {
    // The place keeps its name although MAP and LATI below it are dropped; these are the 2 skipped
    // lines. "1 BIRTH" has no lines below it and still makes an event. Day and month are both 3,
    // so this date does not tell which comes first in the triple.
    LoadLines({"0 @I1@ INDI", "1 BIRT", "2 DATE 3 MAR 1870", "2 PLAC Hamburg", "3 MAP", "4 LATI N53.5",
               "1 BIRTH", "0 TRLR"});
    ASSERT_EQ(Person(0)->Events.Count(), 2);
    EXPECT_EQ(PersonEvent(0).EventKind, EventKind::Birth);
    EXPECT_EQ(PersonEvent(0).date.Dates[0], (TDateTriple{3, 3, 1870}));
    EXPECT_EQ(PersonEvent(0).Place.Name, "Hamburg");
    EXPECT_EQ(PersonEvent(1).EventKind, EventKind::Birth);
    EXPECT_EQ(ReportTexts(), (std::vector<std::string>{"Ignoring Block  PLAC Hamburg", "------------------  ",
                                                       "total # lines9  ", "skipped#lines2  ",
                                                       "updating pointers  ", "done.  "}));
}

TEST_F(ReadEvents, ContinuationLinesRightBelowAnyValueAreJoined) {
    // The name arrives in three pieces and is split into given names and surname only after
    // joining: "Wil" and "helm /Schm" and "idt/" give "Wilhelm /Schmidt/". The blank at the end of
    // "Sankt " must survive, because CONC adds none. CONT adds a line break instead, as in the
    // cause.
    LoadLines({"0 @I1@ INDI", "1 NAME Johann Friedrich Wil", "2 CONC helm /Schm", "2 CONC idt/", "1 DEAT",
               "2 PLAC Sankt ", "3 CONC Peter-Ording", "2 CAUS Fieber", "3 CONT und Husten", "1 BIRT",
               "2 PLAC Kiel", "2 NOTE @N1@", "3 CONC not the place's", "0 @N1@ NOTE first", "1 CONT second",
               "0 TRLR"});
    EXPECT_EQ(Person(0)->GivenNames, "Johann Friedrich Wilhelm");
    EXPECT_EQ(Person(0)->Surname, "Schmidt");
    EXPECT_EQ(PersonEvent(0).Place.Name, "Sankt Peter-Ording");
    EXPECT_EQ(PersonEvent(0).Cause, "Fieber\nund Husten");
    // The CONC line stands below the NOTE link, so its text must not be appended to the place read
    // just before.
    EXPECT_EQ(PersonEvent(1).Place.Name, "Kiel");
    ASSERT_EQ(FamTree->NOTEs.Count(), 1);
    EXPECT_EQ(FamTree->NOTEs.GetItem(0)->Text, (TStringList{"first", "second"})); // a note keeps its lines
}

TEST_F(ReadEvents, KindsComeFromTheEventTags) {
    struct {
        const char* Tag;
        // The plain number stored in the event. Two tags may share one, as DEAT and DEATH do with
        // 14 or MARS and ORDI with 45.
        int Kind;
    } cases[] = {{"EVEN", 1},  {"CENS", 2},  {"DEAT", 14}, {"DEATH", 14}, {"BURI", 6},
                 {"CHR", 10},  {"WILL", 23}, {"CAST", 24}, {"TITL", 36},  {"ANUL", 37},
                 {"MARR", 44}, {"MARS", 45}, {"ORDI", 45}};
    std::vector<std::string> lines = {"0 @I1@ INDI"};
    for (const auto& c : cases)
        lines.push_back(std::string("1 ") + c.Tag);
    lines.push_back("0 TRLR");
    LoadLines(lines);
    // Stops here if an event is missing, as the loop relies on event i belonging to case i.
    ASSERT_EQ(Person(0)->Events.Count(), static_cast<int>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(PersonEvent(static_cast<int>(i)).EventKind, cases[i].Kind) << cases[i].Tag;
}

TEST_F(ReadEvents, AttributesKeepTheirValueAndTypeReplacesIt) {
    // The first OCCU keeps "Bauer"; the second starts with the same value and has it replaced by
    // its TYPE line.
    LoadLines({"0 @I1@ INDI", "1 OCCU Bauer", "1 OCCU Bauer", "2 TYPE Landwirt", "1 DEAT Y", "2 CAUS Fieber",
               "2 AGNC Amt", "0 TRLR"});
    EXPECT_EQ(PersonEvent(0).Description, "Bauer");
    EXPECT_EQ(PersonEvent(1).Description, "Landwirt");
    EXPECT_EQ(PersonEvent(2).Description, ""); // the value of an event that is no attribute is not kept
    EXPECT_EQ(PersonEvent(2).Cause, "Fieber");
    EXPECT_EQ(PersonEvent(2).Agency, "Amt");
}

TEST_F(ReadEvents, AgesGoToHusbandWifeOrTheEventByTheirParent) {
    // The level decides whose age it is. "3 AGE 22y" is below WIFE, whereas "2 AGE 30y" comes
    // right after it but is back at the event's own level.
    LoadLines({"0 @F1@ FAM", "1 MARR", "2 HUSB", "3 AGE 25y", "2 WIFE", "3 AGE 22y", "2 AGE 30y", "1 ENGA",
               "2 HUSB", "3 AGE 25", "0 TRLR"});
    const TEvent& marriage = *Family(0)->events.GetItem(0);
    EXPECT_EQ(marriage.EventKind, EventKind::Marriage);
    EXPECT_EQ(marriage.HusbAge.Years, 25);
    EXPECT_EQ(marriage.WifeAge.Years, 22);
    EXPECT_EQ(marriage.Age.Years, 30);
    EXPECT_EQ(Family(0)->events.GetItem(1)->HusbAge.Years, 0); // an age without its unit stores nothing
}

TEST_F(ReadEvents, NotesAndObjectsOfAnEventAreLinked) {
    // The note and object records follow the person, so their links can be resolved only when the
    // file has been read. The date below CHAN belongs to the change and must go to Modification,
    // not to the birth.
    LoadLines({"0 @I1@ INDI", "1 BIRT", "2 NOTE @N1@", "2 NOTE born at home", "2 OBJE @O1@", "2 SOUR @S1@",
               "2 CHAN", "3 DATE 2 FEB 2002", "0 @N1@ NOTE", "1 CONT text", "0 @O1@ OBJE", "1 FILE x.jpg",
               "0 TRLR"});
    const TEvent& birth = PersonEvent(0);
    ASSERT_EQ(birth.notes.Count(), 2);
    EXPECT_EQ(birth.notes.GetItem(0)->XRef, "@N1@");
    EXPECT_EQ(birth.notes.GetItem(1)->Text, TStringList{"born at home"});
    ASSERT_EQ(birth.multimedias.Count(), 1);
    EXPECT_EQ(birth.multimedias.GetItem(0)->FileName, "x.jpg");
    EXPECT_EQ(birth.Modification.Year, 2002);
    // The identifiers read from the file are dropped once the pointers stand.
    EXPECT_TRUE(birth.IDnotes.empty());
}

TEST_F(ReadEvents, UnknownLinesOfAnEventAreErrors) {
    // CITY is below the unknown ADDR and is skipped with it, so that reading resumes at the DATE
    // line of the same event.
    LoadLines({"0 @I1@ INDI", "1 BIRT", "2 ADDR Hauptstr. 1", "3 CITY Kiel", "2 DATE 1900", "0 TRLR"});
    EXPECT_EQ(ReportTexts()[0], "Unbekannter Eintrag in Ereignis:  ADDR Hauptstr. 1");
    EXPECT_EQ(ImportReport.Line(0).Severity, Severity::Error);
    EXPECT_EQ(PersonEvent(0).date.Dates[0].Year, 1900);
}

TEST_F(ReadEvents, ADateTheModelCannotHoldIsReportedWithItsText) {
    // The three dates fail in different ways: a year before Christ, another calendar, and a "BET"
    // without its "AND" part. A date kept as text is a warning, since the text itself is not lost.
    LoadLines({"0 @I1@ INDI", "1 BIRT", "2 DATE 577 BC", "1 DEAT", "2 DATE @#DFRENCH R@ 12 VEND 10", "1 BURI",
               "2 DATE BET 11 FEB 1731", "0 TRLR"});
    EXPECT_EQ(ReportTexts(), (std::vector<std::string>{"date kept as its text: DATE 577 BC",
                                                       "date kept as its text: DATE @#DFRENCH R@ 12 VEND 10",
                                                       "date kept as its text: DATE BET 11 FEB 1731"}));
    EXPECT_EQ(ImportReport.MaxSeverity(), Severity::Warning);
    EXPECT_EQ(PersonEvent(0).GetDateStr(), "577 BC"); // shown as the file wrote it
    // The year stays in the calendar of the file: "12 VEND 10" gives 10, not a converted year.
    EXPECT_EQ(PersonEvent(1).date.Dates[0].Year, 10);
    EXPECT_EQ(PersonEvent(2).date.GetGEDstr(), "BET 11 FEB 1731");
}

} // namespace
