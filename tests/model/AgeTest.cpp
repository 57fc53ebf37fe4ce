/*
 * Checks how an age is turned into GEDCOM text and read back, and when reading one marks the open
 * tree as changed. Tables pair a text with a qualifier and three numbers, and the loops run them
 * through GetGEDstr or SetGEDstr. The Modified flag is shared through the open tree, so it is read
 * and cleared in one step between the calls.
 */
#include "model/Age.h"

#include <gtest/gtest.h>

#include "model/FamTree.h"

namespace {

// Every test has an open tree of its own.
class AgeTest : public ::testing::Test {
protected:
    void SetUp() override { SetFamTree(std::make_unique<TFamTree>()); }
    void TearDown() override { SetFamTree(nullptr); }
    // Whether an age marked the open tree, which is then unmarked again.
    static bool TakeModified() {
        bool Modified = FamTree->Modified;
        FamTree->Modified = false;
        return Modified;
    }
};

struct TAgeCase {
    const char* Text;
    std::uint8_t Qualifier;
    std::uint16_t Years, Months, Days;
};

// Sets the fields directly, which does not mark the tree, as the check after the writing test
// shows.
TAge MakeAge(std::uint8_t Qualifier, std::uint16_t Years, std::uint16_t Months, std::uint16_t Days) {
    TAge A;
    A.Qualifier = Qualifier;
    A.Years = Years;
    A.Months = Months;
    A.Days = Days;
    return A;
}

TEST_F(AgeTest, GetGEDstrWritesQualifierAndLabelledParts) {
    // Parts that are zero are left out. Without a qualifier the text begins with a blank, as in "
    // 25Y", but an age with nothing in it is the empty string, and a lone qualifier has no blank
    // after it.
    const TAgeCase Cases[] = {
        {"> 25Y 3M", 1, 25, 3, 0}, {"< 1Y", 2, 1, 0, 0},      {" 25Y", 0, 25, 0, 0},
        {" 2M 10D", 0, 0, 2, 10},  {" 1Y 2M 3D", 0, 1, 2, 3}, {"", 0, 0, 0, 0},
        {">", 1, 0, 0, 0},         {"<", 2, 0, 0, 0},         {" 65535Y", 0, 65535, 0, 0},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(MakeAge(C.Qualifier, C.Years, C.Months, C.Days).GetGEDstr(), C.Text);
    EXPECT_FALSE(TakeModified());
}

TEST_F(AgeTest, SetGEDstrReadsWhatFitsAndDropsTheRest) {
    // At most three number and label pairs are read, so the "4Y" of the fourth case is dropped,
    // and an unknown label uses up a pair as well. A repeated label overwrites the earlier value,
    // and a number without a label is ignored. Years wrap at 16 bits: 70000 - 65536 = 4464.
    const TAgeCase Cases[] = {
        {"> 25y 3m", 1, 25, 3, 0},
        {"<1Y", 2, 1, 0, 0},
        {"  > 5D  ", 1, 0, 0, 5},
        {"5Y3M", 0, 5, 3, 0},
        {"1Y 2Y", 0, 2, 0, 0},
        {"1Y 2M 3D 4Y", 0, 1, 2, 3},
        {"5x 3M", 0, 0, 3, 0},
        {"5Y 3", 0, 5, 0, 0},
        {"25", 0, 0, 0, 0},
        {"", 0, 0, 0, 0},
        {"CHILD", 0, 0, 0, 0},
        {"INFANT", 0, 0, 0, 0},
        {"STILLBORN", 0, 0, 0, 0},
        {">", 1, 0, 0, 0},
        {"70000Y", 0, 4464, 0, 0},
        // A label is one character, however many bytes it takes.
        {"5\xC3\xA4"
         "1Y 2M 3D",
         0, 1, 2, 0},
    };
    for (const auto& C : Cases) {
        // Starts from values that differ from the expected ones, so a field that SetGEDstr failed
        // to reset would show.
        TAge A = MakeAge(2, 9, 9, 9);
        A.SetGEDstr(C.Text);
        EXPECT_EQ(A.Qualifier, C.Qualifier) << C.Text;
        EXPECT_EQ(A.Years, C.Years) << C.Text;
        EXPECT_EQ(A.Months, C.Months) << C.Text;
        EXPECT_EQ(A.Days, C.Days) << C.Text;
    }
}

TEST_F(AgeTest, GedcomTextReadsBack) {
    for (const TAge& Original :
         {MakeAge(1, 25, 3, 0), MakeAge(2, 0, 0, 7), MakeAge(0, 1, 2, 3), MakeAge(0, 0, 0, 0)}) {
        TAge Copy;
        Copy.SetGEDstr(Original.GetGEDstr());
        EXPECT_EQ(Copy.GetGEDstr(), Original.GetGEDstr());
        EXPECT_EQ(Copy.Qualifier, Original.Qualifier);
    }
}

TEST_F(AgeTest, SetGEDstrMarksTheTreeOnlyWhenANumberChanges) {
    // Changing only the qualifier, from "> 25Y" to "< 25Y", does not mark the tree. A text without
    // numbers reads as zeros, so going from empty to "CHILD" changes nothing.
    const struct {
        const char* Before;
        const char* After;
        bool Modified;
    } Cases[] = {
        {"> 25Y", "< 25Y", false}, {"25Y", "25Y", false}, {"", "CHILD", false},
        {"25Y", "26Y", true},      {"25Y", "", true},     {"25Y", "25Y 1D", true},
    };
    for (const auto& C : Cases) {
        TAge A;
        A.SetGEDstr(C.Before);
        // Reading the first text may have marked the tree already, so the flag is cleared before
        // the step under test.
        TakeModified();
        A.SetGEDstr(C.After);
        EXPECT_EQ(TakeModified(), C.Modified) << C.Before << " -> " << C.After;
    }
}

} // namespace
