/*
 * Feeds the reader input that is damaged, extreme or no GEDCOM at all, and checks that a load ends
 * with a usable FamTree and a sensible ImportReport. Some tests give bytes straight to
 * ReadGedcomBytes, others go through a file. Random input comes from generators with fixed seeds,
 * so a failure can be repeated. Several tests load more than once in a row, which also shows that
 * nothing of the earlier tree is left.
 */
#include "ReaderTestSupport.h"
#include "WriterFixture.h"
#include "support/FuzzFindings.h"
#include "support/TempFolder.h"

#include "gedcom/GedcomWriter.h"

#include <fstream>
#include <random>
#include <sstream>

namespace {

class Robustness : public ReaderTest {};

// Puts the little-endian byte order mark first and a zero high byte after each character, which is
// correct UTF-16 for ASCII input only.
std::string Utf16LE(const std::string& Ascii) {
    std::string out = "\xFF\xFE";
    for (char c : Ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

TEST_F(Robustness, AnEmptyFileIsAnEmptyTreeAndOneByteNone) {
    TTempFolder folder;
    const std::filesystem::path file = folder / "tiny.ged";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read. Opening it again further down empties it first.
    std::ofstream(file, std::ios::binary) << "";
    EXPECT_TRUE(ReadGedcomFile(file.string()));
    EXPECT_EQ(FamTree->INDIviduals.Count(), 0);
    // The zero byte needs the constructor with a count, since a string made from the literal "\0"
    // would be empty.
    for (const std::string& bytes :
         {std::string("0"), std::string("\xFF"), std::string("\xFE"), std::string("\n"), std::string("@"),
          std::string(1, '\0'), std::string(" ")}) {
        std::ofstream(file, std::ios::binary) << bytes;
        EXPECT_FALSE(ReadGedcomFile(file.string()));
        EXPECT_EQ(FamTree->INDIviduals.Count(), 0);
        EXPECT_FALSE(FamTree->Modified);
    }
}

// Not a family tree: as for a file that cannot be opened, the load fails
// and leaves an empty tree and an empty report.
TEST_F(Robustness, AFileWithoutAnyGedcomRecordIsNoFamilyTree) {
    const char signature[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10";
    // The signature contains zero bytes, so its length is taken from the array, less the
    // terminator; built from the pointer alone, the string would end at the first zero.
    std::string picture(signature, sizeof signature - 1);
    std::mt19937 random(18);
    for (int i = 0; i < 4096; ++i)
        picture += static_cast<char>(random());
    // The last input has well-formed lines, but neither ZZZ nor QQQ is a known record, so correct
    // levels alone do not make a family tree.
    for (const std::string& bytes :
         {picture, std::string("Hello,\nthis is a letter.\n"), std::string("0 ZZZ\n1 NAME x\n0 QQQ\n")}) {
        EXPECT_FALSE(ReadGedcomBytes(bytes));
        EXPECT_EQ(ImportReport.Count(), 0);
        EXPECT_EQ(FamTree->INDIviduals.Count(), 0);
    }
    // One known record is enough, even without any person or after a line of garbage.
    for (const std::string& bytes : {std::string("0 HEAD\n"), std::string("0 @R1@ REPO\n1 NAME x\n"),
                                     std::string("garbage\n0 @I1@ INDI\n")})
        EXPECT_TRUE(ReadGedcomBytes(bytes)) << bytes;
}

TEST_F(Robustness, AnOddLastByteOfUtf16IsDropped) {
    // The extra byte is half a UTF-16 unit. Kept, it would be a stray character after the last
    // line.
    ReadGedcomBytes(Utf16LE("0 HEAD\n0 @I1@ INDI\n1 NAME Anna /Berg/\n") + "\x31");
    ASSERT_EQ(FamTree->INDIviduals.Count(), 1);
    EXPECT_EQ(Person(0)->Surname, "Berg");
    // The length is given because of the zero byte. Behind the big-endian mark only half a unit is
    // left, so the text is empty and the person of the load before must be gone.
    ReadGedcomBytes(std::string("\xFE\xFF\0", 3));
    EXPECT_EQ(FamTree->INDIviduals.Count(), 0);
}

TEST_F(Robustness, BinaryGarbageLoadsWithoutHarm) {
    std::mt19937 random(20261221);
    // The prefixes lead the same kind of garbage through different decodings: unmarked, UTF-16 in
    // both byte orders, and UTF-8 by its mark or by the header.
    for (const std::string& prefix : {std::string(), std::string("\xFF\xFE"), std::string("\xFE\xFF"),
                                      std::string("\xEF\xBB\xBF"), std::string("0 HEAD\n1 CHAR UTF-8\n")}) {
        std::string bytes = prefix;
        for (int i = 0; i < 1 << 18; ++i) {
            unsigned r = random();
            // Mostly structure characters, so the garbage reaches the record readers.
            static const char structure[] = "0123 @\n\r\tINDFAMNOTECONTCHIL_";
            // About two in three draws pick a structure character, the rest any byte. The length
            // less one keeps the array's terminator out of the choice.
            bytes += r % 3 ? structure[r % (sizeof structure - 1)] : static_cast<char>(r >> 8);
        }
        // The result is not checked, as it depends on whether the garbage happens to contain a
        // known record.
        ReadGedcomBytes(bytes);
        EXPECT_FALSE(FamTree->Modified);
    }
}

TEST_F(Robustness, AFiftyMegabyteLineIsOneValue) {
    // 50 * 1,048,576 = 52,428,800 characters.
    const std::size_t size = 50u << 20;
    std::string bytes = "0 @I1@ INDI\n1 NOTE ";
    bytes.append(size, 'x');
    bytes += "\n1 SEX F\n0 TRLR\n";
    ReadGedcomBytes(std::move(bytes));
    ASSERT_EQ(FamTree->NOTEs.Count(), 1);
    EXPECT_EQ(FamTree->NOTEs.GetItem(0)->Text.at(0).size(), size);
    EXPECT_EQ(Person(0)->Sex, Sex::Female);

    std::string line = "0 HEAD\n" + std::string(size, 'y'); // no level, no line end
    ReadGedcomBytes(std::move(line));
    // The whole line goes into the report: 19 characters of message and 52,428,800 of text. Unlike
    // paths, it is not shortened.
    EXPECT_EQ(ReportTexts().at(0).size(), std::string("indentation Fault  ").size() + size);
}

TEST_F(Robustness, RecordsPointingAtThemselvesOrAtNothing) {
    // The links fail for different reasons. @N404@ and @I404@ do not exist, while @I1@ as a note
    // or family and @F1@ as a wife or child exist but are of the wrong kind; these must not be
    // linked either.
    LoadLines({"0 @I1@ INDI", "1 FAMC @F1@", "1 FAMS @F1@", "1 NOTE @I1@", "1 OBJE @I1@", "1 FAMC @I1@",
               "0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @F1@", "1 CHIL @I1@", "1 CHIL @F1@", "1 NOTE @N1@",
               "0 @N1@ NOTE @N1@", "0 @F2@ FAM", "1 HUSB @I404@", "1 CHIL @I404@", "1 NOTE @N404@",
               "0 TRLR"});
    TIndividual* p = Person(0);
    ASSERT_EQ(p->FAMC.Count(), 1);
    EXPECT_EQ(p->GetFather(), p); // the file says so; nothing loops over it
    EXPECT_EQ(Family(0)->Wife, nullptr);
    EXPECT_EQ(Family(0)->Children.count(), 1);
    EXPECT_TRUE(p->Notes.Empty());
    // On a NOTE record the value is text, even when it looks like a pointer.
    EXPECT_EQ(Family(0)->notes.GetItem(0)->Text, TStringList{"@N1@"});
    EXPECT_EQ(Family(1)->Husband, nullptr);
    EXPECT_EQ(Family(1)->Children.count(), 0);
}

TEST_F(Robustness, DeepAndHugeLevelsStayBounded) {
    std::string bytes = "0 @F1@ FAM\n1 CHIL @I1@\n";
    // Each line lies one level below the one before, so anything that calls itself once per level
    // would go 100,000 calls deep.
    for (int level = 2; level <= 100000; ++level)
        bytes += std::to_string(level) + " FOO\n";
    for (int i = 0; i < 1000; ++i)
        bytes += "100001 FOO\n";
    // This level has twenty digits and does not fit in 64 bits; the record after it must still be
    // read.
    bytes += "99999999999999999999 BAR\n0 @I1@ INDI\n";
    ReadGedcomBytes(std::move(bytes));
    ASSERT_EQ(FamTree->INDIviduals.Count(), 1);
    EXPECT_EQ(Family(0)->Children.count(), 1);
    for (int i = 0; i < ImportReport.Count(); ++i)
        EXPECT_LT(ImportReport.Line(i).Text.size(), 300u); // paths keep their last tags only
    // The deep lines are kept below the child, with the steps between their levels.
    const std::string written = Render();
    // The person read as @I1@ is written as @I0@, because the writer numbers persons anew.
    EXPECT_NE(written.find("1 CHIL @I0@\r\n2 FOO\r\n3 FOO\r\n"), std::string::npos);
    EXPECT_NE(written.find("\r\n100000 FOO\r\n100001 FOO\r\n"), std::string::npos);
}

// A skipped line's own continuation lines, then a deeper line with long ones:
// the report names the skipped line with its whole value.
TEST_F(Robustness, ASkippedContinuedValueIsReportedWhole) {
    ASSERT_TRUE(ReadGedcomFile(Fixture("skipped-continued-value.ged").string()));
    EXPECT_TRUE(Reported("Ignoring Block  NAME Anna Maria Louise /Berger/", Severity::Warning));
    EXPECT_TRUE(Reported("Ignoring Block  SOUR @S1@, the church book of Kiel", Severity::Warning));
    EXPECT_EQ(Person(0)->Surname, "Berger");
    EXPECT_EQ(Person(0)->Sex, Sex::Female);
}

// Every input the fuzzer once broke the reader with keeps what every load
// promises (the fuzz target checks the same).
TEST_F(Robustness, EveryFileTheFuzzerBrokeOnceLoads) {
    for (const std::filesystem::path& file : FuzzFindings()) {
        SCOPED_TRACE(file.string());
        ReadGedcomFile(file.string()); // bytes without any record are no family tree: False
        // Even a load that returns false has to leave a tree, which the checks below rely on.
        ASSERT_NE(FamTree, nullptr);
        EXPECT_FALSE(FamTree->Modified);
        EXPECT_GE(ImportReport.MaxSeverity(), Severity::Information);
        EXPECT_LE(ImportReport.MaxSeverity(), Severity::Error);
        // These lists hold identifiers only while a load is running.
        for (TIndividual* person : FamTree->INDIviduals)
            EXPECT_TRUE(person->IDFamc.empty() && person->IDFams.empty() && person->IDnotes.empty());
    }
}

} // namespace
