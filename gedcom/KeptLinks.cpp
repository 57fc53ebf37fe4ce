/*
 * Turns links that name no record into kept lines of their owner, and gathers the identifiers that
 * kept lines name without a record to match. LinkLines rebuilds the link's line and takes over the
 * block stored under its key; the result goes back to the same owner as a block at Record.
 * CollectForeignIds then walks the kept lines of the tree, its records and their events. It has to
 * run after the dangling links are kept, or their pointers are not among those it finds.
 */
#include "gedcom/KeptLinks.h"

#include <algorithm>
#include <string>

#include "gedcom/TextTrim.h"

namespace {

// Tag and Id as a line at level 0, an identifier the file continued ('@I1@',
// then a "CONT" line) in continuation lines again, followed by the lines
// kept below it.
std::string LinkLines(TRecord& Owner, TKeptPlace LinkPlace, std::string_view Tag, std::string_view Id,
                      int Nth) {
    std::string Lines = "0 " + std::string(Tag) + " ";
    // An Id of '@I1@', a line break and 'X' under the tag HUSB gives '0 HUSB @I1@' and '1 CONT X'.
    // Without a break the first pass takes the whole Id and ends the loop.
    for (std::string_view Rest = Id;;) {
        const std::size_t Break = Rest.find('\n');
        Lines.append(Rest.substr(0, Break));
        if (Break == std::string_view::npos)
            break;
        Lines.append("\n1 CONT ");
        Rest.remove_prefix(Break + 1);
    }
    const std::string Key = LinkKey(Id, Nth);
    if (Owner.Kept)
        if (const auto Below = Owner.Kept->Find(LinkPlace, Key)) {
            // A continuation that the link's line did not take must not
            // stand right below it, where it would.
            const std::string_view First = SplitKeptLine(Below->Lines.substr(0, Below->Lines.find('\n'))).Tag;
            Lines += '\n';
            Lines += RelevelKeptLines(Below->Lines, First == "CONC" || First == "CONT" ? 2 : 1);
            // Removed only once its lines are copied; left in place, the same lines would be held
            // twice, here and in the new block.
            Owner.Kept->Remove(LinkPlace, Key);
        }
    return Lines;
}

void KeepLines(TRecord& Owner, const std::string& Lines, bool First = false) {
    // The block has no key, so CollectPointers judges it by the pointers in its lines alone.
    const TKeptBlock Block{TKeptPlace::Record, false, 0, {}, Lines};
    First ? Owner.KeptLines().AddFirst(Block) : Owner.KeptLines().Add(Block);
    FamTree->Kept.Any = true;
}

// Adds the pointers of the kept lines that name no record to Ids, and
// tells Tree whether any names one.
void CollectPointers(const TKeptLines& Kept, TFamTree& Tree, std::vector<std::string>& Ids) {
    Kept.ForEach([&](const TKeptBlock& Block) {
        // At any place but these two a key is enough to set NamesRecords, with no look-up. The
        // blocks KeepLines makes for dangling links stand at Record and so do not set it here.
        if (!Block.Key.empty() && Block.Place != TKeptPlace::Record && Block.Place != TKeptPlace::NameSuffix)
            Tree.Kept.NamesRecords = true;
        ForEachKeptLine(Block.Lines, [&](std::string_view Line) {
            const TKeptLine L = SplitKeptLine(Line);
            const std::string_view Value = TrimBlanksAndControls(L.Value);
            if (!IsRecordPointer(Value) || !MayNameARecord(L.Tag))
                return;
            // A pointer counts as named as soon as one of the five lists knows it, whatever the
            // tag of its line says about the kind of record.
            const bool Named = Tree.INDIviduals.GetXRefID(Value) || Tree.FAMilies.GetXRefID(Value) ||
                               Tree.NOTEs.GetXRefID(Value) || Tree.Multimedias.GetXRefID(Value) ||
                               Tree.SUBMitters.GetXRefID(std::string(Value));
            if (!Named)
                Ids.emplace_back(Value);
            // Once true the flag stays true: a later pointer that names nothing must not reset it.
            Tree.Kept.NamesRecords = Tree.Kept.NamesRecords || Named;
        });
    });
}

void CollectPointers(const TRecord& Record, TFamTree& Tree, std::vector<std::string>& Ids) {
    if (Record.Kept)
        CollectPointers(*Record.Kept, Tree, Ids);
}

void CollectPointers(const TEvents& Events, TFamTree& Tree, std::vector<std::string>& Ids) {
    for (const TEvent* Event : Events)
        CollectPointers(*Event, Tree, Ids);
}

} // namespace

void KeepDanglingLink(TRecord& Owner, TKeptPlace LinkPlace, std::string_view Tag, std::string_view Id,
                      int Nth) {
    // A family's spouse is its first "HUSB" or "WIFE": kept before any later
    // one, it stays the first.
    const bool Spouse = LinkPlace == TKeptPlace::Husband || LinkPlace == TKeptPlace::Wife;
    KeepLines(Owner, LinkLines(Owner, LinkPlace, Tag, Id, Nth), Spouse);
}

void KeepDanglingChild(TFamily& Family, std::string_view Id, int Nth, TRelationCode FRel,
                       TRelationCode MRel) {
    std::string Lines = LinkLines(Family, TKeptPlace::Child, "CHIL", Id, Nth);
    const std::string Key = LinkKey(Id, Nth);
    // Adds one relation below the child's line. Lines kept from the file win over the code, and
    // are moved out of their old place as LinkLines does with the link's own; the code is written
    // only when there are none.
    const auto Relation = [&](TKeptPlace Place, std::string_view Tag, TRelationCode Code) {
        if (Family.Kept)
            if (const auto Written = Family.Kept->Find(Place, Key)) {
                Lines += '\n' + RelevelKeptLines(Written->Lines, 1);
                Family.Kept->Remove(Place, Key);
                return;
            }
        // A natural relation gets no line. The test sees the whole code but the text only its low
        // seven bits, so a father's code of 130 would give '1 _FREL 2'.
        if (Code != Relation::Natural)
            Lines += "\n1 " + std::string(Tag) + " " + std::to_string(Code & 127);
    };
    Relation(TKeptPlace::ChildFatherRelation, "_FREL", FRel);
    Relation(TKeptPlace::ChildMotherRelation, "_MREL", MRel);
    // Comes last, as the block must already hold the child's line, what stood below it and both
    // relations.
    KeepLines(Family, Lines);
}

void TKeepMissingLinks::Missing(TRecord& Owner, TKeptPlace Link, std::string_view Tag, std::string_view Id,
                                int Nth) const {
    KeepDanglingLink(Owner, Link, Tag, Id, Nth);
}

void CollectForeignIds(TFamTree& Tree) {
    std::vector<std::string>& Ids = Tree.Kept.ForeignIds;
    // Both results are built anew on each call, so nothing from an earlier one remains.
    Ids.clear();
    Tree.Kept.NamesRecords = false;
    // The kept records' keys are their own identifiers.
    Tree.Kept.Records.ForEach([&](const TKeptBlock& Block) {
        if (!Block.Key.empty())
            Ids.emplace_back(Block.Key);
    });
    CollectPointers(Tree.Kept.Records, Tree, Ids);
    CollectPointers(Tree.Kept.Header, Tree, Ids);
    for (const TIndividual* Indi : Tree.INDIviduals) {
        CollectPointers(*Indi, Tree, Ids);
        // Events hold kept lines of their own, which the call for the person does not reach.
        CollectPointers(Indi->Events, Tree, Ids);
    }
    for (const TFamily* Family : Tree.FAMilies) {
        CollectPointers(*Family, Tree, Ids);
        CollectPointers(Family->events, Tree, Ids);
    }
    for (const TNote* Note : Tree.NOTEs)
        CollectPointers(*Note, Tree, Ids);
    for (const TMultimedia* Object : Tree.Multimedias)
        CollectPointers(*Object, Tree, Ids);
    for (const TSubmitter* Submitter : Tree.SUBMitters)
        CollectPointers(*Submitter, Tree, Ids);
    // std::unique drops only equal neighbours, so the sort must come first: '@I5@', '@F2@', '@I5@'
    // becomes '@F2@', '@I5@'.
    std::sort(Ids.begin(), Ids.end());
    Ids.erase(std::unique(Ids.begin(), Ids.end()), Ids.end());
}
