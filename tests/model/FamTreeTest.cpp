/*
 * Checks how records enter and leave the global FamTree, and the lists and lookups that work on
 * them. New makes a record and lists it at once, while a plainly constructed one stays outside
 * until Add; freeing a listed record takes it out and sets Modified, which is why tests reset that
 * flag before the step they look at. Persons are found by identifier only through an index that
 * Hash builds, so Hash has to run before GetXRefID and again after additions.
 */
#include "TreeFixture.h"

#include "model/FreeRecords.h"
#include "model/IndiRep.h"

TEST_F(TreeTest, RecordsMadeThroughTheTreeJoinItAndMarkItModified) {
    auto* i = FamTree->New<TIndividual>("@I1@");
    EXPECT_TRUE(FamTree->Modified);
    FamTree->Modified = false;
    auto* f = FamTree->New<TFamily>("@F1@");
    auto* n = FamTree->New<TNote>("@N1@");
    auto* m = FamTree->New<TMultimedia>("@M1@");
    auto* s = FamTree->New<TSource>();
    auto* u = FamTree->New<TSubmitter>("@U1@");
    EXPECT_TRUE(FamTree->Modified);
    EXPECT_EQ(FamTree->INDIviduals.IndexOf(i), 0);
    EXPECT_EQ(FamTree->FAMilies.IndexOf(f), 0);
    EXPECT_EQ(FamTree->NOTEs.IndexOf(n), 0);
    EXPECT_EQ(FamTree->Multimedias.IndexOf(m), 0);
    EXPECT_EQ(FamTree->SOURces.IndexOf(s), 0);
    EXPECT_EQ(FamTree->SUBMitters.IndexOf(u), 0);
}

// A constructor registers nothing and marks nothing: an editor's new record,
// a working copy or a new event is in no tree until it is added, and freeing
// it again leaves the tree as it was.
TEST_F(TreeTest, RecordsMadeOutsideTheTreeLeaveItAsItWasUntilAdded) {
    auto* c = new TSourceCit;
    auto* e = new TEvent;
    auto* i = new TIndividual("NEW");
    auto* n = new TNote("NEW");
    auto* m = new TMultimedia("NEW");
    EXPECT_FALSE(FamTree->Modified);
    EXPECT_TRUE(FamTree->INDIviduals.Empty() && FamTree->NOTEs.Empty() && FamTree->Multimedias.Empty());
    // None of these four is listed, so freeing them by delete or by FreeRecord must leave Modified
    // false. The note is held back for the second half of the test.
    delete c;
    FreeRecord(e);
    delete i;
    FreeRecord(m);
    EXPECT_FALSE(FamTree->Modified);
    // Add hands back the record it was given. From here on the note is listed, so the same
    // FreeRecord call that was silent for unlisted records now empties NOTEs and sets Modified.
    EXPECT_EQ(FamTree->Add(n), n);
    EXPECT_TRUE(FamTree->Modified);
    EXPECT_EQ(FamTree->NOTEs.IndexOf(n), 0);
    FamTree->Modified = false;
    FreeRecord(n);
    EXPECT_TRUE(FamTree->Modified);
    EXPECT_TRUE(FamTree->NOTEs.Empty());
}

TEST_F(TreeTest, FreeingAnEventOfAListMarksTheTree) {
    auto* i = FamTree->New<TIndividual>("@I1@");
    TEvent* e = AddEvent(i->Events, EventKind::Birth, 1900);
    FamTree->Modified = false;
    // FreeEvent is given the list along with the event, so that the entry disappears together with
    // the object.
    FreeEvent(i->Events, e);
    EXPECT_TRUE(FamTree->Modified);
    EXPECT_TRUE(i->Events.Empty());
}

TEST_F(TreeTest, NewRecordsHaveTheirDefaults) {
    auto* i = FamTree->New<TIndividual>("NEW");
    EXPECT_EQ(i->Sex, Sex::Unknown);
    EXPECT_EQ(i->GetSexStr(), "-");
    EXPECT_EQ(i->Number, 0);
    EXPECT_TRUE(i->GivenNames.empty() && i->Surname.empty() && i->Events.Empty() && i->FAMC.Empty());
    auto* f = FamTree->New<TFamily>("NEW");
    EXPECT_EQ(f->MarriageStatus, MarriageStatus::Unknown);
    EXPECT_EQ(f->Husband, nullptr);
    EXPECT_EQ(f->Wife, nullptr);
}

TEST_F(TreeTest, FreeingAPersonLeavesTheListButNotTheFamiliesThatNameIt) {
    auto* husband = FamTree->New<TIndividual>("@I1@");
    auto* f = Marry(husband, nullptr);
    FamTree->Modified = false;
    // A plain delete takes the person out of INDIviduals and marks the tree, but it does not look
    // for families that point to the person.
    delete husband;
    EXPECT_TRUE(FamTree->Modified);
    EXPECT_EQ(FamTree->INDIviduals.Count(), 0);
    EXPECT_EQ(f->Husband, husband); // the caller unlinks first
    f->Husband = nullptr;
}

TEST_F(TreeTest, FreeingAFamilyFreesItsChildRecordsNotTheChildren) {
    auto* child = FamTree->New<TIndividual>("@I1@");
    auto* f = FamTree->New<TFamily>("@F1@");
    AddChild(f, child);
    delete f;
    // Any link the child still has to the freed family is dropped by hand, so that nothing follows
    // it later. The child itself must remain listed.
    child->FAMC.Clear();
    EXPECT_EQ(FamTree->INDIviduals.GetItem(0), child);
    EXPECT_EQ(FamTree->FAMilies.Count(), 0);
}

TEST(FamTree, RecordMadeWithoutAnOpenTreeIsCompleteAndUnlisted) {
    // Precondition: no test that ran earlier in this process may have left a tree open.
    ASSERT_EQ(FamTree, nullptr);
    // Both records live on the stack, so their constructors and their destructors run while
    // FamTree is null and have to cope with that.
    TIndividual i("@I1@");
    TNote n("@N1@");
    EXPECT_EQ(i.Sex, Sex::Unknown);
    EXPECT_EQ(n.XRef, "@N1@");
}

TEST(FamTree, ReleasingTheTreeFreesEveryRecordItStillHolds) {
    // The leak checker of the sanitizer build watches this one.
    SetFamTree(std::make_unique<TFamTree>());
    auto* i = FamTree->New<TIndividual>("@I1@");
    auto* f = FamTree->New<TFamily>("@F1@");
    // Person and family point to each other, so the release must not follow a link into a record
    // that is already gone.
    f->Husband = i;
    i->FAMS.Add(f);
    // The event is made with plain new and is freed only through the list that takes it; its
    // citation in turn goes with the event.
    auto* e = new TEvent;
    e->SourceCits.Add(new TSourceCit);
    i->Events.Add(e);
    FamTree->New<TNote>("@N1@");
    FamTree->New<TMultimedia>("@M1@");
    FamTree->New<TSource>();
    FamTree->New<TSubmitter>("@U1@");
    SetFamTree(std::make_unique<TFamTree>()); // a new tree replaces it: the old one goes first
    EXPECT_EQ(FamTree->INDIviduals.Count(), 0);
    // Freeing the old records must not mark the new tree, although freeing a listed record
    // normally sets the flag.
    EXPECT_FALSE(FamTree->Modified);
    // Leaves no tree open, as RecordMadeWithoutAnOpenTreeIsCompleteAndUnlisted requires at its
    // start.
    SetFamTree(nullptr);
}

// The list keeps its own growable array: insertion and removal anywhere,
// growth past its room, and copies that own their pointers.
TEST(RecordList, InsertsRemovesGrowsAndCopiesInOrder) {
    // The list holds addresses only, so the numbers in the array never matter; a record is told by
    // its position.
    int records[12] = {};
    auto record = [&](int i) { return &records[i]; };
    TRecordList<int> list;
    // First come the records 1, 3, 5, 7, 9, 11, then each even one is inserted at its own index.
    // Insert(0) gives 0, 1, 3 and so on, Insert(2) gives 0, 1, 2, 3, 5, until all 12 stand in
    // order.
    for (int i = 1; i < 12; i += 2)
        list.Add(record(i));
    for (int i = 0; i < 12; i += 2)
        list.Insert(i, record(i));
    ASSERT_EQ(list.Count(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(list.GetItem(i), record(i)) << i;
    TRecordList<int> copy;
    // The copy already holds an entry, so the assignment has to replace the content: the count
    // below is 12, not 13.
    copy.Add(record(0));
    copy = list;
    list.Delete(0);
    // With record 0 gone, record 11 has moved from index 11 to 10. Remove returns the index the
    // entry had, or -1 with the list unchanged when it is not there, so 12 entries become 10.
    EXPECT_EQ(list.Remove(record(11)), 10);
    EXPECT_EQ(list.Remove(record(11)), -1);
    EXPECT_EQ(list.Count(), 10);
    EXPECT_EQ(list.GetItem(0), record(1));
    EXPECT_EQ(list.IndexOf(record(10)), 9);
    EXPECT_EQ(copy.Count(), 12);
    EXPECT_EQ(copy.GetItem(0), record(0));
    EXPECT_EQ(copy.GetItem(11), record(11));
    // Ten entries are left, so index 11 lies past the end and is refused.
    EXPECT_THROW(list.Insert(11, record(0)), EListError);
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(copy.Count(), 12);
}

TEST_F(TreeTest, ListIndexOutOfRangeRaisesTheListError) {
    EXPECT_THROW(FamTree->INDIviduals.GetItem(0), EListError);
    TChildren children;
    EXPECT_THROW(children.GetIndi(-1), EListError);
}

TEST_F(TreeTest, IdentifierIndexIsASnapshotThatFindsTheFirstOfTwo) {
    auto* first = FamTree->New<TIndividual>("@I1@");
    auto* second = FamTree->New<TIndividual>("@I1@");
    FamTree->New<TIndividual>("");
    EXPECT_EQ(FamTree->INDIviduals.GetXRefID("@I1@"), nullptr); // no index yet
    FamTree->INDIviduals.Hash();
    EXPECT_EQ(FamTree->INDIviduals.GetXRefID("@I1@"), first);
    EXPECT_EQ(FamTree->INDIviduals.LaterDuplicates(), std::vector<TIndividual*>{second});
    EXPECT_EQ(FamTree->INDIviduals.GetXRefID(""), nullptr);
    // New does not extend an index that already exists. Whoever adds persons has to call Hash
    // again before looking them up.
    auto* late = FamTree->New<TIndividual>("@I2@");
    EXPECT_EQ(FamTree->INDIviduals.GetXRefID("@I2@"), nullptr);
    FamTree->INDIviduals.Hash();
    EXPECT_EQ(FamTree->INDIviduals.GetXRefID("@I2@"), late);
}

// Numbered identifiers of the first prefix are found by number, all others
// by hash: both must give exactly the record of exactly that text.
TEST_F(TreeTest, IdentifierIndexFindsNumberedAndOtherIdentifiersByTheirWholeText) {
    // The identifiers are near misses of each other. "@I7@" and "@I007@" share the number 7 but
    // must lead to two records; "@I@" and "@@" have no number, "I5" lacks the at signs and "@I4@X"
    // has text after the last one.
    const char* ids[] = {"@I1@", "@I2@", "@I7@", "@I007@", "@P3@", "@3@",
                         "@I@",  "@@",   "I5",   "@I10@",  "@I4@X"};
    std::vector<TIndividual*> persons;
    for (const char* id : ids)
        persons.push_back(FamTree->New<TIndividual>(id));
    // One duplicate for each way of lookup: "@I2@" is found by number, "@P3@" by hash. Both must
    // be reported, in the order of the list.
    auto* duplicate = FamTree->New<TIndividual>("@I2@");
    auto* hashedDuplicate = FamTree->New<TIndividual>("@P3@");
    FamTree->INDIviduals.Hash();
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        { EXPECT_EQ(FamTree->INDIviduals.GetXRefID(ids[i]), persons[i]) << ids[i]; }
    }
    // Of two records with one identifier, the first is found; the later are told.
    EXPECT_EQ(FamTree->INDIviduals.LaterDuplicates(),
              (std::vector<TIndividual*>{duplicate, hashedDuplicate}));
    // "@I01@" has the number of "@I1@" but another text, "@I11@" lies just above the highest
    // number in use, and 99999999999 does not fit into 32 bits, so it must not wrap round to an
    // existing record.
    for (const char* absent :
         {"@I3@", "@I0@", "@I11@", "@I01@", "@P1@", "@i1@", "@I1", "I1@", "@I99999999999@"})
        EXPECT_EQ(FamTree->INDIviduals.GetXRefID(absent), nullptr) << absent;
}

TEST_F(TreeTest, IdentifierIndexFindsSparseNumbers) {
    auto* low = FamTree->New<TIndividual>("@I1@");
    // Two records span 900000 numbers, and the gap between them must read as absent.
    auto* high = FamTree->New<TIndividual>("@I900000@");
    FamTree->INDIviduals.Hash();
    EXPECT_EQ(FamTree->INDIviduals.GetXRefID("@I1@"), low);
    EXPECT_EQ(FamTree->INDIviduals.GetXRefID("@I900000@"), high);
    EXPECT_EQ(FamTree->INDIviduals.GetXRefID("@I2@"), nullptr);
}

TEST_F(TreeTest, SubmitterLookupIsExactAndCaseSensitive) {
    auto* u = FamTree->New<TSubmitter>("@U1@");
    // Unlike the lookup of persons, this one finds the record without a call of Hash before it.
    EXPECT_EQ(FamTree->SUBMitters.GetXRefID("@U1@"), u);
    EXPECT_EQ(FamTree->SUBMitters.GetXRefID("@u1@"), nullptr);
}

TEST_F(TreeTest, ChildRemovalAndLookup) {
    auto* a = FamTree->New<TIndividual>("@I1@");
    auto* b = FamTree->New<TIndividual>("@I2@");
    TChildren children;
    children.Add(a, Relation::Natural, Relation::Adoptive);
    EXPECT_EQ(children.IndexOf(b), -1);
    // Removing somebody who is not in the list changes nothing: the entry for a and both its
    // relations stay as they were.
    children.Remove(b);
    EXPECT_EQ(children.count(), 1);
    EXPECT_EQ(children.GetFRel(0), Relation::Natural);
    EXPECT_EQ(children.GetMRel(0), Relation::Adoptive);
    children.Remove(a);
    EXPECT_EQ(children.count(), 0);
    // The list of children only refers to persons, so taking one out does not free it.
    EXPECT_EQ(FamTree->INDIviduals.Count(), 2);
}

TEST_F(TreeTest, ChartBoxesListThemselvesInTheirPerson) {
    auto* i = FamTree->New<TIndividual>("@I1@");
    TIndiRep* first = i->NewRep();
    TIndiRep* second = i->NewRep();
    EXPECT_EQ(first->x, -1.0);
    EXPECT_EQ(first->h, -1.0);
    ASSERT_EQ(i->Reps.size(), 2u);
    EXPECT_EQ(i->Reps.back(), second);
    delete first;
    ASSERT_EQ(i->Reps.size(), 1u);
    EXPECT_EQ(i->Reps.front(), second);
    delete second;
    // A box may belong to nobody. Its destructor runs at the end of the test and has no Reps list
    // to leave.
    TIndiRep heading(nullptr);
    EXPECT_EQ(heading.indi, nullptr);
}

TEST_F(TreeTest, SourceNameFallsBackToTitleThenNoTitleText) {
    auto* s = FamTree->New<TSource>();
    s->Title = {"Kirchenbuch Berlin", "Band 2"};
    // Without an abbreviation the first line of the title is the name and "Band 2" is left out;
    // once set, the abbreviation wins.
    EXPECT_EQ(s->name(), "Kirchenbuch Berlin");
    s->Abbreviation = "KB";
    EXPECT_EQ(s->name(), "KB");
}
