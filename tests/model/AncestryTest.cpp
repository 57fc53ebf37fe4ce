#include "TreeFixture.h"

#include "model/Ancestry.h"

namespace {
// Builds persons with a birth year (0: none) and links them with families.
class AncestryTest : public TreeTest {
protected:
    TIndividual* Person(std::uint16_t BirthYear = 0) {
        auto* i = FamTree->New<TIndividual>("NEW");
        if (BirthYear)
            AddEvent(i->Events, EventKind::Birth, BirthYear);
        return i;
    }
    TFamily* Parents(TIndividual* Child, TIndividual* Father, TIndividual* Mother) {
        TFamily* f = Marry(Father, Mother);
        AddChild(f, Child);
        return f;
    }
};
} // namespace

TEST_F(AncestryTest, BirthYearEstimates) {
    EXPECT_EQ(Person(1900)->EstimateBirthYear(), 1900);

    TIndividual* christened = Person();
    AddEvent(christened->Events, EventKind::Christening, 1901);
    EXPECT_EQ(christened->EstimateBirthYear(), 1901);

    TIndividual* married = Person();
    AddEvent(Marry(married, nullptr)->events, EventKind::Marriage, 1925);
    // A marriage in 1925 puts the birth between 100 and 15 years earlier, 1825 to 1910, and the
    // estimate is the middle, rounded down: 1867.
    EXPECT_EQ(married->EstimateBirthYear(), (1825 + 1910) / 2);

    TIndividual* partnered = Person();
    Marry(partnered, Person(1900));
    // With no dates of one's own, a partner's year is taken over unchanged.
    EXPECT_EQ(partnered->EstimateBirthYear(), 1900);

    TIndividual* parent = Person();
    AddChild(Marry(parent, nullptr), Person(1930));
    EXPECT_EQ(parent->EstimateBirthYear(), (1830 + 1915) / 2);

    TIndividual* child = Person();
    TFamily* f = Parents(child, Person(1870), nullptr);
    // A father born in 1870 gives a range from 15 to 60 years later.
    EXPECT_EQ(child->EstimateBirthYear(), (1885 + 1930) / 2);
    // The mother, born in 1875, narrows both ends: at least 1875 + 15 = 1890, at most 1875 + 45 =
    // 1920. The new result also shows that the earlier estimate was not kept.
    f->Wife = Person(1875);
    EXPECT_EQ(child->EstimateBirthYear(), (1890 + 1920) / 2);

    TIndividual* unknown = Person();
    Parents(unknown, Person(), Person());
    EXPECT_EQ(unknown->EstimateBirthYear(), 0);
    EXPECT_EQ(AncestryDepth, 0);
}

TEST_F(AncestryTest, AncestorTest) {
    TIndividual* me = Person();
    TIndividual* father = Person();
    TIndividual* grandmother = Person();
    TIndividual* stranger = Person();
    Parents(me, father, nullptr);
    Parents(father, nullptr, grandmother);
    EXPECT_TRUE(me->HasAncestor(father));
    EXPECT_TRUE(me->HasAncestor(grandmother));
    EXPECT_FALSE(me->HasAncestor(stranger));
    // Without a loop nobody is their own ancestor; the test with cycles expects the opposite.
    EXPECT_FALSE(me->HasAncestor(me));
    EXPECT_FALSE(father->HasAncestor(me));
    EXPECT_EQ(AncestryDepth, 0);
}

TEST_F(AncestryTest, AncestorsBeyondNinetyNineGenerationsAreNotSearched) {
    std::vector<TIndividual*> line{Person()};
    // line[g] is the father of line[g - 1], so line[99] is 99 generations above line[0] and the
    // last one found.
    for (int g = 1; g <= 100; ++g) {
        line.push_back(Person());
        Parents(line[g - 1], line[g], nullptr);
    }
    EXPECT_TRUE(line[0]->HasAncestor(line[99]));
    EXPECT_FALSE(line[0]->HasAncestor(line[100]));
}

TEST_F(AncestryTest, CyclesEndQuicklyAndLeaveTheCounterAtZero) {
    // A couple who are their own children, and a long chain that loops back:
    // a walk without visit marks would take 2^100 steps here.
    TIndividual* husband = Person();
    TIndividual* wife = Person();
    TFamily* f = Marry(husband, wife);
    AddChild(f, husband);
    AddChild(f, wife);
    std::vector<TIndividual*> chain{husband};
    for (int g = 1; g < 200; ++g) {
        TIndividual* a = Person();
        TIndividual* b = Person();
        Parents(chain.back(), a, b);
        Parents(a, chain.back(), b); // each generation is also its own grandparent
        chain.push_back(a);
    }
    TIndividual* stranger = Person();
    // Repeated because marks or a count left by one walk would spoil the next one.
    for (int k = 0; k < 50; ++k) {
        // True here because he is his own child, so the search meets him again one generation up.
        EXPECT_TRUE(husband->HasAncestor(husband));
        EXPECT_FALSE(chain.back()->HasAncestor(stranger));
        EXPECT_EQ(husband->EstimateBirthYear(), 0);
        EXPECT_EQ(AncestryDepth, 0);
    }
}

TEST_F(AncestryTest, TheLoopTestFollowsEveryGenerationAndEndsOnLoopsInTheData) {
    // Far beyond the filter's 99 generations, through mothers and fathers alike.
    std::vector<TIndividual*> line{Person()};
    for (int g = 1; g <= 300; ++g) {
        line.push_back(Person());
        if (g % 2)
            Parents(line[g - 1], line[g], nullptr);
        else
            Parents(line[g - 1], nullptr, line[g]);
    }
    TIndividual* stranger = Person();
    EXPECT_TRUE(IsAncestorOf(*line[300], *line[0]));
    EXPECT_FALSE(IsAncestorOf(*line[0], *line[300]));
    EXPECT_FALSE(IsAncestorOf(*line[0], *line[0]));
    EXPECT_FALSE(IsAncestorOf(*stranger, *line[0]));

    // A parent that is the child himself or one of his descendants makes a
    // loop; an ancestor, a stranger or a partner's relative does not.
    EXPECT_TRUE(LinkWouldLoop(*line[0], *line[0]));
    EXPECT_TRUE(LinkWouldLoop(*line[0], *line[300]));
    EXPECT_TRUE(LinkWouldLoop(*line[150], *line[151]));
    EXPECT_FALSE(LinkWouldLoop(*line[300], *line[0]));
    EXPECT_FALSE(LinkWouldLoop(*stranger, *line[0]));

    // A file that already holds a loop: the walk ends and still answers.
    TIndividual* husband = Person();
    TIndividual* wife = Person();
    TFamily* f = Marry(husband, wife);
    AddChild(f, husband);
    AddChild(f, wife);
    Parents(line[300], husband, nullptr);
    EXPECT_TRUE(IsAncestorOf(*husband, *husband));
    EXPECT_TRUE(IsAncestorOf(*wife, *line[0]));
    EXPECT_FALSE(IsAncestorOf(*stranger, *husband));
    EXPECT_TRUE(LinkWouldLoop(*line[0], *wife));
    EXPECT_EQ(AncestryDepth, 0);
}

TEST_F(AncestryTest, CancelEndsAWalk) {
    TIndividual* me = Person();
    Parents(me, Person(1900), nullptr);
    // Set before the call, so the walk ends with 0, although the father's year alone would give
    // (1915 + 1960) / 2 = 1937.
    std::atomic<bool> cancel{true};
    EXPECT_EQ(me->EstimateBirthYear(&cancel), 0);
    EXPECT_EQ(AncestryDepth, 0);
}

TEST_F(AncestryTest, PedigreeCollapseGivesTheSameEstimateAsATree) {
    // Cousins marrying: the same great-grandparents reached along several paths.
    TIndividual* greatGrandfather = Person(1800);
    TIndividual* a = Person();
    TIndividual* b = Person();
    Parents(a, greatGrandfather, nullptr);
    // The ancestor must count again on this second path. If he were skipped as already visited, b
    // would have no estimate, and the upper limit for me would stay at 1897, giving 1874.
    Parents(b, greatGrandfather, nullptr);
    TIndividual* me = Person();
    Parents(me, a, b);
    // a and b are estimated from 1800: at least 1815, at most 1860, so 1837.
    EXPECT_EQ(a->EstimateBirthYear(), 1837);
    // me: at least 1852, at most min(1897, 1882) = 1882, so 1867.
    EXPECT_EQ(me->EstimateBirthYear(), 1867);
}

TEST_F(AncestryTest, TheLifeSpanTakesTheFirstDatesWithAYearAndMarksNothingModified) {
    TIndividual* me = Person();
    AddEvent(me->Events, EventKind::Birth, 0, "Berlin"); // no year
    AddEvent(me->Events, EventKind::Christening, 1901);
    AddEvent(me->Events, EventKind::Burial, 1970);
    AddEvent(me->Events, EventKind::Cremation, 1971);
    // Cleared after the events are added, so only CalcLifeSpan could set it again.
    FamTree->Modified = false;
    const auto [birth, death] = me->CalcLifeSpan();
    EXPECT_EQ(birth.Dates[0].Year, 1901);
    EXPECT_EQ(death.Dates[0].Year, 1970);
    EXPECT_FALSE(FamTree->Modified);
    // Added last, yet it replaces the burial year, so a death goes before a burial whatever their
    // order in the list.
    AddEvent(me->Events, EventKind::Death, 1969);
    EXPECT_EQ(me->CalcLifeSpan().second.Dates[0].Year, 1969);
}
