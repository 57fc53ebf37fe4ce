/*
 * Brings the lines a tree keeps of its file through a save that gives the records new identifiers.
 * DropStaleKeptLines has to run, and a TFormerIdentifiers has to be made, while the records still
 * have their old identifiers; RenumberKeptLines follows once they have the new ones and translates
 * link keys and pointers through TFormerIdentifiers::Now. Both passes work through
 * TKeptLines::Rewrite, whose callback changes a block and gives false to drop it.
 */
#include "gedcom/RenumberKept.h"

#include <algorithm>

#include "gedcom/TextTrim.h"
#include "model/FamTree.h"
#include "model/KeptValues.h"

namespace {

// Whether the list links the record of a link key, as often as the key says.
template <class List> bool NamesXRef(const List& Records, std::string_view Key) {
    const TLinkKey Link = SplitLinkKey(Key);
    const auto Links = std::count_if(Records.begin(), Records.end(),
                                     [&](const auto* Record) { return Record->XRef == Link.Id; });
    // The key's number is compared with a count, not with a position: if one of three links to a
    // record is removed, the blocks for Nth 1 and 2 stay and the one for Nth 3 goes, whichever
    // link it was.
    return Links >= Link.Nth;
}

// Whether a block of a link place still stands below a link of the owner's.
bool LinkStands(const TIndividual& Indi, const TKeptBlock& Block) {
    switch (Block.Place) {
    case TKeptPlace::FamilyChild:
        return NamesXRef(Indi.FAMC, Block.Key);
    case TKeptPlace::FamilySpouse:
        return NamesXRef(Indi.FAMS, Block.Key);
    case TKeptPlace::NoteLink:
        return NamesXRef(Indi.Notes, Block.Key);
    case TKeptPlace::ObjectLink:
        return NamesXRef(Indi.Multimedias, Block.Key);
    default:
        return true;
    }
}

bool LinkStands(const TEvent& Event, const TKeptBlock& Block) {
    if (Block.Place == TKeptPlace::NoteLink)
        return NamesXRef(Event.notes, Block.Key);
    if (Block.Place == TKeptPlace::ObjectLink)
        return NamesXRef(Event.multimedias, Block.Key);
    return true;
}

bool LinkStands(const TFamily& Family, const TKeptBlock& Block) {
    switch (Block.Place) {
    case TKeptPlace::Husband:
        // A family has one husband, so the key is compared whole and no count is split off; the
        // same holds for the wife.
        return Family.Husband && Family.Husband->XRef == Block.Key;
    case TKeptPlace::Wife:
        return Family.Wife && Family.Wife->XRef == Block.Key;
    case TKeptPlace::Child:
    case TKeptPlace::ChildFatherRelation:
    case TKeptPlace::ChildMotherRelation: {
        // The relations to father and mother hang on the child's link, so all three places stand
        // or fall with the Nth link to that child.
        const TLinkKey Link = SplitLinkKey(Block.Key);
        return Family.Children.IndexOfNth(Link.Id, Link.Nth) >= 0;
    }
    case TKeptPlace::NoteLink:
        return NamesXRef(Family.notes, Block.Key);
    case TKeptPlace::ObjectLink:
        return NamesXRef(Family.multimedias, Block.Key);
    default:
        return true;
    }
}

bool LinkStands(const TSubmitter& Submitter, const TKeptBlock& Block) {
    return Block.Place != TKeptPlace::NoteLink || NamesXRef(Submitter.Notes, Block.Key);
}

// The overload for owners without one of their own, such as the TMultimedia that DropStale passes:
// none of their blocks is dropped for a missing link.
bool LinkStands(const TRecord&, const TKeptBlock&) {
    return true;
}

// These overloads let DropStale ask any of its owners in the same way; a type that is to go
// through DropStale needs one here.
std::uint64_t CurrentFingerprint(const TIndividual& Indi, const TKeptBlock& Block) {
    return ValueFingerprint(Indi, Block.Place);
}
std::uint64_t CurrentFingerprint(const TEvent& Event, const TKeptBlock& Block) {
    return ValueFingerprint(Event, Block.Place);
}
std::uint64_t CurrentFingerprint(const TFamily& Family, const TKeptBlock& Block) {
    // The key goes along because a place such as ChildFatherRelation occurs once for each child,
    // and the place alone would not tell which is meant.
    return ValueFingerprint(Family, Block.Place, Block.Key);
}
std::uint64_t CurrentFingerprint(const TMultimedia& Object, const TKeptBlock& Block) {
    return ValueFingerprint(Object, Block.Place);
}
std::uint64_t CurrentFingerprint(const TSubmitter& Submitter, const TKeptBlock& Block) {
    return ValueFingerprint(Submitter, Block.Place);
}

// The lines with every pointer to a record of the model renumbered; a line
// whose record is gone goes with the lines below it.
std::string RenumberedLines(std::string_view Lines, const TFormerIdentifiers& Former,
                            const TKeptFileLines& Kept) {
    std::string R;
    int DroppedLevel = -1; // while >= 0, the lines deeper than it go
    ForEachKeptLine(Lines, [&](std::string_view Line) {
        const TKeptLine L = SplitKeptLine(Line);
        // If a line at level 1 was dropped, the lines at level 2 and deeper after it go too; the
        // next line at level 1 or above ends this and is examined itself.
        if (DroppedLevel >= 0 && L.Level > DroppedLevel)
            return;
        DroppedLevel = -1;
        const std::string_view Value = TrimBlanksAndControls(L.Value);
        std::string_view Renumbered = Value;
        // These tests come before the lookup because Former.Now gives nothing for a value that is
        // no identifier of the model, and the line would then be dropped instead of copied.
        if (IsRecordPointer(Value) && MayNameARecord(L.Tag) && !Kept.IsForeign(Value)) {
            const std::optional<std::string_view> Now = Former.Now(Value);
            if (!Now) {
                DroppedLevel = L.Level;
                return;
            }
            Renumbered = *Now;
        }
        if (!R.empty())
            R += '\n';
        // Compares addresses, not text: they are equal only when no new identifier was put in, and
        // the line is then copied whole.
        if (Renumbered.data() == Value.data()) {
            R += Line;
            return;
        }
        // Value is a view into Line, so the difference is its offset there, and blanks around it
        // survive. In "1 HUSB @I5@" the value starts at 7; with "@I12@" the line becomes "1 HUSB
        // @I12@".
        const std::size_t ValueStart = static_cast<std::size_t>(Value.data() - Line.data());
        R.append(Line.substr(0, ValueStart))
            .append(Renumbered)
            .append(Line.substr(ValueStart + Value.size()));
    });
    return R;
}

void Renumber(TKeptLines& Kept, const TFormerIdentifiers& Former, const TKeptFileLines& Tree) {
    // Declared outside the callback so that the text given to a block still exists when the
    // callback returns.
    std::string Lines, Key;
    Kept.Rewrite([&](TKeptBlock& Block) {
        if (Block.Place == TKeptPlace::NameSuffix)
            return true;
        // What is renumbered to what it was stays as it lies.
        if (!Block.Key.empty() && Block.Place != TKeptPlace::Record) {
            const TLinkKey Link = SplitLinkKey(Block.Key);
            const std::optional<std::string_view> Now = Former.Now(Link.Id);
            // The record that the block's link led to is gone, so the whole block goes.
            if (!Now)
                return false;
            if (*Now != Link.Id) {
                Key = LinkKey(*Now, Link.Nth);
                Block.Key = Key;
            }
        }
        // Without an '@' there is no pointer to renumber, which saves splitting the lines.
        if (Block.Lines.find('@') == std::string_view::npos)
            return true;
        Lines = RenumberedLines(Block.Lines, Former, Tree);
        if (Lines != Block.Lines)
            Block.Lines = Lines;
        // Nothing is left when the block's lines all went with deleted records; such a block is
        // dropped.
        return !Lines.empty();
    });
}

// Drops the blocks of values that were changed and of links that are gone.
template <class Record> void DropStale(Record& Owner) {
    if (!Owner.Kept)
        return;
    Owner.Kept->Rewrite([&](const TKeptBlock& Block) {
        // A fingerprint that differs from the one made at loading means the value was changed
        // since, and the old lines would contradict the model. Blocks that pass must still have
        // their link.
        if (IsValuePlace(Block.Place) && Block.Fingerprint != CurrentFingerprint(Owner, Block))
            return false;
        return LinkStands(Owner, Block);
    });
    if (Owner.Kept->Empty())
        Owner.Kept.reset();
}

template <class Record>
void RenumberIn(Record& Owner, const TFormerIdentifiers& Former, const TKeptFileLines& Tree) {
    if (Owner.Kept)
        Renumber(*Owner.Kept, Former, Tree);
}

// The events come as a parameter because persons and families name their lists differently.
template <class Record>
void RenumberWithEvents(Record& Owner, const TEvents& Events, const TFormerIdentifiers& Former,
                        const TKeptFileLines& Tree) {
    RenumberIn(Owner, Former, Tree);
    for (TEvent* Event : Events)
        RenumberIn(*Event, Former, Tree);
}

} // namespace

// LinkStands compares link keys with XRef, so after a renumbering it would take links that still
// stand for missing ones.
void DropStaleKeptLines(TFamTree& Tree) {
    for (TIndividual* Indi : Tree.INDIviduals) {
        DropStale(*Indi);
        for (TEvent* Event : Indi->Events)
            DropStale(*Event);
    }
    for (TFamily* Family : Tree.FAMilies) {
        DropStale(*Family);
        for (TEvent* Event : Family->events)
            DropStale(*Event);
    }
    for (TMultimedia* Object : Tree.Multimedias)
        DropStale(*Object);
    for (TSubmitter* Submitter : Tree.SUBMitters)
        DropStale(*Submitter);
}

// The indexes must be filled before any XRef changes. Submitters get a copy of their identifier
// beside the pointer, and that pointer requires them to live as long as this object.
TFormerIdentifiers::TFormerIdentifiers(TFamTree& Tree) : Tree(Tree) {
    Tree.INDIviduals.Hash();
    Tree.FAMilies.Hash();
    Tree.NOTEs.Hash();
    Tree.Multimedias.Hash();
    for (const TSubmitter* Submitter : Tree.SUBMitters)
        Submitters.emplace_back(Submitter->XRef, Submitter);
}

TFormerIdentifiers::~TFormerIdentifiers() {
    Tree.INDIviduals.ReleaseIndex();
    Tree.FAMilies.ReleaseIndex();
    Tree.NOTEs.ReleaseIndex();
    Tree.Multimedias.ReleaseIndex();
}

// Searches by the old identifier but gives the record's present XRef: a person indexed as "@I7@"
// and now "@I3@" gives "@I3@". The view points into the record and holds until its XRef changes
// again.
std::optional<std::string_view> TFormerIdentifiers::Now(std::string_view Former) const {
    if (const TIndividual* Indi = Tree.INDIviduals.GetXRefID(Former))
        return std::string_view(Indi->XRef);
    if (const TFamily* Family = Tree.FAMilies.GetXRefID(Former))
        return std::string_view(Family->XRef);
    if (const TNote* Note = Tree.NOTEs.GetXRefID(Former))
        return std::string_view(Note->XRef);
    if (const TMultimedia* Object = Tree.Multimedias.GetXRefID(Former))
        return std::string_view(Object->XRef);
    for (const auto& [XRef, Submitter] : Submitters)
        if (XRef == Former)
            return std::string_view(Submitter->XRef);
    return std::nullopt;
}

// Run this once for each Former: a second run would take the new identifiers for old ones, and a
// pointer already turned from "@I7@" to "@I3@" would move on to whichever record had "@I3@"
// before.
void RenumberKeptLines(TFamTree& Tree, const TFormerIdentifiers& Former) {
    for (TIndividual* Indi : Tree.INDIviduals)
        RenumberWithEvents(*Indi, Indi->Events, Former, Tree.Kept);
    for (TFamily* Family : Tree.FAMilies)
        RenumberWithEvents(*Family, Family->events, Former, Tree.Kept);
    for (TNote* Note : Tree.NOTEs)
        RenumberIn(*Note, Former, Tree.Kept);
    for (TMultimedia* Object : Tree.Multimedias)
        RenumberIn(*Object, Former, Tree.Kept);
    for (TSubmitter* Submitter : Tree.SUBMitters)
        RenumberIn(*Submitter, Former, Tree.Kept);
    // These two sets of lines belong to the tree itself and not to a record, so they are
    // renumbered directly.
    Renumber(Tree.Kept.Header, Former, Tree.Kept);
    Renumber(Tree.Kept.Records, Former, Tree.Kept);
}
