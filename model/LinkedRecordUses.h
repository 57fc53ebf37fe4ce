#pragma once

#include <unordered_map>
#include <vector>

class TFamTree;
class TIndividual;
class TRecord;

// The notes or media of a tree with the persons who use each: directly,
// through one of their events, or as husband or wife of a family that uses
// it directly or through a family event. A person is listed once per use.
struct TLinkedUses {
    std::vector<TRecord*> Records;                                        // in the tree's order
    std::unordered_map<const TRecord*, std::vector<TIndividual*>> People; // in the order found
};

TLinkedUses CollectNoteUses(const TFamTree& Tree);
TLinkedUses CollectMediumUses(const TFamTree& Tree);
