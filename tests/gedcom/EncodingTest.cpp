/*
 * Checks how the bytes of a GEDCOM file become text, at three depths: DetectEncoding choosing an
 * encoding, DecodeGedcomText turning bytes into UTF-8, and ReadGedcomFile filling the open tree.
 * The matrix test takes one UTF-8 fixture, sets its line ends and its header's character set,
 * encodes it and reads it back from a temporary file. The encoders are built here on CodePoints
 * and call none of the functions under test, so a decoding error cannot cancel itself out.
 */
#include "ReaderTestSupport.h"
#include "support/SharedGedcom.h"
#include "support/TempFolder.h"

#include <fstream>
#include <sstream>

#include "gedcom/TextEncoding.h"

namespace {

std::string ReadFile(const std::filesystem::path& Path) {
    std::ifstream in(Path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Decodes without checking, so the input must be well-formed UTF-8. The lead byte gives the length
// n and its mask: for € (E2 82 AC) n is 3, the mask 0xFF >> 4 leaves 2, and the next two bytes add
// six bits each, giving 0x82 and then 0x20AC.
std::u32string CodePoints(const std::string& Utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < Utf8.size();) {
        auto b = static_cast<unsigned char>(Utf8[i]);
        int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? b : b & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k)
            cp = cp << 6 | (static_cast<unsigned char>(Utf8[i + k]) & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

// Puts a byte order mark first. A character above U+FFFF becomes a surrogate pair: U+1F600 less
// 0x10000 is 0xF600, whose upper bits 0x3D give D83D and whose lower ten bits 0x200 give DE00.
std::string Utf16(const std::string& Utf8, bool BigEndian) {
    std::string out;
    auto unit = [&](char16_t u) {
        char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        out += BigEndian ? hi : lo;
        out += BigEndian ? lo : hi;
    };
    unit(0xFEFF);
    for (char32_t cp : CodePoints(Utf8)) {
        if (cp >= 0x10000) {
            unit(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            unit(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            unit(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string Windows1252(const std::string& Utf8) {
    // The position in this string plus 0x80 is the byte: € at 0 gives 0x80, „ at 4 gives 0x84. The
    // escapes hold the places of bytes without a printable character; without them the later ones
    // would shift.
    const std::u32string high = U"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009Džž";
    std::string out;
    for (char32_t cp : CodePoints(Utf8)) {
        auto k = high.find(cp);
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
            out += static_cast<char>(cp);
        else if (k != std::u32string::npos)
            out += static_cast<char>(0x80 + k);
        else
            ADD_FAILURE() << "not in Windows-1252: " << static_cast<unsigned>(cp);
    }
    return out;
}

std::string WithLineEnds(std::string Text, const std::string& End) {
    std::string out;
    for (char c : Text)
        out += c == '\n' ? End : std::string(1, c);
    return out;
}

// 9 is the length of {CHARSET}. A text without the placeholder, such as the empty one ReadFile
// gives for a missing file, makes replace throw std::out_of_range.
std::string WithCharset(std::string Text, const std::string& Charset) {
    return Text.replace(Text.find("{CHARSET}"), 9, Charset);
}

struct Variant {
    const char* Name;
    std::string (*Encode)(const std::string&);
};

const Variant Variants[] = {
    {"ansi", [](const std::string& t) { return Windows1252(WithCharset(t, "ANSI")); }},
    {"utf8-by-char", [](const std::string& t) { return WithCharset(t, "UTF-8"); }},
    {"utf8-by-bom", [](const std::string& t) { return "\xEF\xBB\xBF" + WithCharset(t, "ANSI"); }},
    {"utf16le", [](const std::string& t) { return Utf16(WithCharset(t, "UNICODE"), false); }},
    {"utf16be", [](const std::string& t) { return Utf16(WithCharset(t, "UNICODE"), true); }},
};
const char* const LineEnds[] = {"\n", "\r\n", "\r"};

class Encodings : public ReaderTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(Encodings, EveryEncodingAndLineEndReadsTheSameTree) {
    const Variant& variant = Variants[std::get<0>(GetParam())];
    std::string base = ReadFile(Fixture("encoding-base.ged"));
    TTempFolder folder;
    const std::filesystem::path file = folder / "encoded.ged";
    {
        // Line ends are set before encoding, so that in UTF-16 they become two-byte units like the
        // other characters. The block closes the file, and so flushes it, before it is read.
        std::ofstream out(file, std::ios::binary);
        out << variant.Encode(WithLineEnds(base, LineEnds[std::get<1>(GetParam())]));
    }
    ASSERT_TRUE(ReadGedcomFile(file.string()));

    ASSERT_EQ(FamTree->INDIviduals.Count(), 2);
    EXPECT_EQ(Person(0)->GivenNames, "Jürgen");
    EXPECT_EQ(Person(0)->Surname, "Müller");
    EXPECT_EQ(Person(0)->Events.GetItem(0)->Place.Name, "Düsseldorf");
    EXPECT_EQ(Person(0)->Notes.GetItem(0)->Text, (TStringList{"Preis: 5 € – „gut“", "Zoë Æsir ÿ", "þorn"}));
    EXPECT_EQ(Person(1)->GetFullName(), "Ångström Øre");
    EXPECT_EQ(ImportReport.SourceSystem(), "Prüfung-1.0");
    std::vector<std::string> report{"INDI Tag unknown: _UID x"};
    if (std::string(variant.Name) == "utf8-by-bom") // the mark decides over the header's "ANSI"
        report.insert(report.begin(), "character set read as UTF-8 (the header says ANSI)");
    EXPECT_EQ(ReportTexts(), report);
}

// Five variants by three line ends. The ranges are written out, so a row added to Variants or
// LineEnds is tested only once they are raised.
INSTANTIATE_TEST_SUITE_P(Matrix, Encodings,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Range(0, 3)));

TEST(Encoding, TheFirstBytesOrTheHeaderChooseTheEncoding) {
    using E = TGedcomEncoding;
    // Strings with zero bytes carry their length, as they would otherwise end at the first zero.
    // Without a byte order mark, zero bytes beside the first characters show UTF-16 and its byte
    // order. Well-formed multi-byte UTF-8 beats a header of ANSEL or IBMPC, but one stray byte
    // gives the header its say again, while a header of UTF-8 holds even over a byte that is not
    // valid.
    struct {
        std::string Bytes;
        E Expected;
    } cases[] = {
        {"0 HEAD\n", E::Ansi},
        {std::string("\xFF\xFE"
                     "0\0",
                     4),
         E::Utf16LE},
        {std::string("\xFE\xFF\0"
                     "0",
                     4),
         E::Utf16BE},
        {std::string("0\0 \0", 4), E::Utf16LE},
        {std::string("\0"
                     "0\0 ",
                     4),
         E::Utf16BE},
        {"\xEF\xBB\xBF"
         "0 HEAD",
         E::Utf8},
        {"0 HEAD\r\n1 SOUR X\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n", E::Utf8},
        {"0 HEAD\n1 CHAR utf8 \n", E::Utf8},
        {"0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 CHAR UTF-8\n", E::Ansel}, // only the header counts
        {"0 HEAD\n1 CHARSET UTF-8\n", E::Ansi},
        {"0 HEAD\n1 CHAR ansel\n", E::Ansel},
        {"0 HEAD\n1 CHAR IBMPC\n", E::Cp437},
        {"0 HEAD\n1 CHAR IBM DOS\n", E::Cp437},
        {"0 HEAD\n1 CHAR MACINTOSH\n0 @I1@ INDI\n1 NAME \xE9\n", E::Ansi},
        {"0 HEAD\n1 CHAR ASCII\n", E::Ansi},
        // Valid UTF-8 with a sequence of several bytes is UTF-8, whatever the header says.
        {"0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME J\xC3\xBCrgen\n", E::Utf8},
        {"0 HEAD\n1 CHAR IBMPC\n0 @I1@ INDI\n1 NAME \xE2\x82\xAC\n", E::Utf8},
        {"0 HEAD\n0 @I1@ INDI\n1 NAME J\xC3\xBCrgen\n", E::Utf8},
        {"0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME J\xC3\xBCrgen \xE8u\n", E::Ansel}, // one stray byte
        {"0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME J\xFCrgen\n", E::Utf8},
        {"", E::Ansi},
        {"0", E::Ansi},
        {"\xFF", E::Ansi},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DetectEncoding(c.Bytes), c.Expected) << c.Bytes;
}

TEST(Encoding, EightBitTextIsWindows1252WithoutLoss) {
    std::string all;
    for (int b = 0x80; b <= 0xFF; ++b)
        all += static_cast<char>(b);
    std::u32string cps = CodePoints(DecodeGedcomText(all, TGedcomEncoding::Ansi));
    // One code point per byte puts byte b at index b - 0x80. Bytes without a printable character,
    // such as 0x81, keep their number as a control character, so nothing is lost.
    ASSERT_EQ(cps.size(), 128u);
    EXPECT_EQ(cps[0x00], U'€');
    EXPECT_EQ(cps[0x01], 0x81u);
    EXPECT_EQ(cps[0x0D], 0x8Du);
    EXPECT_EQ(cps[0x0F], 0x8Fu);
    EXPECT_EQ(cps[0x10], 0x90u);
    EXPECT_EQ(cps[0x1D], 0x9Du);
    EXPECT_EQ(cps[0x1F], U'Ÿ');
    for (int b = 0xA0; b <= 0xFF; ++b)
        EXPECT_EQ(cps[b - 0x80], static_cast<char32_t>(b));
}

TEST(Encoding, BytesThatAreNoUtf8AreReadAsWindows1252) {
    // E4 before b has no continuation byte and reads as ä. C0 AF is an overlong form and ED A0 80
    // a surrogate, so both are refused as UTF-8 and read byte by byte, as is the cut-off E2 82 at
    // the end.
    EXPECT_EQ(DecodeGedcomText("a\xE4"
                               "b \xC3\xA4 \xE2\x82\xAC \xC0\xAF \xED\xA0\x80 \xF0\x9F\x98\x80 \xE2\x82",
                               TGedcomEncoding::Utf8),
              "aäb ä € À¯ í\u00A0€ 😀 â‚");
}

// Valid text stays as it is; text that turns bad after valid characters
// keeps those and reads from the bad byte on as Windows-1252.
TEST(Encoding, Utf8StaysUpToTheFirstByteThatIsNone) {
    // A bad byte does not end UTF-8 decoding for good: in the third row FC reads as ü by
    // Windows-1252, and the later C3 BC is still one ü, not two characters.
    const struct {
        const char* Bytes;
        const char* Text;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "0 HEAD \xC3\xA4 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "0 HEAD ä € 😀"},
        {"\xC3\xA4\xE2\x82\xAC\xE4", "ä€ä"},
        {"\xF0\x9F\x98\x80 x\xFC y \xC3\xBC", "😀 xü y ü"},
        {"\xC3\xBC\xE2\x82", "üâ‚"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeGedcomText(c.Bytes, TGedcomEncoding::Utf8), c.Text) << c.Bytes;
}

TEST(Encoding, Utf16KeepsEveryCharacter) {
    auto le = [](std::u16string s) {
        std::string b;
        for (char16_t u : s) {
            b += static_cast<char>(u & 0xFF);
            b += static_cast<char>(u >> 8);
        }
        return b;
    };
    // U+FEFF is dropped inside the text as well as at its start.
    EXPECT_EQ(DecodeGedcomText(le(u"\uFEFF0 \u0101\u4E2D\U0001F600\n1 \uFEFFx"), TGedcomEncoding::Utf16LE),
              "0 ā中😀\n1 x");
    EXPECT_EQ(DecodeGedcomText(le(u"\xD800x\xDC00"), TGedcomEncoding::Utf16LE), "\uFFFDx\uFFFD");
    // From U+00FF to the end of its line the text is dropped, but the line feed stays and leaves
    // an empty line. The last byte, 0x31, is only half a unit and gives nothing.
    EXPECT_EQ(DecodeGedcomText(le(u"0 A\n\u00FFjunk\n1 B\n") + "\x31", TGedcomEncoding::Utf16LE),
              "0 A\n\n1 B\n");
}

TEST(Encoding, AnselMovesEachDiacriticBehindItsLetterAndComposesIt) {
    // ANSEL writes a mark before its letter, Unicode behind it. E8 E5 a is a with diaeresis, then
    // macron, composed to U+01DF. In E5 E8 a the macron composes first, to U+0101; no single
    // character adds a diaeresis to that, so U+0308 stays separate.
    struct {
        std::string Bytes, Text;
    } cases[] = {
        {"\xA5sir \xA2re \xB1\xF1"
         "adz \xA4orn \xC7",
         "\u00C6sir \u00D8re \u0142\u0105dz \u00DEorn \u00DF"},
        {"\xE2"
         "e\xE1"
         "A\xE8u\xEA"
         "a",
         "\u00E9\u00C0\u00FC\u00E5"},
        {"\xE2"
         "b",
         "b\u0301"}, // no letter of its own: the mark follows it
        {"\xE8\xE5"
         "a \xE5\xE8"
         "a",
         "\u01DF \u0101\u0308"},                          // the marks in their written order
        {"x\xE2\n\xE2", "x\u0301\n\u0301"},               // a mark without letter stays at its place
        {"\x80\xA0\xBB\xFF", "\u20AC\u00A0\u00BB\u00FF"}, // undefined in ANSEL: Windows-1252
        {"plain", "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeGedcomText(c.Bytes, TGedcomEncoding::Ansel), c.Text) << c.Bytes;
}

TEST(Encoding, CodePage437ReadsTheLettersAndBoxesOfThePc) {
    EXPECT_EQ(DecodeGedcomText("M\x81ller \x84\x8E\x94\x99\xE1 \x9B\x9C \x82\x87 \xB0\xC9\xCD \xE3",
                               TGedcomEncoding::Cp437),
              "Müller äÄöÖß ¢£ éç ░╔═ π");
}

TEST_F(ReaderTest, AnselFileKeepsItsLetters) {
    SHARED_GEDCOM_PATH(path, "ANSEL.GED");
    ASSERT_TRUE(ReadGedcomFile(path.string()));
    // Takes the first person of that surname, who must have two events. ADD_FAILURE stands here
    // because the ASSERT macros return without a value, which a lambda returning a pair does not
    // allow.
    auto places = [](std::string_view Surname) {
        for (TIndividual* p : FamTree->INDIviduals)
            if (p->Surname == Surname)
                return std::pair(p->Events.GetItem(0)->Place.Name, p->Events.GetItem(1)->Place.Name);
        ADD_FAILURE() << "no person " << Surname;
        return std::pair(std::string(), std::string());
    };
    EXPECT_EQ(places("Special Characters 0").first,
              "slash l - uppercase (\u0141), slash o - uppercase (\u00D8), slash d - uppercase (\u0110), "
              "thorn - uppercase (\u00DE)");
    EXPECT_EQ(
        places("Special Characters 2").second,
        "dotless i - lowercase (\u0131), british pound (\u00A3), eth (\u00F0), hook o - lowercase (\u01A1), "
        "hook u - lowercase (\u01B0)");
    // Á, Ć and É exist as single characters; B and D with an acute do not, and keep U+0301 behind
    // them.
    EXPECT_TRUE(places("acute accent").first.starts_with("\u00C1B\u0301\u0106D\u0301\u00C9"));
    EXPECT_TRUE(places("umlaut (dieresis)").second.starts_with("\u00E4b\u0308c\u0308d\u0308\u00EB"));
    EXPECT_TRUE(places("circle above (angstrom)").first.starts_with("\u00C5B\u030A"));
    for (const std::string& line : ReportTexts())
        EXPECT_FALSE(line.starts_with("character set")) << line; // read as it says
}

TEST_F(ReaderTest, AFileLabelledAnselThatHoldsUtf8IsReadAsUtf8) {
    ASSERT_TRUE(ReadGedcomFile(Fixture("ansel-label-utf8.ged").string()));
    EXPECT_EQ(Person(0)->GivenNames, "Jürgen");
    EXPECT_EQ(Person(0)->Surname, "Łęczycki");
    EXPECT_EQ(Person(0)->Events.GetItem(0)->Place.Name, "København");
    EXPECT_TRUE(Reported("character set read as UTF-8 (the header says ANSEL)", Severity::Information));
}

} // namespace
