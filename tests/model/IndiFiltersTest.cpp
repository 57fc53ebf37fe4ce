// The person filters of the person dialog, their word rules and the walk over the tree.

#include <gtest/gtest.h>

#include <atomic>

#include "TestTree.h"
#include "model/FreeRecords.h"
#include "model/IndiFilters.h"
#include "texts/LanguageTexts.h"

namespace {
TStringList Words(std::string_view S) {
    TWords w;
    SplitWords(S, w);
    return TStringList(w.begin(), w.end());
}

TStringList Texts(const TPersonList& List) {
    TStringList t;
    for (const TPersonEntry& e : List)
        t.push_back(e.Text);
    return t;
}

// The filters are plain functions and cannot carry a counter of their own, so they share this one.
// A test sets it to 0 before each run it wants to count.
std::atomic<int> Asked{0};
bool CountingReject(const TIndividual&, const std::atomic<bool>*) {
    ++Asked;
    return false;
}
bool CountingAccept(const TIndividual&, const std::atomic<bool>*) {
    ++Asked;
    return true;
}

class IndiFilters : public ::testing::Test {
protected:
    // The filters read their search words and the reference person from globals. Without this
    // reset a test would inherit the values the one before it left behind.
    void SetUp() override {
        SetLanguage(LanguageGerman);
        SearchLastName.clear();
        SearchFirstName.clear();
        RefPerson = nullptr;
    }
};
} // namespace

TEST_F(IndiFilters, SplitWordsCutsAtEverySeparator) {
    // Blanks, underscores, hyphens, brackets and double quotes all separate words. Several in a
    // row, or some at either end, give no empty words, so text made only of separators gives an
    // empty list.
    const struct {
        const char* Text;
        TStringList Expected;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"Müller", {"Müller"}},
        {"  Hans  Peter ", {"Hans", "Peter"}},
        {"Johann _Fritz_", {"Johann", "Fritz"}},
        {"Müller-Lüdenscheidt", {"Müller", "Lüdenscheidt"}},
        {"Anna (Änne) \"Nanni\"", {"Anna", "Änne", "Nanni"}},
        {"--__()\"\"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Words(c.Text), c.Expected) << c.Text;
    // SplitWords appends and does not clear its target, so the words of several names can be
    // gathered in one list. A caller that reuses a list has to empty it first.
    TWords appended{"first"};
    SplitWords("second third", appended);
    EXPECT_EQ(TStringList(appended.begin(), appended.end()), (TStringList{"first", "second", "third"}));
}

TEST_F(IndiFilters, WordMatchesComparesOnlyAToZWithoutCase) {
    // Only the letters A to Z are compared without case: "MUELLER" matches "mueller", but "MÜLLER"
    // fails against "müller" because Ü and ü differ. A star or full stop at the end asks for the
    // beginning of a name, so "Mül." finds "Müller" but "Mül*" does not find "Mü". Alone, either
    // stands for anything, and the star even for an empty name. An empty search word matches
    // nothing, and a star inside a word is no wildcard.
    const struct {
        const char *Name, *Search;
        bool Matches;
    } cases[] = {
        {"Mueller", "mueller", true},  {"MUELLER", "mueller", true}, {"Müller", "müller", true},
        {"MÜLLER", "müller", false},   {"Müller", "mül*", true},     {"MÜLLER", "mül*", false},
        {"Müller", "Mül.", true},      {"Mü", "Mül*", false},        {"Müller", "Müll", false},
        {"Müller", "müllerin", false}, {"Schmidt", "*", true},       {"", "*", true},
        {"Schmidt", ".", true},        {"Schmidt", "", false},       {"Schmidt", "S*t", false},
        {"Anna", "ANNA", true},        {"Äbi", "äbi", false},        {"Schmidt", "schmidt*", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordMatches(c.Name, c.Search), c.Matches) << c.Name << " / " << c.Search;
}

TEST_F(IndiFilters, RemoveMatchedWordsKeepsOnlyUnmatchedSearchWords) {
    // The list is changed in place: "Schmidt" takes out "SCHMIDT", and "Meier" takes out both
    // entries "meier". What is left has found no name yet, so an empty list means that every
    // search word was matched.
    TWords search{"meier", "x*", "SCHMIDT", "meier"};
    RemoveMatchedWords({"Schmidt", "Meier"}, search);
    EXPECT_EQ(search, TWords{"x*"});
    TWords none{"a"};
    RemoveMatchedWords({}, none);
    EXPECT_EQ(none, TWords{"a"});
}

TEST_F(IndiFilters, MatchesSearchLooksAtSurnamePartnersChildrenAndTitles) {
    // The tree has to exist before the static helpers are called, since they put their records
    // into the global FamTree.
    TTestTree tree;
    TIndividual* wife = TTestTree::Person("Anna Maria", "Meier", "F");
    TIndividual* husband = TTestTree::Person("Johann _Fritz_", "Schmidt", "M");
    TIndividual* son = TTestTree::Person("Karl", "Schmidt-Weber", "M");
    TTestTree::AddChild(TTestTree::Marry(husband, wife), son);
    TTestTree::AddEvent(husband->Events, 36, 0, "Graf von Hohenstein");
    TTestTree::AddEvent(husband->Events, 35, 0, "Fürst"); // not a title attribute
    TIndividual* loner = TTestTree::Person("", "");

    // The surname field is checked against the surnames of the person, the partners and the
    // children and against the person's own titles, and each search word must be found somewhere
    // among them. The first name field looks only at the person's own given names. Both fields
    // must pass: "Schmidt" with "Karl" refuses the husband, because Karl is his son.
    const struct {
        const char *Last, *First;
        TIndividual* Person;
        bool Passes;
    } cases[] = {
        {"", "", loner, true},
        {"meier", "", wife, true},
        {"Schmidt Meier", "", wife, true}, // the husband's surname
        {"meier schmidt", "", wife, true}, // in any order
        {"Weber", "", wife, true},         // the son's surname
        {"Weber", "", husband, true},
        {"Hohenstein", "", husband, true}, // a title
        {"Hohenstein", "", wife, false},
        {"Fürst", "", husband, false},
        {"Meier Müller", "", wife, false}, // every word must match
        {"*", "", wife, true},
        {"*", "", loner, false},      // no word to match
        {"", "Fritz", husband, true}, // the call name
        {"", "fri*", husband, true},
        {"", "Maria anna", wife, true},
        {"", "Maria Schmidt", wife, false}, // given names only
        {"Schmidt", "Johann", husband, true},
        {"Schmidt", "Karl", husband, false},
        {"Meier", "Johann", husband, true}, // the wife's surname
    };
    for (const auto& c : cases) {
        // MatchesSearch is given only the person and takes the search words from these two
        // globals, so they must be set before each call.
        SearchLastName = c.Last;
        SearchFirstName = c.First;
        EXPECT_EQ(MatchesSearch(*c.Person), c.Passes)
            << c.Last << " / " << c.First << " / " << c.Person->GetFullName();
    }
}

TEST_F(IndiFilters, SexFilters) {
    TTestTree tree;
    // Somebody with the sex "-" passes neither filter, so one filter is not the opposite of the
    // other.
    TIndividual* people[] = {TTestTree::Person("a", "", "M"), TTestTree::Person("b", "", "F"),
                             TTestTree::Person("c", "", "-")};
    const bool male[] = {true, false, false}, female[] = {false, true, false};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(IsMale(*people[i]), male[i]);
        EXPECT_EQ(IsFemale(*people[i]), female[i]);
    }
}

TEST_F(IndiFilters, PlausibleParentByAgeDeathAndAncestry) {
    TTestTree tree;
    const struct {
        // All four are years, and 0 means unknown. With both births known, the child must be born
        // more than 15 years after the candidate. A known death, or else a burial, sets the latest
        // year; only without either does the limit of 70 years count. So a child of 1975 is
        // refused for a candidate born in 1900, but accepted once a death in 1980 is known.
        std::uint16_t Candidate, Death, Burial, Child;
        bool Plausible;
    } cases[] = {
        {1900, 0, 0, 1910, false},      // not 15 years older
        {1900, 0, 0, 1915, false},      // exactly 15 is not enough
        {1900, 0, 0, 1916, true},       // 16 years
        {1900, 0, 0, 1970, true},       // 70 years after the birth
        {1900, 0, 0, 1975, false},      // more than 70 years, no death known
        {1900, 1950, 0, 1950, true},    // born in the year of the death
        {1900, 1950, 0, 1951, false},   // after it
        {1900, 0, 1960, 1960, true},    // the burial in place of a death
        {1900, 0, 1960, 1961, false},   // after it
        {1900, 1980, 1950, 1975, true}, // the death year wins over the burial
        {0, 0, 0, 1975, true},          // no birth year: ancestry alone
        {1900, 0, 0, 0, true},          // child's year unknown
    };
    for (const auto& c : cases) {
        // Each case makes two new persons without any family, so ancestry cannot decide here and
        // only the years count.
        TIndividual* child = TTestTree::Person("child", "", "M", c.Child);
        TIndividual* candidate = TTestTree::Person("cand", "", "M", c.Candidate);
        // An unknown year gets no event at all, so the filter meets a person without a death, not
        // a death without a date.
        if (c.Death)
            TTestTree::AddEvent(candidate->Events, EventKind::Death, c.Death);
        if (c.Burial)
            TTestTree::AddEvent(candidate->Events, EventKind::Burial, c.Burial);
        RefPerson = child;
        EXPECT_EQ(IsPlausibleParent(*candidate), c.Plausible)
            << c.Candidate << " " << c.Death << " " << c.Burial << " " << c.Child;
    }
}

TEST_F(IndiFilters, NobodyBecomesHisOwnParentOrTheParentOfHisAncestor) {
    TTestTree tree;
    TIndividual* grandfather = TTestTree::Person("g", "", "M");
    TIndividual* father = TTestTree::Person("f", "", "M");
    TIndividual* me = TTestTree::Person("me", "", "M");
    TIndividual* mother = TTestTree::Person("m", "", "F");
    // This builds one line of descent: grandfather, father, me, daughter. Nobody has a date, so
    // only sex and ancestry can decide below.
    TTestTree::AddChild(TTestTree::Marry(grandfather, nullptr), father);
    TTestTree::AddChild(TTestTree::Marry(father, mother), me);
    TIndividual* daughter = TTestTree::Person("d", "", "F");
    TTestTree::AddChild(TTestTree::Marry(me, nullptr), daughter);
    RefPerson = grandfather;
    EXPECT_FALSE(IsPlausibleParent(*grandfather));
    EXPECT_FALSE(IsPlausibleFather(*me)); // the grandfather is my ancestor
    EXPECT_FALSE(IsPlausibleMother(*daughter));
    EXPECT_TRUE(IsPlausibleMother(*mother)); // she only married into the family
    // Seen from the other end, the grandfather passes: he does not descend from me, and the filter
    // does not ask whether he is already a more distant ancestor.
    RefPerson = me;
    EXPECT_TRUE(IsPlausibleFather(*grandfather));  // no dates: by ancestry alone
    EXPECT_FALSE(IsPlausibleMother(*grandfather)); // the sex first
    EXPECT_TRUE(IsPlausibleMother(*mother));
    EXPECT_FALSE(IsPlausibleFather(*mother));
}

TEST_F(IndiFilters, PlausibleParentIsCancelledOnACycle) {
    TTestTree tree;
    TTestTree::BuildCycle(20, 10);
    TIndividual* first = FamTree->INDIviduals.GetItem(0);
    TIndividual* other = FamTree->INDIviduals.GetItem(3);
    RefPerson = first;
    // No cancel flag is given here, so the walk through the ancestors has to end by itself
    // although they form a loop.
    EXPECT_FALSE(IsPlausibleParent(*other)); // the reference person is among everyone's ancestors
    const std::atomic<bool> cancel{true};
    // The line above shows that first is an ancestor of other, yet the cancelled walk says false.
    // A false is therefore an answer only while the flag is not set.
    EXPECT_FALSE(other->HasAncestor(first, &cancel));
}

// The reference person goes with the record, so no filter reads a freed person.
TEST_F(IndiFilters, TheReferencePersonIsForgottenWhenItGoes) {
    TTestTree tree;
    RefPerson = TTestTree::Person("child", "", "M", 1950);
    // RefPerson points to a const person, but freeing needs a changeable one. The cast is allowed
    // because the person was not created const.
    FreeIndividual(const_cast<TIndividual*>(RefPerson));
    EXPECT_EQ(RefPerson, nullptr);
    RefPerson = TTestTree::Person("child", "", "M", 1950);
    // The second way for a person to go: the whole tree is replaced, without a call of
    // FreeIndividual by the test.
    SetFamTree(std::make_unique<TFamTree>());
    EXPECT_EQ(RefPerson, nullptr);
}

TEST_F(IndiFilters, ProgressPercentRoundsHalvesToEven) {
    // Halves go to the even neighbour: 1 of 200 is 0.5 and gives 0, 3 of 200 is 1.5 and gives 2, 5
    // of 200 is 2.5 and gives 2 again. A count of 0 gives 0 instead of a division by zero.
    const struct {
        int Index, Count, Percent;
    } cases[] = {{500, 1000, 50}, {1000, 1000, 100}, {500, 1001, 50}, {1, 200, 0},      {3, 200, 2},
                 {5, 200, 2},     {7, 200, 4},       {500, 1500, 33}, {1000, 1500, 67}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ProgressPercent(c.Index, c.Count), c.Percent) << c.Index << " of " << c.Count;
}

TEST_F(IndiFilters, FilterPersonsReportsProgressEvery500Persons) {
    for (const int size : {0, 499, 1000, 1250}) {
        TTestTree tree;
        for (int i = 0; i < size; ++i)
            TTestTree::Person("p", "s");
        std::vector<int> reports;
        const std::atomic<bool> cancel{false};
        // Both filters are null, which lets everybody through, so the result is as long as the
        // list.
        const TPersonList found = FilterPersons(FamTree->INDIviduals, nullptr, nullptr, cancel,
                                                [&](int p) { reports.push_back(p); });
        EXPECT_EQ(int(found.size()), size);
        // A report comes after each full 500 persons and not at the end as such. 1250 persons give
        // 500/1250 = 40 and 1000/1250 = 80 but no 100, and 499 persons give no report.
        const std::vector<int> expected = size == 1000   ? std::vector<int>{50, 100}
                                          : size == 1250 ? std::vector<int>{40, 80}
                                                         : std::vector<int>{};
        EXPECT_EQ(reports, expected) << size;
    }
}

TEST_F(IndiFilters, FilterPersonsAsksTheSecondFilterOnlyForPersonsTheFirstPasses) {
    TTestTree tree;
    TTestTree::Person("Karl", "Berg", "M", 1900);
    TTestTree::Person("Anna", "Berg", "F");
    TTestTree::Person("Otto", "Wolf", "M");
    const std::atomic<bool> cancel{false};
    Asked = 0;
    // Only Anna passes the first filter, so the second is asked once, and its refusal leaves the
    // result empty.
    EXPECT_EQ(int(FilterPersons(FamTree->INDIviduals, IsFemale, CountingReject, cancel, {}).size()), 0);
    EXPECT_EQ(Asked.load(), 1);
    Asked = 0;
    const TPersonList men = FilterPersons(FamTree->INDIviduals, IsMale, CountingAccept, cancel, {});
    EXPECT_EQ(Asked.load(), 2);
    // The entries keep the order of the tree. A known birth year is shown with an open end, and
    // without any year the brackets are left out.
    EXPECT_EQ(Texts(men), (TStringList{"Berg, Karl (1900-)", "Wolf, Otto"}));
    // An entry points to the person itself: Otto is second in the result but third in the tree.
    EXPECT_EQ(men[1].Person, FamTree->INDIviduals.GetItem(2));
    const std::atomic<bool> cancelled{true};
    // The flag is already set at the start, so nobody is returned although null filters would
    // accept all three.
    EXPECT_TRUE(FilterPersons(FamTree->INDIviduals, nullptr, nullptr, cancelled, {}).empty());
}
