#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/Records.h"

class TIndiRep;
class TMissingLinks;

// A person. The call name stands between underscores in GivenNames,
// as in 'Johann _Friedrich_ Wilhelm'.
class TIndividual : public TRecord, public TPooled<TIndividual> {
public:
    explicit TIndividual(std::string_view XRef);
    ~TIndividual() override;

    TFamilies FAMC;         // families in which the person is a child; the first gives the parents
    TFamilies FAMS;         // families in which the person is husband or wife
    TEvents Events;         // owned
    TSourceCits SourceCits; // owned
    TNotes Notes;
    TMultimedias Multimedias;
    TCompactString GivenNames;
    TCompactString Surname;
    TSexCode Sex = Sex::Unknown;
    std::int32_t Number = 0;
    TUnresolvedTexts IDFamc, IDFams, IDnotes, IDMultimedias; // identifiers from a file, until resolved
    std::vector<TIndiRep*> Reps; // the chart boxes showing the person; the boxes belong to their chart

    // Display texts, in the order chart styles number them.
    virtual std::string GetDescriptionWithPlaces() const;
    virtual std::string GetNameWithDates() const;
    virtual std::string GetSortName() const;
    virtual std::string GetFullName() const;
    virtual std::string GetSexStr() const;
    virtual std::string GetNumberStr() const;
    virtual std::string GetBirthDateStr() const;
    virtual std::string GetDeathDateStr() const;
    // The full name as windows show it in captions: without the call-name marks.
    std::string GetPlainFullName() const;

    void SetGEDName(std::string_view S);
    std::string GetShortGivenNames() const;
    void SetSexStr(const std::string& S);

    TIndividual* GetFather() const;
    TIndividual* GetMother() const;
    TIndividual* GetPartner(int i) const;
    std::uint8_t GetFRel(int i) const;
    std::uint8_t GetMRel(int i) const;
    void SetFRel(int i, std::uint8_t Rel);
    void SetMRel(int i, std::uint8_t Rel);

    TIndiRep* NewRep();

    // Turns the identifiers read from a file into links: the person's own and
    // those of its events. Those that name nothing are dropped.
    void XREF();
    // Only the person's own, those that name nothing told to Missing: a
    // reader that knows which events name notes or objects resolves those
    // itself and need not touch every event again.
    void XREFOwnLinks(const TMissingLinks* Missing = nullptr);

    // Whether Target is among the person's ancestors (at most 99 generations up).
    // Each ancestor is visited once per call, so cycles in the data cost no more
    // than a tree. Cancel, when given and set, ends the search with False.
    bool HasAncestor(const TIndividual* Target, const std::atomic<bool>* Cancel = nullptr) const;
    // A birth year from the person's own events or those of partners, children
    // and parents; 0 when nothing can be estimated.
    int EstimateBirthYear(const std::atomic<bool>* Cancel = nullptr) const;
    // The dates that bound the person's life: the first birth, or the first
    // christening when the birth has no year; the first death, or the first
    // burial, then cremation, when the death has no year. Reading them
    // changes nothing in the tree.
    std::pair<TDate, TDate> CalcLifeSpan() const;

private:
    friend class TAncestryWalk;
    // Per-call bookkeeping of the ancestry walks: a person is visited once per call.
    mutable std::uint32_t WalkStamp = 0;
    mutable std::int32_t WalkEstimate = 0;
    mutable bool WalkInProgress = false;
};

std::string RemoveUnderscores(std::string_view S);
