/*
 * Checks that a tree survives being written and read again. Most tests take a Dump of the open
 * tree, call WriteAndRead and compare the new dump with the old one; some also compare the bytes
 * of files written one after the other. The trees are built in code, read from made-up text, or
 * taken from fuzzer findings and sample files. WriteAndRead replaces the open tree, so whatever is
 * needed from the old one has to be taken before the call.
 */
#include "WriterFixture.h"
#include "support/FuzzFindings.h"
#include "support/SharedGedcom.h"
#include "support/TempFolder.h"
#include "support/TreeDump.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "gedcom/GedcomReader.h"
#include "gedcom/ImportReport.h"

namespace fs = std::filesystem;

namespace {

// Two trees count as the same when their dumps are equal, so the tests compare only what DumpTree
// puts into the text.
std::string Dump() {
    return DumpTree(*FamTree);
}

} // namespace

class RoundTripTest : public WriterTest {
protected:
    // Writes the open tree and reads the file back into a new open tree.
    std::string WriteAndRead(const std::string& Name = "tree.ged") {
        const std::string Path = (Folder / Name).string();
        // Today is passed in as the clock, which lets two writes of one tree give the same bytes.
        TSaveResult Result = WriteGedcomFile(Path, {}, [] { return Today; });
        EXPECT_TRUE(Result.Ok) << Result.Message;
        // Checked before reading, since it is the save that has to clear the mark on the old tree.
        EXPECT_FALSE(FamTree->Modified);
        EXPECT_TRUE(ReadGedcomFile(Path));
        return ReadBytes(Path);
    }

    TTempFolder Folder;
};

TEST_F(RoundTripTest, EveryKindOfDataReadsBackTheSame) {
    // Fills the tree with at least one value for many fields, among them letters outside ASCII, an
    // empty given name and unlike relations of a child to its two parents.
    auto* Submitter = FamTree->New<TSubmitter>("@U1@");
    Submitter->Name = "Hans Meier";
    Submitter->Address = {"Hauptstr. 1", "24103 Kiel", "Deutschland"};
    FamTree->FileSubmitter = Submitter;

    auto* Johann = AddPerson("Johann _Friedrich_", "Meier", Sex::Male);
    auto* Anna = AddPerson("Anna", "Łęczycka", Sex::Female);
    auto* Child = AddPerson("", "Meier", Sex::Unknown);
    auto* Family = FamTree->New<TFamily>("NEW");
    Family->Husband = Johann;
    Family->Wife = Anna;
    Family->MarriageStatus = MarriageStatus::Married; // reading would make it so, for its marriage
    Family->Children.Add(Child, Relation::Step, Relation::Natural);
    Johann->FAMS.Add(Family);
    Anna->FAMS.Add(Family);
    Child->FAMC.Add(Family);
    auto* Later = FamTree->New<TFamily>("NEW");
    Later->Wife = Anna;
    Later->MarriageStatus = MarriageStatus::NotMarried;
    Later->Children.Add(AddPerson("Ole", "Berg", Sex::Male), Relation::Foster, Relation::Unknown);
    Anna->FAMS.Add(Later);

    // 562 characters: 470 in the words and 92 blanks, twelve of the gaps being double and the last
    // one standing at the end. The writer has to spread this over several lines, and a cut next to
    // a blank must not lose it.
    const std::string Long = [] {
        std::string S;
        for (int i = 0; i < 80; ++i)
            S += "Wort" + std::to_string(i) + (i % 7 ? " " : "  ");
        return S;
    }();
    // The empty line and the outer blanks have to come back too. They stand between other lines,
    // because the reader drops blank lines at the ends of a note.
    auto* Note = AddNote({"first", "", "  indented  ", Long});
    auto* Object = FamTree->New<TMultimedia>("NEW");
    Object->Form = "JPEG";
    Object->Title = "Hochzeit – 1899";
    Object->FileName = "/home/anna/Bilder/hochzeit.jpg";
    Johann->Notes.Add(Note);
    Family->multimedias.Add(Object);

    // Gives one event to each kind from 1 up, those from Annulment on to the family. Date and
    // place are made from the number, so mixed-up events show in the dump: kind 28 has "28 MAR
    // 1838" and "Ort 28".
    for (TEventKind Kind = 1; Kind < EventKindCount; ++Kind) {
        auto* Event = AddEvent(Kind >= EventKind::Annulment ? Family->events : Johann->Events, Kind);
        Event->date.SetGEDstr(std::to_string(Kind) + " MAR 18" + std::to_string(10 + Kind));
        Event->Place.Name = "Ort " + std::to_string(Kind);
    }
    auto* Death = Johann->Events.FindFirst(EventKind::Death);
    Death->Cause = "Typhus";
    Death->Age.SetGEDstr("> 70Y 2M");
    Death->Agency = "Pfarramt";
    // The note already hangs on the person and the object on the family, so both are now shared,
    // and the sharing has to survive as well.
    Death->notes.Add(Note);
    Death->multimedias.Add(Object);
    Johann->Events.FindFirst(31)->Description = "Bauer";
    Johann->Events.FindFirst(EventKind::Other)->Description = "Auswanderung";
    auto* Marriage = Family->events.FindFirst(EventKind::Marriage);
    Marriage->HusbAge.SetGEDstr("25Y");
    Marriage->WifeAge.SetGEDstr("< 20Y");
    // Replaces the date from the loop with a range of two years.
    Marriage->date.SetGEDstr("BET 1899 AND 1900");

    const std::string Before = Dump();
    const std::string File = WriteAndRead();
    // Dump now describes the tree that was read, while Before was taken from the one built above.
    EXPECT_EQ(Dump(), Before);
    EXPECT_NE(File.find("1 CHAR UTF-8\r\n"), std::string::npos);
    EXPECT_LE(ImportReport.MaxSeverity(), Severity::Warning); // nothing written is unknown to the reader
}

TEST_F(RoundTripTest, LongTextsOfEveryFieldReadBackWhole) {
    // There is no blank at which to break, so the writer has to cut inside the word and the reader
    // has to join the pieces without adding anything.
    const std::string Long(700, 'x');
    auto* Anna = AddPerson(Long, Long, Sex::Female);
    auto* Event = AddEvent(Anna->Events, EventKind::Death);
    Event->Place.Name = Long;
    Event->Description = Long;
    Event->Cause = Long;
    Event->Agency = Long;
    auto* Object = FamTree->New<TMultimedia>("NEW");
    Object->Form = Long;
    Object->Title = Long;
    Object->FileName = Long;
    Anna->Multimedias.Add(Object);
    const std::string Before = Dump();
    const std::string File = WriteAndRead();
    EXPECT_EQ(Dump(), Before);
    // Tags and line ends interrupt the runs of x, so a search over the whole file finds a run only
    // within one line. All of them must be shorter than 250.
    EXPECT_EQ(File.find(std::string(250, 'x')), std::string::npos); // no line holds it whole
}

TEST_F(RoundTripTest, ATreeWithoutSubmitterReadsBackWithAnUnknownOne) {
    AddPerson("Anna", "Berg", Sex::Female);
    WriteAndRead();
    // The dumps are not compared here: the tree read back has a submitter that the first one
    // lacks.
    ASSERT_NE(FamTree->FileSubmitter, nullptr);
    EXPECT_EQ(FamTree->FileSubmitter->Name, "unknown");
    EXPECT_EQ(ImportReport.SourceSystem(), "TIRU-1.00");
}

// Names and dates as other programs write them: what the reader keeps, the
// writer writes so that it reads back the same.
TEST_F(RoundTripTest, OddNamesAndDatesReadFromAFileReadBackTheSame) {
    const char* const Names[] = {"Gerald R/Jr/Ford/",
                                 "Ursula/Ursula /Werthmanns/Werthmann/",
                                 "Gerald Rudolph /Ford/ Jr",
                                 "/Ford/",
                                 "Anna /Berg",
                                 "Anna",
                                 "  Anna  /  Berg  / x ",
                                 "A/B/C/D",
                                 "///",
                                 "Johann _Friedrich_ /Meier/"};
    const char* const Dates[] = {"BET 11 FEB 1731",
                                 "12 JAN 1750/51",
                                 "1699/00",
                                 "@#DJULIAN@ 12 JAN 1750",
                                 "@#DFRENCH R@ 12 VEND 10",
                                 "@#DHEBREW@ 5 TSH 5760",
                                 "577 BC",
                                 "1 JAN 577 BC",
                                 "ABT 1900 AND 1910",
                                 "FROM 1900 TO FOO",
                                 "FROM FOO TO 1910",
                                 "BET FOO AND 1910",
                                 "BEF FOO",
                                 "5 MAR",
                                 "5 1900",
                                 "INT 1995 (from his age)",
                                 "(unknown)",
                                 "70000",
                                 "Bet 925 and 985",
                                 "BET 925 985 AND",
                                 "FROM 1 jan 1900 TO dec 1910",
                                 "TO  1910"};
    // The header declares UTF-8, the encoding the writer uses as well.
    std::string File = "0 HEAD\n1 CHAR UTF-8\n";
    int Number = 0;
    for (const char* Name : Names)
        File += "0 @I" + std::to_string(++Number) + "@ INDI\n1 NAME " + Name + "\n";
    // No new record starts here, so all 22 births belong to the last person of the names above.
    for (const char* Date : Dates)
        File += "1 BIRT\n2 DATE " + std::string(Date) + "\n";
    ASSERT_TRUE(ReadGedcomBytes(File + "0 TRLR\n"));
    // The starting point is the tree as first read, not the text. The reader may simplify an odd
    // value once, but a save must not change it further.
    const std::string First = Dump();
    WriteAndRead();
    EXPECT_EQ(Dump(), First);
    for (const TIndividual* Indi : FamTree->INDIviduals)
        EXPECT_EQ(Indi->GivenNames.find('/'), std::string::npos) << Indi->GivenNames;
    // The surname runs from the first slash to the last: in "Gerald R/Jr/Ford/" that leaves
    // "Jr/Ford", with the inner slash kept. Given names therefore never contain one.
    EXPECT_EQ(FamTree->INDIviduals.GetItem(0)->Surname, "Jr/Ford");
}

// Every name of up to six letters, blanks and slashes reads back the same
// after a save.
TEST_F(RoundTripTest, EveryNameOfLettersBlanksAndSlashesReadsBackTheSame) {
    // Last holds the names of the previous length and starts with the empty one, so the first
    // round gives "a", " " and "/".
    std::vector<std::string> Names = {"x"}, Last = {""};
    for (int Length = 1; Length <= 6; ++Length) {
        std::vector<std::string> Longer;
        for (const std::string& N : Last)
            for (char C : {'a', ' ', '/'})
                Longer.push_back(N + C);
        // Has to come before the move below, which gives the contents of Longer away.
        Names.insert(Names.end(), Longer.begin(), Longer.end());
        Last = std::move(Longer);
    }
    std::string File = "0 HEAD\n";
    int Number = 0;
    for (const std::string& Name : Names)
        File += "0 @I" + std::to_string(++Number) + "@ INDI\n1 NAME " + Name + "\n";
    ASSERT_TRUE(ReadGedcomBytes(File + "0 TRLR\n"));
    // 3 + 9 + 27 + 81 + 243 + 729 = 1092 names, and "x" makes 1093. A name of blanks or slashes
    // only must not cost its person.
    ASSERT_EQ(FamTree->INDIviduals.Count(), static_cast<int>(Names.size()));
    const std::string First = Dump();
    WriteAndRead();
    EXPECT_EQ(Dump(), First);
}

// Every input the fuzzers once stopped on reads back the same after it was
// written, and a file written from it is written the same again (the
// writer's fuzz target checks the same).
TEST_F(RoundTripTest, EveryFileTheFuzzerBrokeOnceReadsBackTheSame) {
    // Counts the files that held a tree, so that the test cannot pass without having compared one.
    int Trees = 0;
    for (const fs::path& File : FuzzFindings()) {
        SCOPED_TRACE(File.string());
        if (!ReadGedcomFile(File.string()))
            continue; // no family tree, nothing to write
        ++Trees;
        const std::string First = Dump();
        WriteAndRead();
        EXPECT_EQ(Dump(), First);
        // The tree now comes from a written file, and from here on the bytes must repeat. The
        // result of the first save is not compared, as it was made from the foreign input.
        const std::string Written = WriteAndRead();
        EXPECT_EQ(WriteAndRead(), Written);
    }
    EXPECT_GT(Trees, 0);
}

// Every sample file: read, write, read again gives the same tree.
TEST_F(RoundTripTest, EverySampleFileReadsBackTheSame) {
    SHARED_GEDCOM_PATH(Samples, "");
    int Files = 0;
    for (const auto& Entry : fs::recursive_directory_iterator(Samples)) {
        std::string Extension = Entry.path().extension().string();
        // The cast keeps bytes above 127 from reaching tolower as negative values, for which its
        // behavior is undefined. In lower case, ".GED" files are found too.
        for (char& C : Extension)
            C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
        if (!Entry.is_regular_file() || Extension != ".ged")
            continue;
        SCOPED_TRACE(Entry.path().string());
        ++Files;
        ASSERT_TRUE(ReadGedcomFile(Entry.path().string()));
        const std::string First = Dump();
        // Taken before WriteAndRead, whose load fills the report anew.
        const TReportSeverity Read = ImportReport.MaxSeverity();
        WriteAndRead();
        EXPECT_EQ(Dump(), First);
        // The lines kept from the file are reported again; the writer's own are none of them.
        EXPECT_LE(ImportReport.MaxSeverity(), std::max(Read, Severity::Warning));
        // A tree read from a written file writes the same bytes again.
        const std::string Written = WriteAndRead();
        EXPECT_EQ(WriteAndRead(), Written);
    }
    // A folder without samples must not count as success.
    EXPECT_GT(Files, 0);
}

// A source typed in the sources window is written, with its repository as a
// record of its own, under identifiers that the file's kept records do not
// use; read back, the file keeps it through the next save.
TEST_F(RoundTripTest, ASourceMadeInTheSourcesWindowIsWrittenAndKept) {
    // The file already uses @S0@ and @R0@, so numbers for the new records have to start at 1.
    ASSERT_TRUE(ReadGedcomBytes("0 HEAD\n0 @S0@ SOUR\n1 TITL Kirchenbuch\n1 REPO @R0@\n"
                                "0 @R0@ REPO\n1 NAME Pfarramt\n0 TRLR\n"));
    auto* Census = new TSource;
    Census->Title = {"Census 1900", "Kreis Kiel"};
    Census->Abbreviation = "VZ 1900";
    Census->Author = {"Statistisches Amt"};
    Census->Text = {"Blatt 12"};
    Census->Repository = "Stadtarchiv Kiel";
    FamTree->Add(Census);
    auto* Register = new TSource;
    Register->PublicationFacts = {"Kiel 1902"};
    // The same repository text as for the census: both sources have to share one REPO record,
    // @R1@.
    Register->Repository = "Stadtarchiv Kiel";
    FamTree->Add(Register);
    FamTree->Add(new TSource); // nothing typed: a record of its identifier only

    // Tags come in the writer's order, not in the order of the assignments above, and fields left
    // empty give no line. The second line of the title becomes a CONT.
    const std::string Sources = "0 @S1@ SOUR\r\n"
                                "1 AUTH Statistisches Amt\r\n"
                                "1 TITL Census 1900\r\n"
                                "2 CONT Kreis Kiel\r\n"
                                "1 ABBR VZ 1900\r\n"
                                "1 TEXT Blatt 12\r\n"
                                "1 REPO @R1@\r\n"
                                "0 @S2@ SOUR\r\n"
                                "1 PUBL Kiel 1902\r\n"
                                "1 REPO @R1@\r\n"
                                "0 @S3@ SOUR\r\n"
                                "0 @R1@ REPO\r\n"
                                "1 NAME Stadtarchiv Kiel\r\n";
    const std::string Kept =
        "0 @S0@ SOUR\r\n1 TITL Kirchenbuch\r\n1 REPO @R0@\r\n0 @R0@ REPO\r\n1 NAME Pfarramt\r\n";
    const std::string Written = WriteAndRead();
    // Searching for both parts joined also checks their places: the new records stand directly
    // before the kept ones.
    EXPECT_NE(Written.find(Sources + Kept), std::string::npos) << Written;
    // By now the new sources have been read from a file and are kept records themselves, so they
    // must come out unchanged under the same identifiers. The parts are searched for separately,
    // which leaves their order open.
    const std::string Again = WriteAndRead("again.ged");
    EXPECT_NE(Again.find(Kept), std::string::npos) << Again;
    EXPECT_NE(Again.find(Sources), std::string::npos) << Again;
}
