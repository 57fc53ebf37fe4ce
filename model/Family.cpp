/*
 * Keeps a family's ordered child list and turns the identifiers read from a file into links. XREF
 * looks them up in the open tree, so FamTree must be set and its records loaded by then; spouses,
 * notes and media not found are told to Missing. The family frees its events and citations, while
 * the persons belong to the tree.
 */
#include "model/Family.h"

#include <charconv>

#include "model/FamTree.h"
#include "model/Resolve.h"
#include "texts/LanguageTexts.h"

void TChildren::Add(TIndividual* Indi, TRelationCode FRel, TRelationCode MRel) {
    // The record's fields stand in the order MRel, FRel, the reverse of the parameters.
    flist.push_back(TChildrecord{Indi, MRel, FRel});
}

int TChildren::IndexOf(const TIndividual* Indi) const {
    for (std::size_t i = 0; i < flist.size(); ++i)
        if (flist[i].indi == Indi)
            return static_cast<int>(i);
    return -1;
}

int TChildren::IndexOfNth(std::string_view Id, int Nth) const {
    // Nth counts down only on a matching identifier: for I1, I2, I1 and Nth 2 it drops to 1 at
    // index 0 and to 0 at index 2, which is returned.
    for (std::size_t i = 0; i < flist.size(); ++i)
        if (flist[i].indi->XRef == Id && --Nth == 0)
            return static_cast<int>(i);
    return -1;
}

void TChildren::Remove(const TIndividual* Indi) {
    int i = IndexOf(Indi);
    if (i >= 0)
        Delete(i);
}

void TChildren::Delete(int Index) {
    // Called only for its range check, which throws before erase runs.
    At(Index);
    flist.erase(flist.begin() + Index);
}

const TChildrecord& TChildren::At(int Index) const {
    if (Index < 0 || Index >= count())
        throw EListError();
    return flist[Index];
}

TChildrecord& TChildren::At(int Index) {
    return const_cast<TChildrecord&>(static_cast<const TChildren&>(*this).At(Index));
}

TFamily::TFamily(std::string_view XRef) : TRecord(XRef) {}

TFamily::~TFamily() {
    FreeOwnedEvents(events);
    FreeOwnedCitations(sourcecits);
    // Null while TFamTree's destructor runs, so its walk over FAMilies is not disturbed.
    if (FamTree)
        FamTree->Remove(this);
}

namespace {
std::string SpouseName(const TIndividual* Spouse) {
    return Spouse ? Spouse->GetShortGivenNames() + " " + Spouse->Surname : GetText(8100);
}

// A relation is one digit; anything else is an unknown relation.
TRelationCode RelationAt(const TUnresolvedTexts& Relations, std::size_t k) {
    // With I1, I9, I3 in IDChildren and I9 not found, I3 becomes the second child yet takes the
    // text at k = 2. The value stays 0 when there is no such text or it does not begin with a
    // number.
    int value = 0;
    if (k < Relations.size()) {
        const std::string& s = Relations[k];
        std::from_chars(s.data(), s.data() + s.size(), value);
    }
    return static_cast<TRelationCode>(value);
}
} // namespace

std::string TFamily::Names() const {
    return SpouseName(Husband) + " & " + SpouseName(Wife);
}

void TFamily::XREF(const TMissingLinks* Missing) {
    Wife = FamTree->INDIviduals.GetXRefID(IDWife);
    Husband = FamTree->INDIviduals.GetXRefID(IDHusband);
    if (!IDHusband.empty() && !Husband)
        TellMissing(Missing, *this, TKeptPlace::Husband, "HUSB")(IDHusband);
    if (!IDWife.empty() && !Wife)
        TellMissing(Missing, *this, TKeptPlace::Wife, "WIFE")(IDWife);
    Children.Reserve(Children.count() + static_cast<int>(IDChildren.size()));
    // A load links its families' children itself, and keeps those it does
    // not find: these are only the children named otherwise.
    for (std::size_t k = 0; k < IDChildren.size(); ++k)
        if (TIndividual* child = FamTree->INDIviduals.GetXRefID(IDChildren[k]))
            Children.Add(child, RelationAt(GEDChildrenFREL, k), RelationAt(GEDChildrenMREL, k));
    ResolveCounted(IDnotes, FamTree->NOTEs, notes, TellMissing(Missing, *this, TKeptPlace::NoteLink, "NOTE"));
    ResolveCounted(IDMultimedias, FamTree->Multimedias, multimedias,
                   TellMissing(Missing, *this, TKeptPlace::ObjectLink, "OBJE"));
    for (TEvent* e : events)
        e->XREF(Missing);
    // A divorce event sets Married over any earlier status, a marriage event only over Unknown.
    if ((MarriageStatus == MarriageStatus::Unknown && events.FindFirst(EventKind::Marriage)) ||
        events.FindFirst(EventKind::Divorce))
        MarriageStatus = MarriageStatus::Married;
}
