/*
 * Takes records out of the open tree and frees them: the watches are told while the record is
 * still whole, lists that point to it drop it, its own links give back their use counts, and
 * delete comes last. FreeNote and FreeMultimedia share one walk over the tree's link lists, and
 * FreeIndividual calls FreeFamily for a family in its FAMS that it leaves without spouses.
 */
#include "model/FreeRecords.h"

#include <functional>

#include "model/FamTree.h"
#include "model/TreeNotice.h"

namespace {
template <class List, class Item> void RemoveEvery(List& L, const Item* I) {
    // Repeats until Remove gives a negative result, so a record that a list holds twice leaves no
    // pointer behind.
    while (L.Remove(I) >= 0) {
    }
}

void NotifyWithEvents(const TRecord& Record, const TEvents& Events) {
    NotifyRecordGoing(Record);
    for (const TEvent* e : Events)
        NotifyRecordGoing(*e);
}

// The family leaves the spouse being freed; true when it has neither spouse left.
bool LeavesSpouse(TFamily& Family, const TIndividual* Person) {
    // Two separate tests, so a person linked as both husband and wife leaves both places.
    if (Family.Husband == Person)
        Family.Husband = nullptr;
    if (Family.Wife == Person)
        Family.Wife = nullptr;
    return !Family.Husband && !Family.Wife;
}

// An owner that goes lets go of its notes and media: one use fewer per link.
void ReleaseLinks(TNotes& Notes, TMultimedias& Media) {
    for (TNote* n : Notes)
        --n->RefCount;
    Notes.Clear();
    for (TMultimedia* m : Media)
        --m->RefCount;
    Media.Clear();
}

void ReleaseLinks(TEvents& Events) {
    for (TEvent* e : Events)
        ReleaseLinks(e->notes, e->multimedias);
}

using TLinkLists = std::function<void(TNotes*, TMultimedias*)>;

void ForCitations(const TSourceCits& Citations, const TLinkLists& Visit) {
    for (TSourceCit* c : Citations)
        Visit(&c->Notes, &c->Multimedias);
}

void ForEvents(const TEvents& Events, const TLinkLists& Visit) {
    for (TEvent* e : Events) {
        Visit(&e->notes, &e->multimedias);
        ForCitations(e->SourceCits, Visit);
    }
}

// Every list of the tree that can link a note or a medium (nothing where an
// owner can link only notes).
void ForEveryLinkList(const TFamTree& Tree, const TLinkLists& Visit) {
    for (TIndividual* p : Tree.INDIviduals) {
        Visit(&p->Notes, &p->Multimedias);
        ForEvents(p->Events, Visit);
        ForCitations(p->SourceCits, Visit);
    }
    for (TFamily* f : Tree.FAMilies) {
        Visit(&f->notes, &f->multimedias);
        ForEvents(f->events, Visit);
        ForCitations(f->sourcecits, Visit);
    }
    for (TSource* s : Tree.SOURces) {
        Visit(&s->Notes, &s->Multimedias);
        // A visitor has to expect null for Media here, while Notes is non-null in each call.
        Visit(&s->DateNotes, nullptr);
        ForEvents(s->DataEvents, Visit);
    }
    for (TMultimedia* m : Tree.Multimedias)
        Visit(&m->notes, nullptr);
    for (TSubmitter* s : Tree.SUBMitters)
        Visit(&s->Notes, nullptr);
}
} // namespace

void FreeRecord(TRecord* Record) {
    NotifyTreeChanging();
    NotifyRecordGoing(*Record);
    if (auto* event = dynamic_cast<TEvent*>(Record))
        ReleaseLinks(event->notes, event->multimedias);
    delete Record;
}

void FreeEvent(TEvents& Owner, TEvent* Event) {
    NotifyTreeChanging();
    NotifyRecordGoing(*Event);
    RemoveEvery(Owner, Event);
    ReleaseLinks(Event->notes, Event->multimedias);
    delete Event;
    // An event is in none of the tree's six lists, so TFamTree::Remove cannot mark the change for
    // it.
    SetModified();
}

void FreeFamily(TFamily* Family) {
    NotifyTreeChanging();
    NotifyWithEvents(*Family, Family->events);
    if (FamTree)
        for (TIndividual* person : FamTree->INDIviduals) {
            RemoveEvery(person->FAMC, Family);
            RemoveEvery(person->FAMS, Family);
        }
    ReleaseLinks(Family->notes, Family->multimedias);
    ReleaseLinks(Family->events);
    delete Family;
}

void FreeIndividual(TIndividual* Person) {
    NotifyTreeChanging();
    NotifyWithEvents(*Person, Person->Events);
    // The count is read anew on each pass, because FreeFamily also takes the family out of the
    // FAMS of the tree's persons. With F1, F2 where F1 has another spouse and F2 has none, F2 is
    // freed first and F1 stays.
    while (!Person->FAMS.Empty()) { // from the last family to the first
        const int last = Person->FAMS.Count() - 1;
        TFamily* f = Person->FAMS.GetItem(last);
        Person->FAMS.Delete(last);
        if (f && LeavesSpouse(*f, Person))
            FreeFamily(f);
    }
    if (FamTree)
        for (TFamily* f : FamTree->FAMilies) {
            // The result is not used: freeing a family here would take it out of FAMilies while
            // the loop walks that list.
            LeavesSpouse(*f, Person);
            // Children.Remove takes out one entry, so this repeats for a child listed more than
            // once.
            while (f->Children.IndexOf(Person) >= 0)
                f->Children.Remove(Person);
        }
    ReleaseLinks(Person->Notes, Person->Multimedias);
    ReleaseLinks(Person->Events);
    delete Person; // with its events
}

void FreeNote(TNote* Note) {
    NotifyTreeChanging();
    NotifyRecordGoing(*Note);
    if (FamTree)
        ForEveryLinkList(*FamTree, [Note](TNotes* Notes, TMultimedias*) { RemoveEvery(*Notes, Note); });
    // The links removed above are not counted down in RefCount, since the note that holds the
    // count goes now.
    delete Note;
}

void FreeMultimedia(TMultimedia* Medium) {
    NotifyTreeChanging();
    NotifyRecordGoing(*Medium);
    if (FamTree)
        ForEveryLinkList(*FamTree, [Medium](TNotes*, TMultimedias* Media) {
            if (Media)
                RemoveEvery(*Media, Medium);
        });
    delete Medium;
}
