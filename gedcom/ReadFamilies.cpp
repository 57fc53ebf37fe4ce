/*
 * Turns one family record into a TFamily in the tree and records which lines of the file have to
 * be kept beside the model. ReadFamily runs the loop: shared sub-records are tried first, then the
 * family's own tags and events, and what is left over is reported and kept. Children are not put
 * into the family here but appended as links to Load.Pending.ChildLinks, where links of families
 * read earlier may already stand. The relation lines are compared with the model only after the
 * loop, because one may follow its child's block and still change the link.
 */
#include <vector>

#include "gedcom/LevelStack.h"
#include "gedcom/RecordReaders.h"
#include "model/FamTree.h"
#include "model/KeptValues.h"
#include "model/TextTools.h"

namespace {

// The relation of a child to a parent: its digit, or one of the words of
// older files.
TRelationCode RelationOf(std::string_view Value) {
    // A single digit is taken as it stands: '2' gives 2, the same as 'Adoptiert'.
    if (Value.size() == 1 && IsDigit(Value[0]))
        return static_cast<TRelationCode>(Value[0] - '0');
    if (Value == "Leiblich" || Value == "Natural")
        return 1;
    if (Value == "Adoptiert")
        return 2;
    if (Value == "Stiefkind")
        return 4;
    // An unknown word or an empty value gives 0, while a child without a relation line keeps the 1
    // set in ReadChild.
    return 0;
}

TMarriageStatus MarriageStatusOf(std::string_view Value) {
    if (Value.size() == 1 && IsDigit(Value[0]))
        return static_cast<TMarriageStatus>(Value[0] - '0');
    if (Value == "Verheiratet (2)")
        return MarriageStatus::Married;
    // The number in brackets is only part of the text compared: '(3)' and '(1)' both give
    // NotMarried.
    if (Value == "Befreundet (3)" || Value == "In eheähnlicher Gemeinschaft (1)")
        return MarriageStatus::NotMarried;
    return MarriageStatus::Unknown;
}

} // namespace

namespace {

// The relation lines of one child, kept where the writer would not write them
// as they stand.
struct TChildRelationLines {
    // In fact a link key made of the identifier and its count, so that a child listed twice in one
    // family has two entries.
    std::string Child; // its identifier
    TValueLines Father, Mother;
    // The level expected of the "CHIL" line, one below the family's, or -1 once a relation line
    // has stood elsewhere; -1 rules out "as written" for both parents.
    std::int32_t ChildLevel;
};

// What is known of one family while its lines are read. Children refers to the list in
// Load.Pending, and FirstChild is the size it had before this family, so the family's own links
// are those from FirstChild on. ReadFamily fills the fields by position, so their order matters.
struct TFamilyRead {
    TGedcomLoad& Load;
    TFamily& Family;
    std::int32_t Level;
    TLevelStack Paths{};
    std::vector<TPendingLinks::TChildLink>& Children;
    std::size_t FirstChild;
    std::vector<TChildRelationLines> Relations{};

    // '_FREL' or '_MREL' for the child read last.
    void ReadRelation(const TGedcomLine& Line) {
        // Without a child of this family, back() would give a child of a family read before, or
        // fail on an empty list.
        if (Children.size() == FirstChild)
            return;
        const bool father = Line.Code == Tag::uFREL;
        (father ? Children.back().FRel : Children.back().MRel) = RelationOf(Line.Value);
        const std::string child = LastChildKey();
        // Both relations of a child share one entry. Looking at the last entry is enough, since a
        // relation goes to the child read last.
        if (Relations.empty() || Relations.back().Child != child)
            Relations.push_back({child, {}, {}, Level + 1});
        TChildRelationLines& lines = Relations.back();
        const std::int32_t level = Line.Level;
        const std::string_view value = Line.Value;
        (father ? lines.Father : lines.Mother).Add(Load.File.FinishReadBlock(), value);
        // In a family at level 0, ChildLevel is 1 and a relation is expected at level 2; a '1
        // _FREL' therefore sets -1.
        if (level != lines.ChildLevel + 1)
            lines.ChildLevel = -1; // not below its "CHIL": never written as it stood
    }

    // A child and the lines below its "CHIL".
    // The key of the lines below the child read last.
    std::string LastChildKey() const {
        const std::string_view id = Load.Pending.Id(Children.back().Child);
        // The count covers links of this family with the same identifier, up to the last one.
        // KeepRelations counts the same way to find the link again, so the two must stay in step.
        return LinkKey(id, NthLink(
                               Children, Children.size() - 1,
                               [&](const auto& Earlier) { return Earlier.Family == &Family; },
                               [&](const auto& Earlier) { return Load.Pending.Id(Earlier.Child) == id; }));
    }

    void ReadChild(const TGedcomLine& Line) {
        // Both relations start as 1, the value 'Natural' gives, until a relation line changes
        // them. The link has to be in the list before LastChildKey is called, which looks at the
        // last one.
        Children.push_back({&Family, Load.Pending.Keep(Line.Value), 1, 1});
        const std::string id = LastChildKey();
        const std::int32_t childLevel = Line.Level;
        TGedcomLine line;
        while (ReadLineBelow(Load.File, childLevel, line)) {
            Paths.Enter(line);
            if (line.Code == Tag::uFREL || line.Code == Tag::uMREL) {
                ReadRelation(line);
                continue;
            }
            Load.Report(Severity::Error, "FAM Tag unknown:", Paths.Path(Level + 1), line.Value);
            // The key ties the lines to this child and not to the family as a whole.
            Load.Keep(Family, TKeptPlace::Child, Load.File.SkipGedcomBlock(), id);
        }
    }

    void KeepRelations() {
        for (const TChildRelationLines& lines : Relations) {
            // The writer writes a relation other than natural as its digit below the "CHIL".
            auto keep = [&](const TValueLines& Value, TKeptPlace Place, TRelationCode Relation) {
                const std::string_view v = Value.FirstValue;
                // A '2' that gave relation 2 counts as written; 'Adoptiert' gives the same 2 but
                // fails the length test, as the writer would put the digit there.
                const bool asWritten = lines.ChildLevel >= 0 && Relation != Relation::Natural &&
                                       v.size() == 1 && v[0] == static_cast<char>('0' + (Relation & 127));
                Value.KeepIn(
                    Load, Family, Place, [asWritten] { return asWritten; },
                    [Relation] { return RelationFingerprint(Relation); }, false, lines.Child);
            };
            const TLinkKey key = SplitLinkKey(lines.Child);
            const TPendingLinks::TChildLink* link = nullptr;
            int nth = 0;
            // Finds the link by its key. With Nth 2, the first link with the identifier raises nth
            // to 1 and the second to 2, which ends the search; the identifier is tested first so
            // that other children are not counted.
            for (std::size_t i = FirstChild; i < Children.size() && !link; ++i)
                if (Load.Pending.Id(Children[i].Child) == key.Id && ++nth == key.Nth)
                    link = &Children[i];
            if (!link)
                continue;
            keep(lines.Father, TKeptPlace::ChildFatherRelation, link->FRel);
            keep(lines.Mother, TKeptPlace::ChildMotherRelation, link->MRel);
        }
    }
};

} // namespace

void ReadFamily(TGedcomLoad& Load) {
    TGedcomLineReader& file = Load.File;
    const TGedcomLine first = ReadFirstLine(file);
    auto* family = FamTree->New<TFamily>(first.Value); // owned by the tree
    Load.Pending.FamilyKeys.emplace_back(first.Value, family);
    // The current size of the list becomes FirstChild, so this has to come before the first child
    // is read.
    TFamilyRead read{Load, *family, first.Level, {}, Load.Pending.ChildLinks, Load.Pending.ChildLinks.size()};
    TChangeDate change;
    TValueLines status;
    TGedcomLine line;
    while (ReadLineBelow(file, first.Level, line)) {
        read.Paths.Enter(line);
        if (ReadSharedSubRecord(Load, line, *family, family->IDnotes, family->IDMultimedias, change))
            continue;
        switch (line.Code) {
        case Tag::HUSB:
        case Tag::WIFE: {
            const bool husband = line.Code == Tag::HUSB;
            TCompactString& id = husband ? family->IDHusband : family->IDWife;
            if (!id.empty()) { // a family has one of each: a later one is kept as it stands
                Load.Keep(*family, TKeptPlace::Record, file.SkipGedcomBlock());
                break;
            }
            // An empty value leaves the identifier empty, and a later line with the same tag can
            // then still fill it.
            id = line.Value;
            if (const TBlockRange block = file.FinishReadBlock(); block.HasSubLines())
                Load.Keep(*family, husband ? TKeptPlace::Husband : TKeptPlace::Wife, block, id, true);
            break;
        }
        case Tag::CHIL:
            read.ReadChild(line);
            break;
        case Tag::uFREL:
        // A relation met here stands outside its child's block. It still counts for the child read
        // last, if there is one.
        case Tag::uMREL:
            read.ReadRelation(line);
            break;
        case Tag::uMSTAT:
            family->MarriageStatus = MarriageStatusOf(line.Value);
            status.Add(file.FinishReadBlock(), line.Value);
            break;
        default:
            if (IsEventTagCode(line.Code)) {
                family->events.Add(ReadEvent(Load));
            } else {
                Load.Report(Severity::Error, "FAM Tag unknown:", read.Paths.Path(first.Level + 1),
                            line.Value);
                Load.Keep(*family, TKeptPlace::Record, file.SkipGedcomBlock());
            }
        }
    }
    // Only makes room: the children themselves are still links in Load.Pending.
    family->Children.Reserve(static_cast<int>(read.Children.size() - read.FirstChild));
    ApplyChange(Load, family->Modification, change);
    status.KeepIn(
        Load, *family, TKeptPlace::MarriageStatus,
        [&] {
            // A single digit equal to the status counts as written, unless the status is Unknown.
            // 'Verheiratet (2)' is longer than one character and does not.
            const std::string_view v = status.FirstValue;
            return family->MarriageStatus != MarriageStatus::Unknown && v.size() == 1 &&
                   v[0] == static_cast<char>('0' + family->MarriageStatus);
        },
        [&] { return ValueFingerprint(*family, TKeptPlace::MarriageStatus); });
    // Comes after the loop, when no further relation line can change FRel or MRel.
    read.KeepRelations();
}
