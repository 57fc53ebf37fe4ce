/*
 * Checks a person's event list: the setters that create, change and remove the first event of a
 * kind, the test for an empty event, the comparison of partly unknown dates and the sort built on
 * it. The tests reach records through the global FamTree. Some of them set its Modified flag back
 * to false just before the step under test, so that a later true can only come from that step.
 */
#include <random>

#include "TreeFixture.h"

TEST_F(TreeTest, SetFirstLocationCreatesTheEventWithAnEmptyDate) {
    auto* i = FamTree->New<TIndividual>("@I1@");
    i->Events.SetFirstLocation(EventKind::Birth, "Berlin");
    ASSERT_EQ(i->Events.Count(), 1);
    TEvent* e = i->Events.GetItem(0);
    EXPECT_EQ(e->EventKind, EventKind::Birth);
    EXPECT_EQ(e->Place.Name, "Berlin");
    EXPECT_EQ(e->date.GetStr(), "");
}

TEST_F(TreeTest, ClearingTheOnlyContentOfAnEventRemovesIt) {
    auto* i = FamTree->New<TIndividual>("@I1@");
    i->Events.SetFirstDateStr(EventKind::Birth, "5.3.1900");
    ASSERT_EQ(i->Events.Count(), 1);
    FamTree->Modified = false;
    i->Events.SetFirstDateStr(EventKind::Birth, "");
    EXPECT_EQ(i->Events.Count(), 0);
    EXPECT_TRUE(FamTree->Modified);

    // The same rule through the place: this Death event exists only for "Wien", so emptying the
    // place takes it out again.
    i->Events.SetFirstLocation(EventKind::Death, "Wien");
    i->Events.SetFirstLocation(EventKind::Death, "");
    EXPECT_EQ(i->Events.Count(), 0);
}

TEST_F(TreeTest, AnEventWithOtherContentSurvivesClearingItsDate) {
    auto* i = FamTree->New<TIndividual>("@I1@");
    TEvent* e = AddEvent(i->Events, EventKind::Birth, 1900, "Berlin");
    // The place "Berlin" keeps the event alive, so e stays valid and can still be read below; only
    // its year falls back to 0, which means unknown.
    i->Events.SetFirstDateStr(EventKind::Birth, "");
    ASSERT_EQ(i->Events.Count(), 1);
    EXPECT_EQ(e->date.Dates[0].Year, 0);
}

TEST_F(TreeTest, StoringTheShownTextAgainKeepsTheExactDateParts) {
    auto* i = FamTree->New<TIndividual>("@I1@");
    TEvent* e = AddEvent(i->Events, EventKind::Birth, 1900);
    e->date.Dates[0].Day = 5; // a day without a month does not read back from its text
    std::string shown = i->Events.GetFirstDateStr(EventKind::Birth);
    FamTree->Modified = false;
    // The text equals what the date already shows, so the setter must leave the date alone.
    // Reading the text in again would lose Day 5 and mark the tree.
    i->Events.SetFirstDateStr(EventKind::Birth, shown);
    EXPECT_EQ(e->date.Dates[0].Day, 5);
    EXPECT_FALSE(FamTree->Modified);
    i->Events.SetFirstLocation(EventKind::Birth, "");
    EXPECT_FALSE(FamTree->Modified);
}

TEST_F(TreeTest, EmptyIgnoresAgeAgencyAndCitations) {
    TEvent e;
    e.Age.Years = 30;
    e.Agency = "Standesamt";
    EXPECT_TRUE(e.Empty());
    e.Cause = "Fieber";
    EXPECT_FALSE(e.Empty());
}

TEST(CompareDates, UnknownPartsCompareEqual) {
    struct Case {
        // A triple is day, month, year, and 0 means unknown. A part unknown on either side decides
        // nothing: {0, 3, 1900} against {0, 0, 1900} gives 0, while month 3 against month 4 gives
        // -1.
        TDateTriple a, b;
        int expected;
    } cases[] = {
        {{0, 0, 1900}, {0, 0, 1910}, -1}, {{0, 0, 1910}, {0, 0, 1900}, 1},  {{0, 0, 0}, {0, 0, 1900}, 0},
        {{0, 3, 1900}, {0, 0, 1900}, 0},  {{0, 3, 1900}, {0, 4, 1900}, -1}, {{9, 3, 1900}, {2, 3, 1900}, 1},
        {{9, 3, 1900}, {0, 3, 1900}, 0},  {{9, 3, 1900}, {9, 3, 1900}, 0},
    };
    for (const auto& c : cases) {
        TDate a, b;
        a.Dates[0] = c.a;
        b.Dates[0] = c.b;
        EXPECT_EQ(CompareDates(a, b), c.expected) << c.a.Year << "/" << c.a.Month << " vs " << c.b.Month;
    }
}

TEST_F(TreeTest, SortByDateOrdersByYearThenKind) {
    auto* i = FamTree->New<TIndividual>("@I1@");
    TEvent* death = AddEvent(i->Events, EventKind::Death, 1980);
    TEvent* birth = AddEvent(i->Events, EventKind::Birth, 1900);
    TEvent* occupation = AddEvent(i->Events, 31, 1910);
    TEvent* christening = AddEvent(i->Events, EventKind::Christening, 1900);
    i->Events.SortByDate();
    EXPECT_EQ(i->Events.GetItem(0), birth);
    EXPECT_EQ(i->Events.GetItem(1), christening);
    EXPECT_EQ(i->Events.GetItem(2), occupation);
    EXPECT_EQ(i->Events.GetItem(3), death);
}

TEST_F(TreeTest, SortByDateIsSafeWhenUnknownPartsMakeTheComparisonInconsistent) {
    // Many events with unknown years, months and days: the comparison is not a
    // strict ordering, which must neither crash nor lose or duplicate events.
    auto* i = FamTree->New<TIndividual>("@I1@");
    std::mt19937 random(7);
    for (int k = 0; k < 500; ++k) {
        // Years are 0 or 1900 to 1904, so ties and unknowns abound. The trouble in small: 1900
        // equals 0 and 0 equals 1904, yet 1900 is less than 1904.
        TEvent* e = AddEvent(i->Events, static_cast<TEventKind>(random() % 46),
                             random() % 3 ? 1900 + random() % 5 : 0);
        e->date.Dates[0].Month = random() % 3 ? random() % 13 : 0;
        e->date.Dates[0].Day = random() % 29;
    }
    std::vector<TEvent*> before(i->Events.begin(), i->Events.end());
    i->Events.SortByDate();
    std::vector<TEvent*> after(i->Events.begin(), i->Events.end());
    // Ordering both copies by address removes the effect of the sort, so they are equal only if
    // each event is still there exactly once.
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(before, after);
}
