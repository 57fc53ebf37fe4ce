#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gedcom/RecordReaders.h"
#include "model/FamTree.h"

// Records of one kind to which a file gave one identifier. The first keeps
// it; each later one is reported and gets an identifier of its own, so that
// nothing of it is lost. A link that names the identifier goes to the record
// that links back to the link's owner, as the file meant it, and else to
// the first: persons and families never list each other one-sidedly for it.
// Made while a load resolves its identifiers, with the tree's indexes built.
class TDuplicateIds {
public:
    TDuplicateIds(TFamTree& Tree, const TPendingLinks& Pending, TImportReport& Report);

    bool Any() const { return !Persons.empty() || !Families.empty(); }
    // The family Person's "FAMC" (AsChild) or "FAMS" line names; nullptr
    // when Id is no identifier used twice.
    TFamily* FamilyOf(const TIndividual& Person, std::string_view Id, bool AsChild) const;
    // The person a family's "CHIL" line, or its "HUSB" or "WIFE" line, names.
    TIndividual* ChildOf(const TFamily& Family, std::string_view Id) const;
    TIndividual* SpouseOf(const TFamily& Family, std::string_view Id) const;

private:
    struct TFamilyLink {
        std::string Family;
        bool AsChild;
    };
    std::string FileId(const TRecord& Record) const;
    bool LinksBack(const TIndividual& Person, const TFamily& Family, bool AsChild) const;
    TIndividual* PersonLinkingBack(const TFamily& Family, std::string_view Id, bool AsChild) const;

    std::unordered_map<std::string, std::vector<TIndividual*>> Persons; // by the identifier used twice
    std::unordered_map<std::string, std::vector<TFamily*>> Families;
    std::unordered_map<const TRecord*, std::string> Renamed; // the identifier the file gave
    std::unordered_map<const TIndividual*, std::vector<TFamilyLink>> PersonLinks; // of the persons above
    std::unordered_map<const TFamily*, std::vector<std::string>> FamilyChildren;  // of the families above
};
