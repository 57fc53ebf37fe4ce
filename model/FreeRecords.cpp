#include "model/FreeRecords.h"

#include "model/FamTree.h"
#include "model/TreeNotice.h"

namespace {
template <class List, class Item> void RemoveEvery(List& L, const Item* I) {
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
    if (Family.Husband == Person)
        Family.Husband = nullptr;
    if (Family.Wife == Person)
        Family.Wife = nullptr;
    return !Family.Husband && !Family.Wife;
}
} // namespace

void FreeRecord(TRecord* Record) {
    NotifyTreeChanging();
    NotifyRecordGoing(*Record);
    delete Record;
}

void FreeEvent(TEvents& Owner, TEvent* Event) {
    NotifyTreeChanging();
    NotifyRecordGoing(*Event);
    RemoveEvery(Owner, Event);
    delete Event;
}

void FreeFamily(TFamily* Family) {
    NotifyTreeChanging();
    NotifyWithEvents(*Family, Family->events);
    if (FamTree)
        for (TIndividual* person : FamTree->INDIviduals) {
            RemoveEvery(person->FAMC, Family);
            RemoveEvery(person->FAMS, Family);
        }
    delete Family;
}

void FreeIndividual(TIndividual* Person) {
    NotifyTreeChanging();
    NotifyWithEvents(*Person, Person->Events);
    while (!Person->FAMS.Empty()) { // from the last family to the first
        const int last = Person->FAMS.Count() - 1;
        TFamily* f = Person->FAMS.GetItem(last);
        Person->FAMS.Delete(last);
        if (f && LeavesSpouse(*f, Person))
            FreeFamily(f);
    }
    if (FamTree)
        for (TFamily* f : FamTree->FAMilies) {
            LeavesSpouse(*f, Person);
            while (f->Children.IndexOf(Person) >= 0)
                f->Children.Remove(Person);
        }
    Person->Notes.Clear();
    Person->Multimedias.Clear();
    delete Person; // with its events
}
