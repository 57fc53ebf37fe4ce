/*
 * Checks which notices a TTreeWatch gets, and in what order, when records or the whole tree go,
 * and that no surviving record or hold still points to what was freed. Most tests build a small
 * tree first and set up a THeard with its watch only then, so that the building leaves no trace in
 * the counts. One freeing or emptying call follows, and the identifiers heard are compared as an
 * ordered list.
 */
#include "TreeFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "model/FreeRecords.h"
#include "model/TreeNotice.h"

namespace {
// What a watch heard, read from each record while the notice was sent, so
// that a record already freed then shows under the sanitizer build.
struct THeard {
    std::vector<std::string> Records;
    int TreesGoing = 0;
    int Changes = 0;

    // The handlers capture this, so a THeard must stay in place and outlive its watch; the tests
    // declare it first, which destroys it last.
    TTreeWatch::THandlers Handlers() {
        return {.RecordGoing = [this](const TRecord& R) { Records.push_back(R.XRef); },
                .TreeGoing = [this] { ++TreesGoing; },
                .TreeChanging = [this] { ++Changes; }};
    }
};

// Lets an event show up in THeard::Records, which tells records apart by XRef alone.
TEvent* Named(TEvent* Event, std::string XRef) {
    Event->XRef = std::move(XRef);
    return Event;
}
} // namespace

TEST_F(TreeTest, AFamilyIsAnnouncedBeforeItsEventsAndEveryPersonForgetsIt) {
    auto* anna = FamTree->New<TIndividual>("@I1@");
    auto* karl = FamTree->New<TIndividual>("@I2@");
    auto* stranger = FamTree->New<TIndividual>("@I3@");
    TFamily* family = Marry(karl, anna);
    family->XRef = "@F1@";
    Named(AddEvent(family->events, EventKind::Marriage, 1921), "wedding");
    stranger->FAMS.Add(family); // listed on the person's side only
    stranger->FAMC.Add(family);
    THeard heard;
    const TTreeWatch watch(heard.Handlers());
    FreeFamily(family);
    EXPECT_EQ(heard.Records, (std::vector<std::string>{"@F1@", "wedding"}));
    // One change is told for the whole removal, although two records go and three persons lose
    // their links.
    EXPECT_EQ(heard.Changes, 1);
    for (const TIndividual* p : {anna, karl, stranger})
        EXPECT_TRUE(p->FAMS.Empty() && p->FAMC.Empty());
    EXPECT_TRUE(FamTree->FAMilies.Empty());
}

TEST_F(TreeTest, APersonGoesWithItsEventsAndTheFamiliesLeftWithoutSpouse) {
    auto* anna = FamTree->New<TIndividual>("@I1@");
    auto* karl = FamTree->New<TIndividual>("@I2@");
    auto* hans = FamTree->New<TIndividual>("@I3@");
    TFamily* alone = Marry(nullptr, anna);
    alone->XRef = "@F1@";
    TFamily* couple = Marry(karl, anna);
    AddChild(couple, hans);
    auto* oneSided = FamTree->New<TFamily>("@F3@"); // names Anna, unknown to her
    oneSided->Wife = anna;
    Named(AddEvent(anna->Events, EventKind::Birth, 1900), "birth");
    THeard heard;
    const TTreeWatch watch(heard.Handlers());
    FreeIndividual(anna);
    // "@F3@" is missing here: a family that Anna does not list stays in the tree and only loses
    // its Wife pointer. The couple stays because Karl is still in it.
    EXPECT_EQ(heard.Records, (std::vector<std::string>{"@I1@", "birth", "@F1@"}));
    EXPECT_EQ(FamTree->FAMilies.IndexOf(alone), -1);
    EXPECT_EQ(couple->Wife, nullptr);
    EXPECT_EQ(couple->Husband, karl);
    EXPECT_EQ(oneSided->Wife, nullptr);
    EXPECT_EQ(FamTree->INDIviduals.Count(), 2);
}

TEST_F(TreeTest, AnEventThatAStoreEmptiesIsAnnouncedBeforeItIsFreed) {
    auto* anna = FamTree->New<TIndividual>("@I1@");
    Named(AddEvent(anna->Events, EventKind::Birth, 1900), "birth");
    THeard heard;
    const TTreeWatch watch(heard.Handlers());
    // The birth was added without a place, so an empty date takes away the year it was given, and
    // the list drops the event.
    anna->Events.SetFirstDateStr(EventKind::Birth, "");
    EXPECT_EQ(heard.Records, std::vector<std::string>{"birth"});
    EXPECT_TRUE(anna->Events.Empty());
}

TEST_F(TreeTest, AHeldRecordIsNothingOnceItGoesAndSoIsEveryRecordWithTheTree) {
    auto* anna = FamTree->New<TIndividual>("@I1@");
    TEvent* birth = AddEvent(anna->Events, EventKind::Birth, 1900);
    const TRecordHold<TEvent> heldBirth(birth);
    const TRecordHold<TIndividual> heldAnna(anna);
    FreeEvent(anna->Events, birth);
    EXPECT_EQ(heldBirth.get(), nullptr);
    EXPECT_EQ(heldAnna.get(), anna);
    // Listening starts after FreeEvent, so the birth cannot appear in Records and the checks below
    // concern the tree's release alone.
    THeard heard;
    const TTreeWatch watch(heard.Handlers());
    SetFamTree(std::make_unique<TFamTree>());
    EXPECT_EQ(heldAnna.get(), nullptr);
    EXPECT_EQ(heard.TreesGoing, 1);
    EXPECT_TRUE(heard.Records.empty()); // the tree's release tells once, for all its records
}

// A window closing in answer to a notice takes its watch with it: the notice
// still reaches every other watch, each once.
TEST_F(TreeTest, WatchesMadeOrDestroyedByAHandlerLeaveTheNoticeWhole) {
    THeard first, last, opened;
    std::unique_ptr<TTreeWatch> closing, made;
    const TTreeWatch firstWatch(first.Handlers());
    closing = std::make_unique<TTreeWatch>(TTreeWatch::THandlers{.RecordGoing = [&](const TRecord&) {
        closing.reset();
        made = std::make_unique<TTreeWatch>(opened.Handlers());
    }});
    // Created after the closing watch, as firstWatch was before it, so that a neighbour skipped or
    // told twice on either side would show.
    const TTreeWatch lastWatch(last.Handlers());
    FreeRecord(FamTree->New<TNote>("@N1@"));
    EXPECT_EQ(first.Records, std::vector<std::string>{"@N1@"});
    EXPECT_EQ(last.Records, std::vector<std::string>{"@N1@"});
    EXPECT_TRUE(opened.Records.empty()); // not told of a notice older than itself
    EXPECT_FALSE(closing);
    // The closing watch is gone, so its handler does not run again and the watch in made hears
    // this second notice.
    FreeRecord(FamTree->New<TNote>("@N2@"));
    EXPECT_EQ(opened.Records, std::vector<std::string>{"@N2@"});
    EXPECT_EQ(last.Records.size(), 2u);
}
