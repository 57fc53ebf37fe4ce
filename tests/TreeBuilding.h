#pragma once

// Building small family trees in tests: events, and families linked on both
// sides, in the open tree.

#include <cstdint>
#include <string>

#include "model/FamTree.h"

namespace TreeBuilding {

inline TEvent* AddEvent(TEvents& Events, TEventKind Kind, std::uint16_t Year, std::string Place = {}) {
    auto* e = new TEvent;
    e->EventKind = Kind;
    e->date.Dates[0].Year = Year;
    e->Place.Name = std::move(Place);
    Events.Add(e);
    return e;
}

inline TFamily* Marry(TIndividual* Husband, TIndividual* Wife) {
    auto* f = FamTree->New<TFamily>("NEW");
    f->Husband = Husband;
    f->Wife = Wife;
    if (Husband)
        Husband->FAMS.Add(f);
    if (Wife)
        Wife->FAMS.Add(f);
    return f;
}

inline void AddChild(TFamily* Family, TIndividual* Child) {
    Family->Children.Add(Child, 1, 1);
    Child->FAMC.Add(Family);
}

// Links a note or medium to an owner's list, counting the use.
template <class List, class Record> Record* Link(List& Owner, Record* Linked) {
    Owner.Add(Linked);
    ++Linked->RefCount;
    return Linked;
}

} // namespace TreeBuilding
