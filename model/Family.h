#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Records.h"

class TIndividual;
class TMissingLinks;

struct TChildrecord {
    TIndividual* indi = nullptr;
    TRelationCode MRel = Relation::Unknown; // relation to the mother
    TRelationCode FRel = Relation::Unknown; // relation to the father
};

// The children of one family in their order; it owns its child records, not the persons.
class TChildren {
public:
    void Add(TIndividual* Indi, TRelationCode FRel, TRelationCode MRel);
    void Reserve(int Capacity) { flist.reserve(static_cast<std::size_t>(Capacity)); }
    int IndexOf(const TIndividual* Indi) const;
    // The index of the Nth child (from 1) whose identifier is Id, as the key
    // of kept lines below a "CHIL" line names it; -1 when there are fewer.
    int IndexOfNth(std::string_view Id, int Nth) const;
    void Remove(const TIndividual* Indi);
    void Delete(int Index);
    TIndividual* GetIndi(int Index) const { return At(Index).indi; }
    TRelationCode GetFRel(int Index) const { return At(Index).FRel; }
    TRelationCode GetMRel(int Index) const { return At(Index).MRel; }
    void SetFRel(int Index, TRelationCode Rel) { At(Index).FRel = Rel; }
    void SetMRel(int Index, TRelationCode Rel) { At(Index).MRel = Rel; }
    int count() const { return static_cast<int>(flist.size()); }

private:
    const TChildrecord& At(int Index) const;
    TChildrecord& At(int Index);
    std::vector<TChildrecord> flist;
};

// A couple and its children.
class TFamily : public TRecord, public TPooled<TFamily> {
public:
    explicit TFamily(std::string_view XRef);
    ~TFamily() override;

    TEvents events; // owned
    TNotes notes;
    TMultimedias multimedias;
    TSourceCits sourcecits; // owned
    TMarriageStatus MarriageStatus = MarriageStatus::Unknown;
    TChildren Children;
    TIndividual* Husband = nullptr;
    TIndividual* Wife = nullptr;
    // Identifiers from a file, until resolved, and the father's and mother's
    // relation (a digit) of each child. The load links its families'
    // children itself.
    TUnresolvedTexts GEDChildrenFREL, GEDChildrenMREL, IDChildren;
    TCompactString IDHusband, IDWife;
    TUnresolvedTexts IDnotes, IDMultimedias;

    std::string Names() const;
    // Turns the identifiers read from a file into links; those that name
    // nothing are told to Missing.
    void XREF(const TMissingLinks* Missing = nullptr);
};
