/*
 * Makes, breaks and looks up the links between persons and families, writing both the family's
 * side and the person's FAMS or FAMC list in one call. A move of a child typically unlinks it,
 * lets FreeIfChildlessSingle drop the family left behind, then finds or makes the new family and
 * calls LinkChild. The unlinking functions free nothing themselves, so that step is up to the
 * caller.
 */
#include "editing/person/IndiFormFamilyLinks.h"

#include "model/FamTree.h"
#include "model/FreeRecords.h"

namespace {
bool Childless(const TFamily& Family) {
    return Family.Children.count() == 0;
}
} // namespace

TFamily* NewFamilyOf(TIndividual* Husband, TIndividual* Wife) {
    auto* family = FamTree->New<TFamily>("NEW");
    family->Husband = Husband;
    family->Wife = Wife;
    if (Husband)
        Husband->FAMS.Add(family);
    if (Wife)
        Wife->FAMS.Add(family);
    return family;
}

// If neither test holds, B becomes the husband, also when both sexes are unknown.
TFamily* NewCouple(TIndividual* A, TIndividual* B) {
    if ((A && A->GetSexStr() == "M") || (B && B->GetSexStr() == "F"))
        return NewFamilyOf(A, B);
    return NewFamilyOf(B, A);
}

void LinkChild(TFamily* Family, TIndividual* Child, TRelationCode FRel, TRelationCode MRel, int Position) {
    Family->Children.Add(Child, FRel, MRel);
    if (Position < 0)
        Child->FAMC.Add(Family);
    else
        Child->FAMC.Insert(Position, Family);
    SetModified();
}

TFamily* UnlinkParentFamily(TIndividual* Person, int Index) {
    // Fetched before the deletion, after which Index no longer means this family.
    TFamily* family = Person->FAMC.GetItem(Index);
    Person->FAMC.Delete(Index);
    family->Children.Remove(Person);
    SetModified();
    return family;
}

void UnlinkChild(TFamily* Family, TIndividual* Child) {
    Family->Children.Remove(Child);
    Child->FAMC.Remove(Family);
    SetModified();
}

TFamily* FindCouple(TIndividual* Father, TIndividual* Mother) {
    auto lastOf = [](const TIndividual* Spouse, auto Matches) -> TFamily* {
        if (!Spouse)
            return nullptr;
        // Runs backwards so that the latest matching partnership wins.
        for (int i = Spouse->FAMS.Count() - 1; i >= 0; --i)
            if (TFamily* f = Spouse->FAMS.GetItem(i); Matches(*f))
                return f;
        return nullptr;
    };
    if (TFamily* f = lastOf(Father, [Mother](const TFamily& F) { return F.Wife == Mother; }))
        return f;
    return lastOf(Mother, [Father](const TFamily& F) { return F.Husband == Father; });
}

TFamily* FindSingleFamily(const TIndividual& Person) {
    for (int i = 0; i < Person.FAMS.Count(); ++i)
        if (!Person.GetPartner(i))
            return Person.FAMS.GetItem(i);
    return nullptr;
}

// True means Family is gone and its pointer must not be used again. A childless couple stays,
// since its partnership still links two people.
bool FreeIfChildlessSingle(TFamily* Family) {
    if (!Childless(*Family) || (Family->Husband && Family->Wife))
        return false;
    FreeFamily(Family);
    return true;
}

bool FreeIfEmpty(TFamily* Family) {
    if (!Childless(*Family) || Family->Husband || Family->Wife)
        return false;
    FreeFamily(Family);
    return true;
}
