#pragma once

#include <cstdint>

class TIndividual;

// Number of ancestry walks in progress (ancestry tests and nested birth-year
// estimates). The walks stop descending when it is high; it is back at 0 after
// every call. Only the person filter thread runs them, one at a time.
extern std::int32_t AncestryDepth;

// Whether Ancestor is among Person's ancestors, however far back. Unlike
// TIndividual::HasAncestor, which the person filter bounds to 99 generations,
// this follows every parent family to its end, each person once, so a loop
// already in the data ends the walk as well. The person is not its own
// ancestor unless the data says so. Keeps no state between calls: it may run
// beside the person filter's walks.
bool IsAncestorOf(const TIndividual& Ancestor, const TIndividual& Person);

// Whether linking Parent as a parent of Child would make someone his own
// ancestor: Parent is Child, or already one of Child's descendants.
bool LinkWouldLoop(const TIndividual& Parent, const TIndividual& Child);
