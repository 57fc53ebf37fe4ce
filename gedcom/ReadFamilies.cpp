/*
 * Reads one family record into a new family and queues its children for later linking. Husband and
 * wife stay identifiers in the family, while a child becomes an entry in the load's shared
 * ChildLinks, since its person may not have been read yet. The lines for a child's relations
 * follow its CHIL line and change the entry added last. Events and shared blocks go to their own
 * readers.
 */
#include "gedcom/LevelStack.h"
#include "gedcom/RecordReaders.h"
#include "model/FamTree.h"

namespace {

bool IsOneDigit(std::string_view S) { return S.size() == 1 && S[0] >= '0' && S[0] <= '9'; }

// The relation of a child to a parent: its digit, or one of the words of
// older files.
TRelationCode RelationOf(std::string_view Value) {
    if (IsOneDigit(Value))
        return static_cast<TRelationCode>(Value[0] - '0');
    if (Value == "Leiblich" || Value == "Natural")
        return 1;
    if (Value == "Adoptiert")
        return 2;
    if (Value == "Stiefkind")
        return 4;
    return 0;
}

TMarriageStatus MarriageStatusOf(std::string_view Value) {
    if (IsOneDigit(Value))
        return static_cast<TMarriageStatus>(Value[0] - '0');
    if (Value == "Verheiratet (2)")
        return MarriageStatus::Married;
    if (Value == "Befreundet (3)" || Value == "In eheähnlicher Gemeinschaft (1)")
        return MarriageStatus::NotMarried;
    return MarriageStatus::Unknown;
}

} // namespace

void ReadFamily(TGedcomLoad& Load) {
    TGedcomLineReader& file = Load.File;
    const TGedcomLine first = ReadFirstLine(file);
    auto* family = new TFamily(first.Value); // owned by the tree
    Load.Pending.FamilyKeys.emplace_back(first.Value, family);
    TLevelStack paths;
    TChangeDate change;
    std::vector<TPendingLinks::TChildLink>& children = Load.Pending.ChildLinks;
    // Marks where this family's entries begin in a list that still holds those of earlier
    // families. With 10 entries before and 13 after, 3 are its own; without this mark a relation
    // line before the first CHIL would change the tenth entry, another family's child.
    const std::size_t firstChild = children.size();
    TGedcomLine line;
    while (ReadLineBelow(file, first.Level, line)) {
        paths.Enter(line);
        if (ReadSharedSubRecord(Load, line, family->IDnotes, family->IDMultimedias, change))
            continue;
        switch (line.Code) {
        case Tag::HUSB:
            family->IDHusband = line.Value;
            break;
        case Tag::WIFE:
            family->IDWife = line.Value;
            break;
        case Tag::CHIL:
            // Without relation lines a child counts as 'Natural' (1) to both parents.
            children.push_back({family, Load.Pending.Keep(line.Value), 1, 1});
            break;
        case Tag::uFREL:
            if (children.size() > firstChild)
                children.back().FRel = RelationOf(line.Value);
            break;
        case Tag::uMREL:
            if (children.size() > firstChild)
                children.back().MRel = RelationOf(line.Value);
            break;
        case Tag::uMSTAT:
            family->MarriageStatus = MarriageStatusOf(line.Value);
            break;
        default:
            if (IsEventTagCode(line.Code)) {
                family->events.Add(ReadEvent(Load));
            } else {
                Load.Report(Severity::Error, "FAM Tag unknown:", paths.Path(first.Level + 1), line.Value);
                file.SkipGedcomBlock();
            }
        }
    }
    family->Children.Reserve(static_cast<int>(children.size() - firstChild));
    ApplyChange(Load, family->Modification, change);
}
