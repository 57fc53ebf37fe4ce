/*
 * Checks how a time stamp reads and writes GEDCOM dates and times, and when doing so marks the
 * open tree as modified. The fixture opens a fresh tree for each test, because the setters report
 * a change through the global FamTree. Tests of the flag read it with TakeModified, which also
 * clears it for the next step.
 */
#include "model/TimeStamp.h"

#include <gtest/gtest.h>

#include "model/ConvertError.h"
#include "model/FamTree.h"

namespace {

// Every test has an open tree of its own.
class TimeStampTest : public ::testing::Test {
protected:
    void SetUp() override { SetFamTree(std::make_unique<TFamTree>()); }
    void TearDown() override { SetFamTree(nullptr); }
    // Whether a stamp marked the open tree, which is then unmarked again.
    static bool TakeModified() {
        bool Modified = FamTree->Modified;
        FamTree->Modified = false;
        return Modified;
    }
};

struct TTime {
    std::uint16_t Hour, Minute, Second;
};

void ExpectTime(const TTimeStamp& T, TTime Expected, const std::string& Text) {
    EXPECT_EQ(T.Hour, Expected.Hour) << Text;
    EXPECT_EQ(T.Minute, Expected.Minute) << Text;
    EXPECT_EQ(T.Second, Expected.Second) << Text;
}

TEST_F(TimeStampTest, SetGEDtimeReadsHoursMinutesSeconds) {
    const struct {
        const char* Text;
        TTime Expected;
    } Cases[] = {
        {"12:30:45", {12, 30, 45}},
        {"12:30:45.5", {12, 30, 45}},
        {"12:30", {12, 30, 0}},
        {"23:59", {23, 59, 0}},
        {"12:", {12, 0, 0}},
        {"12:30:", {12, 30, 0}},
        {"0:0:0", {0, 0, 0}},
        {"70000:1:2", {112, 1, 2}}, // the low eight bits
        // Without a colon there is no time; minute and second stay.
        {"7", {TTimeStamp::NoTime, 8, 9}},
        {"", {TTimeStamp::NoTime, 8, 9}},
    };
    for (const auto& C : Cases) {
        TTimeStamp T;
        // Odd starting values tell the parts that were written from those left alone: "12:30" must
        // turn the second from 9 to 0, while "7" leaves 8 and 9. For "70000:1:2" the hour is 70000
        // - 273 * 256 = 112.
        T.Hour = 7;
        T.Minute = 8;
        T.Second = 9;
        T.SetGEDtime(C.Text);
        ExpectTime(T, C.Expected, C.Text);
    }
}

TEST_F(TimeStampTest, SetGEDtimeRaisesForAPartThatIsNoNumber) {
    const struct {
        const char* Text;
        const char* Message;
        TTime After; // the parts read before the error keep their values
    } Cases[] = {
        {"x:30", "'x' is not a valid integer value", {TTimeStamp::NoTime, 8, 9}},
        {":30", "'' is not a valid integer value", {TTimeStamp::NoTime, 8, 9}},
        {" 12:30", "' 12' is not a valid integer value", {TTimeStamp::NoTime, 8, 9}},
        {"12:3x", "'3x' is not a valid integer value", {12, 0, 0}},
        {"12:x:30", "'x' is not a valid integer value", {12, 0, 0}},
        {"12:30:4x", "'4x' is not a valid integer value", {12, 30, 0}},
        {"12:30:45:10", "'45:10' is not a valid integer value", {12, 30, 0}},
    };
    for (const auto& C : Cases) {
        TTimeStamp T;
        // The same start shows how far reading got. A bad hour leaves NoTime with 8 and 9
        // untouched; once the hour is read, minute and second drop to 0 before their own texts are
        // converted, so "12:3x" ends as 12, 0, 0.
        T.Hour = 7;
        T.Minute = 8;
        T.Second = 9;
        try {
            T.SetGEDtime(C.Text);
            ADD_FAILURE() << C.Text << ": no error";
        } catch (const EConvertError& E) {
            EXPECT_STREQ(E.what(), C.Message);
        }
        ExpectTime(T, C.After, C.Text);
        // A failed read does not mark the tree, even where the hour has already changed.
        EXPECT_FALSE(TakeModified()) << C.Text;
    }
}

TEST_F(TimeStampTest, SetGEDtimeMarksTheTreeOnlyWhenTheTimeChanges) {
    TTimeStamp T;
    // Equals the time of a new stamp, so nothing changes.
    T.SetGEDtime("0:0:0");
    EXPECT_FALSE(TakeModified());
    T.SetGEDtime("12:30");
    EXPECT_TRUE(TakeModified());
    // The fraction is cut off, which leaves the 12:30:0 already held.
    T.SetGEDtime("12:30:00.7");
    EXPECT_FALSE(TakeModified());
    T.SetGEDtime("");
    EXPECT_TRUE(TakeModified());
}

TEST_F(TimeStampTest, SetGEDdateReadsAGedcomDateWithoutMarkingTheTree) {
    TTimeStamp T;
    T.SetGEDdate("5 MAR 1999");
    EXPECT_EQ(T.Year, 1999);
    EXPECT_EQ(T.Month, 3);
    EXPECT_EQ(T.Day, 5);
    // A year alone replaces just the year; month and day keep their values from the date before.
    T.SetGEDdate("2000");
    EXPECT_EQ(T.Year, 2000);
    EXPECT_EQ(T.Month, 3);
    EXPECT_EQ(T.Day, 5);
    T.SetGEDdate("1750/51");
    EXPECT_EQ(T.Year, 1750);
    EXPECT_FALSE(TakeModified());

    // The day is what fails here, yet year and month are already stored by then, and the old day 5
    // remains.
    EXPECT_THROW(T.SetGEDdate("1st APR 2001"), EConvertError);
    EXPECT_EQ(T.Year, 2001);
    EXPECT_EQ(T.Month, 4);
    EXPECT_EQ(T.Day, 5);
}

TEST_F(TimeStampTest, GetGEDdateAndTimeWriteTheStamp) {
    TTimeStamp T;
    EXPECT_EQ(T.GetGEDdate(), "");
    EXPECT_EQ(T.GetGEDtime(), "0:0:0"); // a new stamp has the time 0:0:0, not no time
    T.Year = 1999;
    T.Month = 3;
    T.Day = 5;
    T.Hour = 9;
    T.Minute = 5;
    EXPECT_EQ(T.GetGEDdate(), "5 MAR 1999");
    // Parts are written without leading zeros.
    EXPECT_EQ(T.GetGEDtime(), "9:5:0");
    T.Hour = TTimeStamp::NoTime;
    EXPECT_EQ(T.GetGEDtime(), "");
}

TEST_F(TimeStampTest, NowIsALocalDateAndTime) {
    TTimeStamp T;
    T.NOW();
    EXPECT_GE(T.Year, 2024);
    EXPECT_GE(T.Month, 1);
    EXPECT_LE(T.Month, 12);
    EXPECT_GE(T.Day, 1);
    EXPECT_LE(T.Day, 31);
    EXPECT_LE(T.Hour, 23);
    EXPECT_LE(T.Minute, 59);
    // Allows 60 for a leap second.
    EXPECT_LE(T.Second, 60);
}

} // namespace
