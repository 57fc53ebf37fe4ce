// Who uses the notes and media of a tree, as the notes and media windows list them.

#include "TreeFixture.h"

#include "model/LinkedRecordUses.h"

namespace {
using TPeople = std::vector<TIndividual*>;

template <class Record> TPeople UsersOf(const TLinkedUses& Uses, const Record* Linked) {
    const auto it = Uses.People.find(Linked);
    return it == Uses.People.end() ? TPeople{} : it->second;
}
} // namespace

// A person uses a record directly or through an event; the husband and the
// wife of a family that links it, directly or through a family event, both
// use it; each use counts, so a person may be listed more than once.
TEST_F(TreeTest, EveryUseOfANoteNamesItsPersonsInTheOrderFound) {
    using TreeBuilding::Link;
    auto* anna = FamTree->New<TIndividual>("@I1@");
    auto* karl = FamTree->New<TIndividual>("@I2@");
    auto* otto = FamTree->New<TIndividual>("@I3@");
    TFamily* couple = Marry(karl, anna);
    TFamily* single = Marry(otto, nullptr);
    auto* shared = FamTree->New<TNote>("@N1@");
    auto* unused = FamTree->New<TNote>("@N2@");
    auto* family = FamTree->New<TNote>("@N3@");
    Link(anna->Notes, shared);
    Link(AddEvent(anna->Events, EventKind::Birth, 1900)->notes, shared);
    Link(AddEvent(karl->Events, EventKind::Death, 1950)->notes, shared);
    Link(couple->notes, family);
    Link(AddEvent(single->events, EventKind::Marriage, 1930)->notes, family);

    const TLinkedUses uses = CollectNoteUses(*FamTree);
    EXPECT_EQ(uses.Records, (std::vector<TRecord*>{shared, unused, family}));
    EXPECT_EQ(uses.People.size(), 3u);
    EXPECT_EQ(UsersOf(uses, shared), (TPeople{anna, anna, karl}));
    EXPECT_EQ(UsersOf(uses, unused), TPeople{});
    EXPECT_EQ(UsersOf(uses, family), (TPeople{karl, anna, otto})); // a missing wife is nobody
}

// Media are gathered the same way, apart from the notes; a record that is
// in no list of the tree (an editor's new one) is left out.
TEST_F(TreeTest, MediaUsesLeaveOutNotesAndRecordsOutsideTheTree) {
    using TreeBuilding::Link;
    auto* anna = FamTree->New<TIndividual>("@I1@");
    auto* picture = FamTree->New<TMultimedia>("@M1@");
    auto* note = FamTree->New<TNote>("@N1@");
    TMultimedia outside("NEW");
    Link(AddEvent(anna->Events, EventKind::Birth, 1900)->multimedias, picture);
    Link(anna->Multimedias, &outside);
    Link(anna->Notes, note);

    const TLinkedUses uses = CollectMediumUses(*FamTree);
    EXPECT_EQ(uses.Records, std::vector<TRecord*>{picture});
    EXPECT_EQ(UsersOf(uses, picture), TPeople{anna});
    EXPECT_FALSE(uses.People.contains(&outside));
    EXPECT_FALSE(uses.People.contains(note));
    anna->Multimedias.Remove(&outside);
}
