// Use counts of notes and media when their owners go, and notes and media
// freed from every list of the tree.

#include "TreeFixture.h"

#include <vector>

#include "model/FreeRecords.h"
#include "model/TreeNotice.h"

using TreeBuilding::Link;

namespace {
// A person with a partnership and an event each, every one linking the same
// note and medium, plus a second person who links them too.
struct TLinkedTree {
    // The members are initialised in the order they are declared, and later ones use earlier ones:
    // Family needs Karl and Anna, Wedding needs Family. Moving a line up past what it uses would
    // read an unset pointer. A tree must be open before this struct is made.
    TNote* Note = FamTree->New<TNote>("@N1@");
    TMultimedia* Medium = FamTree->New<TMultimedia>("@M1@");
    TIndividual* Anna = FamTree->New<TIndividual>("@I1@");
    TIndividual* Karl = FamTree->New<TIndividual>("@I2@");
    TFamily* Family = TreeBuilding::Marry(Karl, Anna);
    TEvent* Birth = TreeBuilding::AddEvent(Anna->Events, EventKind::Birth, 1900);
    TEvent* Wedding = TreeBuilding::AddEvent(Family->events, EventKind::Marriage, 1921);

    TLinkedTree() {
        // Five owners get one link each to the note and to the medium, so both use counts start at
        // 5.
        for (auto lists : {std::pair{&Anna->Notes, &Anna->Multimedias},
                           {&Birth->notes, &Birth->multimedias},
                           {&Family->notes, &Family->multimedias},
                           {&Wedding->notes, &Wedding->multimedias},
                           {&Karl->Notes, &Karl->Multimedias}}) {
            Link(*lists.first, Note);
            Link(*lists.second, Medium);
        }
    }
};
} // namespace

TEST_F(TreeTest, AFreedOwnerLowersTheUseCountsOfItsNotesAndMedia) {
    TLinkedTree t;
    ASSERT_EQ(t.Note->RefCount, 5);
    // Each owner takes its own links along: 5 falls to 4 without the birth, to 2 without the
    // family and its wedding, to 1 without Anna and to 0 without Karl.
    FreeEvent(t.Anna->Events, t.Birth);
    EXPECT_EQ(t.Note->RefCount, 4);
    EXPECT_EQ(t.Medium->RefCount, 4);
    FreeFamily(t.Family); // with its wedding
    EXPECT_EQ(t.Note->RefCount, 2);
    EXPECT_EQ(t.Medium->RefCount, 2);
    FreeIndividual(t.Anna);
    EXPECT_EQ(t.Note->RefCount, 1);
    FreeIndividual(t.Karl);
    EXPECT_EQ(t.Note->RefCount, 0);
    EXPECT_EQ(t.Medium->RefCount, 0);
    EXPECT_EQ(FamTree->NOTEs.Count(), 1); // unused, but kept
    EXPECT_EQ(FamTree->Multimedias.Count(), 1);
}

TEST_F(TreeTest, APersonFreedWithItsFamiliesLowersTheirCountsToo) {
    TLinkedTree t;
    // Both directions are cut, because Karl would otherwise keep a pointer to the freed family.
    // Anna, her birth, the family and the wedding then go in one call, which takes the count from
    // 5 to 1.
    t.Family->Husband = nullptr; // Anna alone: her family goes with her
    t.Karl->FAMS.Clear();
    FreeIndividual(t.Anna);
    EXPECT_EQ(t.Note->RefCount, 1); // Karl's own link
    EXPECT_EQ(t.Medium->RefCount, 1);
}

TEST_F(TreeTest, AnEventInNoListLowersTheCountsOfItsLinks) {
    auto* note = FamTree->New<TNote>("@N1@");
    auto* event = new TEvent;
    Link(event->notes, note);
    FreeRecord(event);
    EXPECT_EQ(note->RefCount, 0);
}

TEST_F(TreeTest, AFreedNoteLeavesEveryListOfTheTreeFirst) {
    TLinkedTree t;
    auto* source = FamTree->New<TSource>();
    source->Notes.Add(t.Note);
    source->DateNotes.Add(t.Note);
    auto* citation = new TSourceCit;
    citation->Notes.Add(t.Note);
    t.Karl->SourceCits.Add(citation);
    t.Medium->notes.Add(t.Note);
    auto* submitter = FamTree->New<TSubmitter>("@S1@");
    submitter->Notes.Add(t.Note);
    // The second entry in one list shows that every occurrence must be taken out, not just the
    // first.
    t.Karl->Notes.Add(t.Note); // twice
    std::vector<int> linksWhenTold;
    // Each notice about this note adds one number to the vector. The result {1} therefore proves
    // two things: the watcher is told exactly once, and Anna's list still held the note at that
    // moment.
    const TTreeWatch watch({.RecordGoing = [&](const TRecord& R) {
        if (&R == t.Note)
            linksWhenTold.push_back(t.Anna->Notes.Count());
    }});
    // After this call t.Note points to a freed record, so the checks below look only at the lists.
    FreeNote(t.Note);
    EXPECT_EQ(linksWhenTold, std::vector<int>{1}); // told while still linked
    EXPECT_TRUE(FamTree->NOTEs.Empty());
    for (const TNotes* notes :
         {&t.Anna->Notes, &t.Karl->Notes, &t.Birth->notes, &t.Family->notes, &t.Wedding->notes,
          &source->Notes, &source->DateNotes, &citation->Notes, &t.Medium->notes, &submitter->Notes})
        EXPECT_TRUE(notes->Empty());
    EXPECT_EQ(t.Medium->RefCount, 5); // the medium is untouched
}

TEST_F(TreeTest, AFreedMediumLeavesEveryListOfTheTreeFirst) {
    TLinkedTree t;
    auto* source = FamTree->New<TSource>();
    source->Multimedias.Add(t.Medium);
    auto* citation = new TSourceCit;
    citation->Multimedias.Add(t.Medium);
    // This citation hangs on an event of a family, not on a person as in the note test, so the
    // search has to go down through families and their events to the citations.
    t.Wedding->SourceCits.Add(citation);
    FreeMultimedia(t.Medium);
    EXPECT_TRUE(FamTree->Multimedias.Empty());
    for (const TMultimedias* media :
         {&t.Anna->Multimedias, &t.Karl->Multimedias, &t.Birth->multimedias, &t.Family->multimedias,
          &t.Wedding->multimedias, &source->Multimedias, &citation->Multimedias})
        EXPECT_TRUE(media->Empty());
    EXPECT_EQ(t.Note->RefCount, 5);
}
