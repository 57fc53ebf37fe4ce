#pragma once

#include "model/Vocabulary.h"

class TFamily;
class TIndividual;

// The family links the person window makes and breaks, always on both sides
// together: a family is in a person's FAMS exactly as often as the person is
// its husband or wife, and in the person's FAMC exactly as often as the person
// is among its children. Every function marks the tree modified.

// A new family ("NEW") with these spouses, either may be nothing, listed in
// their partnerships.
TFamily* NewFamilyOf(TIndividual* Husband, TIndividual* Wife);
// A new family of A and B: A is the husband when A is a man or B a woman, else
// the wife.
TFamily* NewCouple(TIndividual* A, TIndividual* B);

// Child joins Family's children, and Family the child's parent families at
// Position (at the end when Position is -1).
void LinkChild(TFamily* Family, TIndividual* Child, TRelationCode FRel, TRelationCode MRel,
               int Position = -1);
// The person leaves the parent family at Index, on both sides; gives that family.
TFamily* UnlinkParentFamily(TIndividual* Person, int Index);
// Child leaves Family's children and Family the child's parent families.
void UnlinkChild(TFamily* Family, TIndividual* Child);

// The last of Father's partnerships whose wife is Mother, else the last of
// Mother's whose husband is Father; a missing spouse matches a missing one.
// Nothing when there is none.
TFamily* FindCouple(TIndividual* Father, TIndividual* Mother);
// The first of Person's partnerships without a partner, nothing when none.
TFamily* FindSingleFamily(const TIndividual& Person);

// Frees Family when it has no children and lacks a husband or a wife, so
// that it links no one to anyone; true when it did.
bool FreeIfChildlessSingle(TFamily* Family);
// Frees Family when it has neither spouse nor child; true when it did.
bool FreeIfEmpty(TFamily* Family);
