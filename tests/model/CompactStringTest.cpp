/*
 * Runs TCompactString through construction, assignment, copy, move, comparison and joining, and
 * compares the outcome with std::string. Most tests go through the same list of sizes, so that
 * texts kept inside the object and longer ones meet in every combination.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

#include "model/CompactString.h"

namespace {

// Sizes on both sides of the 15 bytes kept inside.
const std::size_t Sizes[] = {0, 1, 7, 14, 15, 16, 17, 100, 70000};

// Another First changes the character at every position, so remains of an older text would show.
std::string TextOf(std::size_t Size, char First = 'a') {
    std::string s;
    for (std::size_t i = 0; i < Size; ++i)
        s += static_cast<char>(First + i % 26);
    return s;
}

TEST(CompactString, HoldsEveryTextWithItsNul) {
    for (std::size_t size : Sizes) {
        SCOPED_TRACE(size);
        const std::string text = TextOf(size);
        const TCompactString s(text);
        EXPECT_EQ(s.size(), size);
        EXPECT_EQ(s.empty(), size == 0);
        EXPECT_EQ(std::string_view(s), text);
        // Reading up to the first NUL finds a missing or misplaced terminator, since the texts
        // hold none themselves.
        EXPECT_EQ(std::string(s.c_str()), text);
        EXPECT_EQ(s.str(), text);
    }
}

TEST(CompactString, AssignsFromEverySizeToEverySize) {
    for (std::size_t from : Sizes)
        for (std::size_t to : Sizes) {
            SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
            TCompactString s(TextOf(from));
            s = TextOf(to, 'b');
            EXPECT_EQ(s, TextOf(to, 'b'));
            TCompactString copy(s);
            copy = TCompactString(TextOf(from, 'c'));
            EXPECT_EQ(copy, TextOf(from, 'c'));
            // The source is compared again after its copy was overwritten, which would fail if
            // both shared one buffer.
            EXPECT_EQ(s, TextOf(to, 'b'));
        }
}

TEST(CompactString, TakesAViewOfItselfAndMovesItsText) {
    for (std::size_t size : Sizes) {
        SCOPED_TRACE(size);
        const std::string text = TextOf(size);
        TCompactString s(text);
        // The source lies in the text being replaced. With 17 bytes the view has 9, so the result
        // fits inside while its source does not.
        s = std::string_view(s).substr(size / 2);
        EXPECT_EQ(s, text.substr(size / 2));
        s = s;
        EXPECT_EQ(s, text.substr(size / 2));

        TCompactString from(text);
        TCompactString moved(std::move(from));
        EXPECT_EQ(moved, text);
        // A moved-from string has to be empty and usable: the next line assigns to it again.
        EXPECT_TRUE(from.empty());
        from = std::move(moved);
        EXPECT_EQ(from, text);
        EXPECT_TRUE(moved.empty());
    }
}

TEST(CompactString, ComparesJoinsAndPrintsAsText) {
    const TCompactString meyer("Meyer"), long_name("Meyer-Lüdenscheidt-Hohenlohe");
    EXPECT_TRUE(meyer == "Meyer");
    EXPECT_TRUE("Meyer" == meyer);
    EXPECT_TRUE(meyer == std::string("Meyer"));
    EXPECT_TRUE(meyer != long_name);
    EXPECT_TRUE(meyer < long_name);
    EXPECT_TRUE(std::string("Aachen") < meyer);
    EXPECT_EQ(meyer + ", " + long_name, "Meyer, Meyer-Lüdenscheidt-Hohenlohe");
    EXPECT_EQ("Herr " + meyer, "Herr Meyer");
    EXPECT_EQ(meyer + meyer, "MeyerMeyer");
    std::ostringstream out;
    out << long_name;
    EXPECT_EQ(out.str(), "Meyer-Lüdenscheidt-Hohenlohe");
}

} // namespace
