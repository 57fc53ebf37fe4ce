/*
 * Gathers the place names of a tree's events, each with the persons who have an event there.
 * CollectLocations feeds pairs of person and place to a TLocationList, which resolves a spelling
 * through two maps to one index into Locations and Members, two vectors that grow together.
 * TakeSorted then hands the places out in order and empties the list. Places and persons are
 * sorted by the same helper.
 */
#include "editing/lists/LocationsPlaceList.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

#include "model/FamTree.h"
#include "model/Family.h"
#include "model/Individual.h"

namespace {
QCollator UserCollator() {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// Items in the collation order of their texts, equal texts in their given
// order; Unique keeps only the first of equal texts.
template <class T, class TextOf>
std::vector<T> SortedByCollation(std::vector<T> Items, TextOf Text, bool Unique) {
    // The sort keys are computed once per item, so the sort compares prepared keys instead of
    // collating the texts again at each comparison.
    const QCollator collator = UserCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(Items.size());
    for (const T& item : Items)
        keys.push_back(collator.sortKey(Text(item)));
    std::vector<std::size_t> order(Items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<T> sorted;
    sorted.reserve(Items.size());
    const std::size_t* previous = nullptr;
    for (const std::size_t& i : order) {
        // Only keys are compared here, never Items, whose elements may already be moved out. With
        // the texts "a", "A", "b" and Unique set, the second equals its predecessor and is
        // skipped, and "b" is kept.
        if (!(Unique && previous && keys[*previous].compare(keys[i]) == 0))
            sorted.push_back(std::move(Items[i]));
        previous = &i;
    }
    return sorted;
}
} // namespace

QString FoldedPlaceName(const QString& Name) {
    return Name.toCaseFolded();
}

std::vector<TLocationPerson> TLocation::SortedPeople() const {
    return SortedByCollation(
        People, [](const TLocationPerson& p) { return p.SortName; }, true);
}

void TLocationList::AddPlace(TIndividual* Person, const std::string& Place) {
    if (Place.empty())
        return;
    // Most events repeat a spelling already met, found without converting it.
    auto exact = ByExactName.find(Place);
    if (exact == ByExactName.end()) {
        const QString name = QString::fromStdString(Place);
        const QString key = FoldedPlaceName(name);
        // With "Berlin" stored at index 0, "BERLIN" folds to the same key: no place is added, and
        // the new spelling is mapped to index 0 too.
        if (!ByFoldedName.contains(key)) {
            // The size before push_back is the index the new place is about to get.
            ByFoldedName.insert(key, Locations.size());
            Locations.push_back({name, {}});
            Members.emplace_back();
        }
        exact = ByExactName.emplace(Place, ByFoldedName.value(key)).first;
    }
    const std::size_t index = exact->second;
    // The insert fails for a person already in the set, so several events at one place list the
    // person once.
    if (Members[index].insert(Person).second)
        Locations[index].People.push_back({QString::fromStdString(Person->GetSortName()), Person});
}

std::vector<TLocation> TLocationList::TakeSorted() {
    std::vector<TLocation> sorted = SortedByCollation(
        std::move(Locations), [](const TLocation& l) { return l.Name; }, false);
    // Both maps hold indexes into Locations and Members, so all four are emptied together; an
    // index left behind would point past the end at the next AddPlace.
    Locations.clear();
    Members.clear();
    ByFoldedName.clear();
    ByExactName.clear();
    return sorted;
}

std::vector<TLocation> CollectLocations(const TFamTree& Tree) {
    TLocationList places;
    for (TIndividual* person : Tree.INDIviduals)
        for (const TEvent* event : person->Events)
            places.AddPlace(person, event->Place.Name);
    // A family event counts for each partner present; with neither, its place is not collected
    // from here.
    for (TFamily* family : Tree.FAMilies)
        for (const TEvent* event : family->events) {
            if (family->Husband)
                places.AddPlace(family->Husband, event->Place.Name);
            if (family->Wife)
                places.AddPlace(family->Wife, event->Place.Name);
        }
    return places.TakeSorted();
}
