/*
 * Fills the global FamTree with an invented family for the chart benchmarks, so a tree must be set
 * before either function runs. DescendantsTree works generation by generation, linking couples and
 * children in both directions, and takes each person from NewPerson. Both draw from the same
 * random generator, so one more or one fewer draw shifts all later ones and changes the tree's
 * shape.
 */
#pragma once

// The generated family trees of the chart benchmarks.

#include "model/FamTree.h"
#include "support/TreeGenerator.h"

namespace ChartTrees {

inline TIndividual* NewPerson(TreeGenerator::TRandom& R, bool Male, const char* Surname, int Born) {
    auto* p = FamTree->New<TIndividual>("NEW");
    p->GivenNames = Male ? TreeGenerator::MaleNames[R.Next(16)] : TreeGenerator::FemaleNames[R.Next(16)];
    p->Surname = Surname;
    p->SetSexStr(Male ? "M" : "F");
    auto* birth = new TEvent;
    birth->EventKind = EventKind::Birth;
    // The day stays within 1 to 28, which is valid in every month, February included.
    birth->date.SetGEDstr(std::to_string(1 + R.Next(28)) + " " + TreeGenerator::Months[R.Next(12)] + " " +
                          std::to_string(Born));
    birth->Place.Name = TreeGenerator::Places[R.Next(12)];
    p->Events.Add(birth);
    return p;
}

// Descendants of one couple over ten generations: every child marries a
// partner from outside and has from none to four children of its own.
inline TIndividual* DescendantsTree() {
    TreeGenerator::TRandom r(7);
    TIndividual* root = NewPerson(r, true, "Berg", 1600);
    std::vector<TIndividual*> generation = {root};
    for (int g = 1; g <= 10; ++g) {
        std::vector<TIndividual*> children;
        for (TIndividual* p : generation) {
            const bool male = p->Sex == Sex::Male;
            // From the second round on, partners are as old as the persons they marry: children of
            // round 1 are born in 1625 + 25 = 1650, and so are their partners in round 2, 1600 +
            // 50.
            TIndividual* partner = NewPerson(r, !male, TreeGenerator::Surnames[r.Next(16)], 1600 + 25 * g);
            auto* family = FamTree->New<TFamily>("NEW");
            family->Husband = male ? p : partner;
            family->Wife = male ? partner : p;
            p->FAMS.Add(family);
            partner->FAMS.Add(family);
            // The first couple's four children are fixed so that the tree cannot end at the root;
            // later couples may have none.
            const int count = g == 1 ? 4 : static_cast<int>(r.Next(5));
            for (int c = 0; c < count; ++c) {
                TIndividual* child =
                    NewPerson(r, r.Next(2) == 0, family->Husband->Surname.c_str(), 1625 + 25 * g);
                family->Children.Add(child, 1, 1);
                child->FAMC.Add(family);
                children.push_back(child);
            }
        }
        // The children of round 10 are stored here but never visited, so they stay without
        // partners.
        generation = std::move(children);
    }
    return root;
}

} // namespace ChartTrees
