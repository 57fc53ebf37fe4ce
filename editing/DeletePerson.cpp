#include "editing/DeletePerson.h"

#include "editing/IndiFilters.h"
#include "model/FamTree.h"

namespace {
template <class List, class Item> void RemoveAll(List& L, const Item* I) {
    while (L.Remove(I) >= 0) {
    }
}

// Every person of the tree forgets the family: its children in particular,
// whose parent-family lists would otherwise point at freed memory.
void FreeFamily(TFamily* Family) {
    for (TIndividual* p : FamTree->INDIviduals) {
        RemoveAll(p->FAMC, Family);
        RemoveAll(p->FAMS, Family);
    }
    delete Family;
}

// The person leaves the child lists of its parents' families, and every family
// forgets it, also where a file gave the link on the family's side only.
void UnlinkEverywhere(const TIndividual* Person) {
    for (TFamily* f : FamTree->FAMilies) {
        if (f->Husband == Person)
            f->Husband = nullptr;
        if (f->Wife == Person)
            f->Wife = nullptr;
        while (f->Children.IndexOf(Person) >= 0)
            f->Children.Remove(Person);
    }
}
} // namespace

void DeleteIndividual(TIndividual* Person) {
    while (!Person->FAMS.Empty()) { // from the last family to the first
        const int last = Person->FAMS.Count() - 1;
        TFamily* f = Person->FAMS.GetItem(last);
        Person->FAMS.Delete(last);
        if (!f)
            continue;
        if (f->Husband == Person)
            f->Husband = nullptr;
        if (f->Wife == Person)
            f->Wife = nullptr;
        if (!f->Husband && !f->Wife)
            FreeFamily(f);
    }
    UnlinkEverywhere(Person);
    for (int i = Person->Events.Count() - 1; i >= 0; --i)
        delete Person->Events.GetItem(i);
    Person->Events.Clear();
    Person->Notes.Clear();
    Person->Multimedias.Clear();
    if (RefPerson == Person)
        RefPerson = nullptr;
    delete Person;
}
