/*
 * Construction appends a box to its person's Reps and destruction erases it, so a person must
 * outlive the boxes pointing to it.
 */
#include "model/IndiRep.h"

#include <algorithm>

#include "model/Individual.h"

TIndiRep::TIndiRep(TIndividual* Indi) : indi(Indi) {
    if (indi)
        indi->Reps.push_back(this);
}

TIndiRep::~TIndiRep() {
    if (!indi)
        return;
    auto& reps = indi->Reps;
    auto it = std::find(reps.begin(), reps.end(), this);
    if (it != reps.end())
        reps.erase(it);
}
