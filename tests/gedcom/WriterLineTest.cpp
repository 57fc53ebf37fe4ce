#include <gtest/gtest.h>

#include <string>

#include "gedcom/AnsiEncoding.h"
#include "gedcom/GedcomWriter.h"
#include "texts/Windows1252.h"

namespace {

std::string Line(int Level, const std::string& Text) {
    std::string Out;
    WriteGedcomLine(Out, Level, Text);
    return Out;
}

} // namespace

TEST(WriterLine, IsLevelBlankTextAndCrLf) {
    EXPECT_EQ(Line(0, "HEAD"), "0 HEAD\r\n");
    EXPECT_EQ(Line(3, "AGE  25Y"), "3 AGE  25Y\r\n");
    EXPECT_EQ(Line(1, "FORM "), "1 FORM \r\n");
    EXPECT_EQ(Line(12, "X y"), "12 X y\r\n");
}

TEST(WriterLine, KeepsUpTo253CharactersOnOneLine) {
    const std::string Full = "CONT " + std::string(253 - 7, 'x');
    EXPECT_EQ(Line(1, Full), "1 " + Full + "\r\n");
}

TEST(WriterLine, GoesOnInConcLinesInsteadOfCutting) {
    const std::string Text(300, 'x');
    const std::string Out = Line(1, "CONT " + Text);
    // A continued "CONT" line is continued beside it, as notes are.
    EXPECT_EQ(Out, "1 CONT " + Text.substr(0, 246) + "\r\n1 CONC " + Text.substr(246) + "\r\n");
    EXPECT_EQ(Out.find("\r\n"), 253u);

    const std::string Place(600, 'p');
    EXPECT_EQ(Line(2, "PLAC " + Place), "2 PLAC " + Place.substr(0, 246) + "\r\n3 CONC " +
                                            Place.substr(246, 246) + "\r\n3 CONC " + Place.substr(492) +
                                            "\r\n");
}

TEST(WriterLine, CutsBetweenTwoNonBlanksWherePossible) {
    // The cut at 246 characters would fall after a blank: it moves back into the word before.
    const std::string Text = std::string(240, 'a') + " bcde fghij";
    EXPECT_EQ(Line(1, "CONT " + Text), "1 CONT " + std::string(240, 'a') + " bcd\r\n1 CONC e fghij\r\n");
    const std::string Blanks(300, ' ');
    EXPECT_EQ(Line(1, "CONT " + Blanks),
              "1 CONT " + Blanks.substr(0, 246) + "\r\n1 CONC " + Blanks.substr(246) + "\r\n");
}

TEST(WriterLine, CountsCharactersNotBytesAndNeverSplitsOne) {
    std::string Umlauts;
    for (int i = 0; i < 250; ++i)
        Umlauts += "ä";
    std::string Out = Line(1, "CONT " + Umlauts);
    EXPECT_EQ(Out, "1 CONT " + Umlauts.substr(0, 2 * 246) + "\r\n1 CONC " + Umlauts.substr(2 * 246) + "\r\n");
}

TEST(WriterLine, ALineBreakInTheTextStartsAContLine) {
    EXPECT_EQ(Line(2, "PLAC Kiel\nHolstein"), "2 PLAC Kiel\r\n3 CONT Holstein\r\n");
    EXPECT_EQ(Line(1, "CONT a\r\nb\rc"), "1 CONT a\r\n1 CONT b\r\n1 CONT c\r\n");
}

TEST(WriterLine, FindsALineBreakAtAnyPlaceOfAValueOfAnyLength) {
    // Values are scanned a word at a time: a break in the last, partly filled
    // word must count as one in the first. Tabs, umlauts and blanks are no breaks.
    for (std::size_t Size = 1; Size <= 24; ++Size) {
        const std::string Plain(Size, 'x');
        EXPECT_EQ(Line(1, "NOTE " + Plain), "1 NOTE " + Plain + "\r\n");
        for (std::size_t At = 0; At < Size; ++At)
            for (char Break : {'\n', '\r'}) {
                std::string Value = Plain;
                Value[At] = Break;
                EXPECT_EQ(Line(1, "NOTE " + Value),
                          "1 NOTE " + Plain.substr(0, At) + "\r\n2 CONT " + Plain.substr(At + 1) + "\r\n")
                    << Size << " " << At;
            }
    }
    EXPECT_EQ(Line(1, "NOTE \tä\x0B\x0C\x0E \x7F\tü"), "1 NOTE \tä\x0B\x0C\x0E \x7F\tü\r\n");
}

TEST(AnsiEncoding, TellsWhetherEveryCharacterHasAByte) {
    const struct {
        const char* Text;
        bool Fits;
    } Cases[] = {
        {"plain", true},     {"Müller", true},  {"€ – ‚ Ÿ", true},   {"\xC2\x81\xC2\x9D", true},
        {"\xC2\x80", false}, {"Łukasz", false}, {"日本", false},     {"\xF0\x9F\x98\x80", false},
        {"\xFC", false},     {"\xC3", false},   {"\xC0\xBC", false}, // stray, cut, overlong
    };
    for (const auto& Case : Cases) {
        // Behind plain text and a character that fits, as in a whole file.
        const std::string Original = std::string("abc ä ") + Case.Text + " ö";
        std::string Text = Original;
        EXPECT_EQ(EncodeWindows1252(Text), Case.Fits) << Case.Text;
        if (!Case.Fits) {
            EXPECT_EQ(Text, Original);
        }
    }
}

TEST(AnsiEncoding, EncodesEveryByteBackFromWhatTheReaderDecodes) {
    std::string AllBytes;
    for (int B = 1; B < 256; ++B)
        AllBytes += static_cast<char>(B);
    // Runs of plain text of every length between the others, as in a whole file.
    std::string Mixed;
    for (int Run = 0; Run < 20; ++Run)
        Mixed += std::string(Run, 'a') + static_cast<char>(0x80 + Run) + static_cast<char>(0xFF - Run);
    for (const std::string& Bytes : {AllBytes, Mixed}) {
        std::string Text = Windows1252ToUtf8(Bytes);
        ASSERT_TRUE(EncodeWindows1252(Text));
        EXPECT_EQ(Text, Bytes);
    }
}
