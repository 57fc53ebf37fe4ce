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
        return Family.Husband && Family.Husband->XRef == Block.Key;
    case TKeptPlace::Wife:
        return Family.Wife && Family.Wife->XRef == Block.Key;
    case TKeptPlace::Child:
    case TKeptPlace::ChildFatherRelation:
    case TKeptPlace::ChildMotherRelation: {
        const TLinkKey Link = SplitLinkKey(Block.Key);
        int Links = 0;
        for (int i = 0; i < Family.Children.count(); ++i)
            Links += Family.Children.GetIndi(i)->XRef == Link.Id;
        return Links >= Link.Nth;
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

bool LinkStands(const TRecord&, const TKeptBlock&) {
    return true;
}

std::uint64_t CurrentFingerprint(const TIndividual& Indi, const TKeptBlock& Block) {
    return ValueFingerprint(Indi, Block.Place);
}
std::uint64_t CurrentFingerprint(const TEvent& Event, const TKeptBlock& Block) {
    return ValueFingerprint(Event, Block.Place);
}
std::uint64_t CurrentFingerprint(const TFamily& Family, const TKeptBlock& Block) {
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
std::string RenumberedLines(std::string_view Lines, const TIdentifierMap& Map, const TKeptFileLines& Kept) {
    std::string R;
    int DroppedLevel = -1; // while >= 0, the lines deeper than it go
    ForEachKeptLine(Lines, [&](std::string_view Line) {
        const TKeptLine L = SplitKeptLine(Line);
        if (DroppedLevel >= 0 && L.Level > DroppedLevel)
            return;
        DroppedLevel = -1;
        const std::string_view Value = TrimBlanksAndControls(L.Value);
        std::string_view Renumbered = Value;
        if (MayNameARecord(L.Tag) && IsRecordPointer(Value) && !Kept.IsForeign(Value)) {
            const auto Found = Map.find(std::string(Value));
            if (Found == Map.end()) {
                DroppedLevel = L.Level;
                return;
            }
            Renumbered = Found->second;
        }
        if (!R.empty())
            R += '\n';
        if (Renumbered.data() == Value.data()) {
            R += Line;
            return;
        }
        const std::size_t ValueStart = static_cast<std::size_t>(Value.data() - Line.data());
        R.append(Line.substr(0, ValueStart))
            .append(Renumbered)
            .append(Line.substr(ValueStart + Value.size()));
    });
    return R;
}

void Renumber(TKeptLines& Kept, const TIdentifierMap& Map, const TKeptFileLines& Tree) {
    std::string Lines, Key;
    Kept.Rewrite([&](TKeptBlock& Block) {
        if (Block.Place == TKeptPlace::NameSuffix)
            return true;
        if (!Block.Key.empty() && Block.Place != TKeptPlace::Record) {
            const TLinkKey Link = SplitLinkKey(Block.Key);
            const auto Found = Map.find(std::string(Link.Id));
            if (Found == Map.end())
                return false;
            Key = LinkKey(Found->second, Link.Nth);
            Block.Key = Key;
        }
        if (Block.Lines.find('@') == std::string_view::npos)
            return true;
        Lines = RenumberedLines(Block.Lines, Map, Tree);
        Block.Lines = Lines;
        return !Lines.empty();
    });
}

// Drops the blocks of values that were changed and of links that are gone.
template <class Record> void DropStale(Record& Owner) {
    if (!Owner.Kept)
        return;
    Owner.Kept->Rewrite([&](const TKeptBlock& Block) {
        if (IsValuePlace(Block.Place) && Block.Fingerprint != CurrentFingerprint(Owner, Block))
            return false;
        return LinkStands(Owner, Block);
    });
    if (Owner.Kept->Empty())
        Owner.Kept.reset();
}

template <class Record>
void RenumberIn(Record& Owner, const TIdentifierMap& Map, const TKeptFileLines& Tree) {
    if (Owner.Kept)
        Renumber(*Owner.Kept, Map, Tree);
}

template <class Record>
void RenumberWithEvents(Record& Owner, const TEvents& Events, const TIdentifierMap& Map,
                        const TKeptFileLines& Tree) {
    RenumberIn(Owner, Map, Tree);
    for (TEvent* Event : Events)
        RenumberIn(*Event, Map, Tree);
}

} // namespace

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

void RenumberKeptLines(TFamTree& Tree, const TIdentifierMap& Map) {
    for (TIndividual* Indi : Tree.INDIviduals)
        RenumberWithEvents(*Indi, Indi->Events, Map, Tree.Kept);
    for (TFamily* Family : Tree.FAMilies)
        RenumberWithEvents(*Family, Family->events, Map, Tree.Kept);
    for (TNote* Note : Tree.NOTEs)
        RenumberIn(*Note, Map, Tree.Kept);
    for (TMultimedia* Object : Tree.Multimedias)
        RenumberIn(*Object, Map, Tree.Kept);
    for (TSubmitter* Submitter : Tree.SUBMitters)
        RenumberIn(*Submitter, Map, Tree.Kept);
    Renumber(Tree.Kept.Header, Map, Tree.Kept);
    Renumber(Tree.Kept.Records, Map, Tree.Kept);
}
