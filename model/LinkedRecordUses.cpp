/*
 * Inverts the links of a tree: owners point at their notes or media, and the result leads from
 * each such record to persons. Collect first enters the tree's own records, then walks persons and
 * after them families, handing each owner to AddUses. The two link structs supply the member to
 * read for each owner type, so one template serves both kinds. The result holds plain pointers
 * into the tree and must not outlive its records.
 */
#include "model/LinkedRecordUses.h"

#include "model/FamTree.h"

namespace {
// Where a note or a medium is linked from each kind of owner.
struct TNoteLinks {
    static const TNotes& All(const TFamTree& Tree) { return Tree.NOTEs; }
    static const TNotes& Of(const TIndividual& Person) { return Person.Notes; }
    static const TNotes& Of(const TFamily& Family) { return Family.notes; }
    static const TNotes& Of(const TEvent& Event) { return Event.notes; }
};

struct TMediumLinks {
    static const TMultimedias& All(const TFamTree& Tree) { return Tree.Multimedias; }
    static const TMultimedias& Of(const TIndividual& Person) { return Person.Multimedias; }
    static const TMultimedias& Of(const TFamily& Family) { return Family.multimedias; }
    static const TMultimedias& Of(const TEvent& Event) { return Event.multimedias; }
};

template <class Links, class Owner, class Events>
void AddUses(TLinkedUses& Uses, const Owner& Record, const Events& OwnEvents,
             std::initializer_list<TIndividual*> Persons) {
    // Runs once for the owner's own list and once per event. A note linked by a family and by one
    // of its events gives husband, wife, husband, wife.
    auto add = [&](const auto& Linked) {
        for (const TRecord* r : Linked) {
            auto it = Uses.People.find(r); // a record not in the tree's list is left out
            if (it == Uses.People.end())
                continue;
            for (TIndividual* p : Persons)
                if (p)
                    it->second.push_back(p);
        }
    };
    add(Links::Of(Record));
    for (const TEvent* e : OwnEvents)
        add(Links::Of(*e));
}

template <class Links> TLinkedUses Collect(const TFamTree& Tree) {
    TLinkedUses uses;
    const auto& all = Links::All(Tree);
    uses.Records.reserve(static_cast<std::size_t>(all.Count()));
    uses.People.reserve(static_cast<std::size_t>(all.Count()));
    for (TRecord* r : all) {
        uses.Records.push_back(r);
        // Gives unused records an empty list too, and must precede the walks below, since AddUses
        // only looks entries up.
        uses.People.try_emplace(r);
    }
    if (uses.Records.empty())
        return uses;
    for (TIndividual* p : Tree.INDIviduals)
        AddUses<Links>(uses, *p, p->Events, {p});
    for (const TFamily* f : Tree.FAMilies)
        AddUses<Links>(uses, *f, f->events, {f->Husband, f->Wife});
    return uses;
}
} // namespace

TLinkedUses CollectNoteUses(const TFamTree& Tree) {
    return Collect<TNoteLinks>(Tree);
}

TLinkedUses CollectMediumUses(const TFamTree& Tree) {
    return Collect<TMediumLinks>(Tree);
}
