/*
 * Feeds short texts to TGedcomLineReader and checks the lines it hands back, its counters and the
 * messages it leaves in a TImportReport. A reader is built from the text, a flag for UTF-16 input,
 * the report and, in one test, a progress sink. Reading then goes forward through ReadGedcomLine
 * until AtEnd, while UngetGedcomLine and SkipGedcomBlock act on the line read last. The readers
 * are used directly here, so no family tree is involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gedcom/LineReader.h"

namespace {

// On a level 0 line with an identifier, Value holds the identifier and Text whatever follows the
// tag. Text defaults to empty, so that only the one case that has such text needs to name it.
struct ParseCase {
    const char* Line;
    std::int32_t Level;
    const char* Tag;
    const char* Value;
    TTagCode Code;
    const char* Text = "";
};

class ParseLine : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseLine, SplitsLevelTagValueAndCode) {
    const ParseCase& c = GetParam();
    TImportReport report;
    // The line end closes the line under test. Only the first line is read, so what follows that
    // line end plays no part.
    std::string text = std::string(c.Line) + "\n";
    TGedcomLineReader reader(text, false, report);
    TGedcomLine line = reader.ReadGedcomLine();
    EXPECT_EQ(line.Level, c.Level);
    EXPECT_EQ(line.Tag, c.Tag);
    EXPECT_EQ(line.Value, c.Value);
    EXPECT_EQ(line.Code, c.Code);
    EXPECT_EQ(line.Text, c.Text);
    // Odd lines count too: an unknown tag or an oversized level is no matter for the reader to
    // report. Judging the tag is left to its caller.
    EXPECT_EQ(report.Count(), 0);
}

// One blank after the tag is the separator and further blanks belong to the value, so "2 DATE  3
// MAR 1870" gives " 3 MAR 1870". A level too large for the field is capped at 1000000. An
// identifier is taken out only at level 0 and only with both "@" signs: "0 @I1 INDI" and "1 @I1@
// INDI" keep it as their tag. Behind an identifier the whole rest must be a known tag, as "INDI
// junk" shows, except that NOTE may carry text. Tag keeps the spelling of the file even where Code
// unites two spellings, as for "BIRTH".
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseLine,
    ::testing::Values(
        ParseCase{"0 HEAD", 0, "HEAD", "", Tag::HEAD},
        ParseCase{"0 @I12@ INDI", 0, "INDI", "@I12@", Tag::INDI},
        ParseCase{"1 NAME Anna /Berg/", 1, "NAME", "Anna /Berg/", Tag::NAME},
        ParseCase{"2 DATE  3 MAR 1870", 2, "DATE", " 3 MAR 1870", Tag::DATE},
        ParseCase{"2 PLAC Kiel  ", 2, "PLAC", "Kiel  ", Tag::PLAC},
        ParseCase{"1NAME X", 1, "NAME", "X", Tag::NAME}, ParseCase{"10 CONT x", 10, "CONT", "x", Tag::CONT},
        ParseCase{"99 CONT deep", 99, "CONT", "deep", Tag::CONT},
        ParseCase{"99999999999999999999 CONT x", 1000000, "CONT", "x", Tag::CONT},
        ParseCase{"   2 DATE 1 JAN 1900", 2, "DATE", "1 JAN 1900", Tag::DATE},
        ParseCase{"\t1 SEX M", 1, "SEX", "M", Tag::SEX}, ParseCase{"0 @F3@ FAM", 0, "FAM", "@F3@", Tag::FAM},
        ParseCase{"0 @N1@ NOTE First line", 0, "NOTE", "@N1@", Tag::NOTE, "First line"},
        ParseCase{"0 @N1@ NOTE", 0, "NOTE", "@N1@", Tag::NOTE},
        ParseCase{"0 @I1@  INDI \r", 0, "INDI", "@I1@", Tag::INDI},
        ParseCase{"0 @I1@ INDI junk", 0, "INDI junk", "@I1@", Tag::Unknown},
        ParseCase{"0 @I1 INDI", 0, "@I1", "INDI", Tag::Unknown},
        ParseCase{"0 @I1@", 0, "", "@I1@", Tag::Unknown},
        ParseCase{"1 @I1@ INDI", 1, "@I1@", "INDI", Tag::Unknown},
        ParseCase{"1 BIRTH", 1, "BIRTH", "", Tag::BIRT}, ParseCase{"1 birt", 1, "birt", "", Tag::Unknown},
        ParseCase{"1 BIRTHDAY", 1, "BIRTHDAY", "", Tag::Unknown},
        ParseCase{"1 ORDN", 1, "ORDN", "", Tag::ORDN}, ParseCase{"1 NOTE ", 1, "NOTE", "", Tag::NOTE},
        ParseCase{"1", 1, "", "", Tag::Unknown}));

// Turns each remaining line into "level|tag|value", so a whole file compares as one list. Code and
// Text are left out, and a line without value ends in "|".
std::vector<std::string> ReadAll(TGedcomLineReader& Reader) {
    std::vector<std::string> lines;
    while (!Reader.AtEnd()) {
        TGedcomLine l = Reader.ReadGedcomLine();
        lines.push_back(std::to_string(l.Level) + "|" + std::string(l.Tag) + "|" + std::string(l.Value));
    }
    return lines;
}

// None of the five texts ends with a line end, because in 8-bit input that would add an empty line
// to the result. Lines of nothing but blanks or tabs vanish like empty ones.
TEST(LineReader, LineEndsAndEmptyLinesAllGiveTheSameLines) {
    const std::vector<std::string> expected = {"0|HEAD|", "1|NAME|Anna /Berg/", "0|TRLR|"};
    for (const char* text :
         {"0 HEAD\r\n1 NAME Anna /Berg/\r\n0 TRLR", "0 HEAD\n1 NAME Anna /Berg/\n0 TRLR",
          "0 HEAD\r1 NAME Anna /Berg/\r0 TRLR", "\n\r\n0 HEAD\n\n\r\r1 NAME Anna /Berg/\n\n0 TRLR",
          "0 HEAD\n   \n\t\n1 NAME Anna /Berg/\n0 TRLR"}) {
        TImportReport report;
        TGedcomLineReader reader(text, false, report);
        EXPECT_EQ(ReadAll(reader), expected) << text;
        EXPECT_EQ(report.Count(), 0);
    }
}

// The empty line comes out as "0||": level 0 without tag or value. Callers therefore meet what
// looks like a record without a name after the last real line.
TEST(LineReader, AnEightBitLineEndAtTheEndYieldsOneMoreEmptyLineButUtf16DoesNot) {
    TImportReport report;
    TGedcomLineReader eightBit("0 HEAD\n", false, report);
    EXPECT_EQ(ReadAll(eightBit), (std::vector<std::string>{"0|HEAD|", "0||"}));
    TGedcomLineReader utf16("0 HEAD\n", true, report);
    EXPECT_EQ(ReadAll(utf16), (std::vector<std::string>{"0|HEAD|"}));
    TGedcomLineReader noEnd("0 HEAD", false, report);
    EXPECT_EQ(ReadAll(noEnd), (std::vector<std::string>{"0|HEAD|"}));
    TGedcomLineReader empty("", false, report);
    EXPECT_TRUE(empty.AtEnd());
    EXPECT_EQ(empty.ReadGedcomLine().Level, 0); // reading past the end gives empty lines, never garbage
    EXPECT_EQ(empty.ReadGedcomLine().Tag, "");
}

TEST(LineReader, APushedBackLineIsReadOnceMoreAndNotCountedAgain) {
    TImportReport report;
    TGedcomLineReader reader("0 HEAD\n1 SOUR X\n0 TRLR\n", false, report);
    reader.ReadGedcomLine();
    EXPECT_EQ(reader.ReadGedcomLine().Tag, "SOUR");
    // The second call changes nothing: the reader steps back by one line at most, so SOUR comes
    // again and not HEAD.
    reader.UngetGedcomLine();
    reader.UngetGedcomLine();
    EXPECT_EQ(reader.ReadGedcomLine().Tag, "SOUR");
    EXPECT_EQ(reader.ReadGedcomLine().Tag, "TRLR");
    // HEAD, SOUR and TRLR make three, although four calls returned a real line.
    EXPECT_EQ(reader.LinesRead(), 3);
}

TEST(LineReader, SkippingABlockDropsItsSubLinesWithOneWarning) {
    TImportReport report;
    TGedcomLineReader reader(
        "1 NAME Anna /Berg/\n2 GIVN Anna\n3 X y\n2 SURN Berg\n1 SEX F\n1 FAMC @F1@\n1 SEX M\n", false,
        report);
    reader.ReadGedcomLine();
    // Drops the lines deeper than the NAME line just read, which are GIVN, X and SURN, and stops
    // before "1 SEX F". That line must stay unread, or the caller would lose the start of the next
    // block.
    reader.SkipGedcomBlock();
    EXPECT_EQ(reader.SkippedLines(), 3);
    ASSERT_EQ(report.Count(), 1);
    EXPECT_EQ(report.Line(0).Text, "Ignoring Block  NAME Anna /Berg/");
    EXPECT_EQ(report.Line(0).Severity, Severity::Warning);
    EXPECT_EQ(reader.ReadGedcomLine().Value, "F");

    reader.ReadGedcomLine(); // a block without sub-lines goes silently
    reader.SkipGedcomBlock();
    EXPECT_EQ(reader.SkippedLines(), 3);
    EXPECT_EQ(report.Count(), 1);
    EXPECT_EQ(reader.ReadGedcomLine().Value, "M");
}

TEST(LineReader, ALineWithoutLevelIsReportedAndSkipped) {
    TImportReport report;
    TGedcomLineReader reader("1 NAME A\nthe rest of a broken note\n1 SEX F\n", false, report);
    reader.ReadGedcomLine();
    // One call is enough: the reader reports the broken line and goes on by itself to the next
    // line that has a level.
    EXPECT_EQ(reader.ReadGedcomLine().Tag, "SEX");
    ASSERT_EQ(report.Count(), 1);
    EXPECT_EQ(report.Line(0).Text, "indentation Fault  the rest of a broken note");
    EXPECT_EQ(report.Line(0).Severity, Severity::Error);
}

TEST(LineReader, LinesHaveNoLengthLimit) {
    TImportReport report;
    // 1 << 20 gives a value of 1048576 characters. Reading SEX afterwards shows that no part of
    // the long line was left over as a line of its own.
    std::string value(1 << 20, 'x');
    std::string text = "1 NOTE " + value + "\n1 SEX F\n";
    TGedcomLineReader reader(text, false, report);
    EXPECT_EQ(reader.ReadGedcomLine().Value, value);
    EXPECT_EQ(reader.ReadGedcomLine().Tag, "SEX");
}

// Keeps the percentages only. Being in the unnamed namespace, it does not clash with a class of
// the same name in another test source.
class RecordingProgress : public TProgressSink {
public:
    void Show() override {}
    void Position(int Percent) override { Positions.push_back(Percent); }
    void Hide() override {}
    std::vector<int> Positions;
};

TEST(LineReader, ProgressFollowsTheBytesReadUpToNinetyPercentAndNoMoreOftenThanNeeded) {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "1 NAME Person " + std::to_string(i) + "\n";
    TImportReport report;
    RecordingProgress progress;
    TGedcomLineReader reader(text, false, report, &progress);
    while (!reader.AtEnd())
        reader.ReadGedcomLine();
    // Must stop the test on failure, since front() and back() below are undefined on an empty
    // vector.
    ASSERT_FALSE(progress.Positions.empty());
    // 0 to 90 are 91 different values, so 92 leaves room for one repeat. With 20000 lines, a call
    // for each line would go far beyond it.
    EXPECT_LE(progress.Positions.size(), 92u);
    EXPECT_TRUE(std::is_sorted(progress.Positions.begin(), progress.Positions.end()));
    EXPECT_EQ(progress.Positions.front(), 0);
    // Reading ends at 90; the rest of the scale is left for the steps of a load that follow
    // reading.
    EXPECT_EQ(progress.Positions.back(), 90);
}

} // namespace
