#pragma once

#include <string_view>

#include "model/FamTree.h"
#include "model/Resolve.h"

// What a load keeps of the links that name no record: the file's lines stay
// as they are (a pointer to a person of another file, a family left out of
// an export), below the line they stood under. Called while the identifiers
// of the load are resolved, with the tree's indexes built.

// A link of Owner's to Id that names nothing: its line with the lines below
// it (kept at LinkPlace) becomes a block of Owner's own.
// Nth: of Owner's links to Id, the how manieth (from 1) it is.
void KeepDanglingLink(TRecord& Owner, TKeptPlace LinkPlace, std::string_view Tag, std::string_view Id,
                      int Nth = 1);
// The same for a family's child, with its relations.
void KeepDanglingChild(TFamily& Family, std::string_view Id, int Nth, TRelationCode FRel, TRelationCode MRel);
// Keeps the links that the records' resolution finds naming nothing.
class TKeepMissingLinks final : public TMissingLinks {
public:
    void Missing(TRecord& Owner, TKeptPlace Link, std::string_view Tag, std::string_view Id,
                 int Nth) const override;
};

// Fills Tree.Kept.ForeignIds: the identifiers that the kept lines name and
// that are no record of the model; and Tree.Kept.NamesRecords.
void CollectForeignIds(TFamTree& Tree);
