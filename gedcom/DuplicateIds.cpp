/*
 * Gives records that share an identifier distinct ones, then settles which of them each link in
 * the file meant. The constructor does the renaming and gathers the candidates per identifier,
 * together with the link lines of those candidates. The lookups afterwards go through the
 * candidates and pick one whose own lines name the link's owner, falling back to the first. All
 * comparisons use identifiers as the file wrote them, so a renamed record is translated back
 * through Renamed before it is compared.
 */
#include "gedcom/DuplicateIds.h"

#include <algorithm>
#include <unordered_set>

namespace {

// An identifier no record of the list has: '@I1@' gives '@I1_2@', '@I1_3@' ...
template <class List>
std::string FreeIdentifier(const List& Records, const std::string& Id,
                           std::unordered_set<std::string>& Given) {
    // The number goes inside the closing '@'; an identifier without one, such as 'I1', becomes
    // 'I1_2'.
    const std::string Stem = Id.size() > 1 && Id.back() == '@' ? Id.substr(0, Id.size() - 1) : Id;
    const std::string End = Id.size() > 1 && Id.back() == '@' ? "@" : "";
    for (int N = 2;; ++N) {
        std::string Candidate = Stem + "_" + std::to_string(N) + End;
        // Both tests are needed: the first avoids identifiers the file itself uses, the second
        // those handed out earlier in this run. With '@I1_2@' already in the file, a second '@I1@'
        // becomes '@I1_3@'.
        if (!Records.GetXRefID(Candidate) && Given.insert(Candidate).second)
            return Candidate;
    }
}

// Renames the later records of the list that share an identifier, and
// reports each; Each(original identifier, first record, later record).
template <class List, class F>
void RenameLater(const List& Records, std::string_view Kind, TImportReport& Report, F&& Each) {
    std::unordered_set<std::string> given;
    for (auto* Later : Records.LaterDuplicates()) {
        // Copied before the next line overwrites XRef, since the report and Each need the old
        // identifier.
        const std::string Id = Later->XRef;
        Later->XRef = FreeIdentifier(Records, Id, given);
        Report.AddErrorReportLine(
            Severity::Warning,
            "identifier used twice, the later record renamed to " + Later->XRef.str() + ":", Kind, Id);
        Each(Id, Records.GetXRefID(Id), Later);
    }
}

// First enters once, ahead of the later ones, so three records of one identifier give {first,
// second, third}. The lookups rely on front() being the first record.
template <class T>
void AddCandidate(std::unordered_map<std::string, std::vector<T*>>& Map, const std::string& Id, T* First,
                  T* Later) {
    std::vector<T*>& Candidates = Map[Id];
    if (Candidates.empty())
        Candidates.push_back(First);
    Candidates.push_back(Later);
}

} // namespace

TDuplicateIds::TDuplicateIds(TFamTree& Tree, const TPendingLinks& Pending, TImportReport& Report) {
    // Notes and objects are only renamed: no link to them is sent to one of
    // several, and FileId is asked only of persons and families.
    auto RenameOnly = [](const std::string&, TRecord*, TRecord*) {};
    RenameLater(Tree.INDIviduals, "INDI", Report,
                [this](const std::string& Id, TIndividual* First, TIndividual* Later) {
                    Renamed[Later] = Id;
                    AddCandidate(Persons, Id, First, Later);
                });
    RenameLater(Tree.FAMilies, "FAM", Report, [this](const std::string& Id, TFamily* First, TFamily* Later) {
        Renamed[Later] = Id;
        AddCandidate(Families, Id, First, Later);
    });
    RenameLater(Tree.NOTEs, "NOTE", Report, RenameOnly);
    RenameLater(Tree.Multimedias, "OBJE", Report, RenameOnly);
    // Renamed notes or objects alone do not count here, and the link tables below would have no
    // use.
    if (!Any())
        return;
    std::unordered_set<const TIndividual*> persons;
    for (const auto& [Id, Candidates] : Persons)
        persons.insert(Candidates.begin(), Candidates.end());
    std::unordered_set<const TFamily*> families;
    for (const auto& [Id, Candidates] : Families)
        families.insert(Candidates.begin(), Candidates.end());
    // Only links owned by candidates are copied, the first record's included, as LinksBack is
    // asked about no other persons.
    for (const TPendingLinks::TFamilyLink& Link : Pending.FamilyLinks)
        if (persons.contains(Link.Person))
            PersonLinks[Link.Person].push_back({std::string(Pending.Id(Link.Family)), Link.AsChild});
    for (const TPendingLinks::TChildLink& Link : Pending.ChildLinks)
        if (families.contains(Link.Family))
            FamilyChildren[Link.Family].emplace_back(Pending.Id(Link.Child));
}

// A record now called '@I1_2@' still answers '@I1@', the name that other records' lines use for
// it.
std::string TDuplicateIds::FileId(const TRecord& Record) const {
    const auto Found = Renamed.find(&Record);
    return Found != Renamed.end() ? Found->second : Record.XRef.str();
}

bool TDuplicateIds::LinksBack(const TIndividual& Person, const TFamily& Family, bool AsChild) const {
    const auto Links = PersonLinks.find(&Person);
    if (Links == PersonLinks.end())
        return false;
    const std::string Id = FileId(Family);
    return std::any_of(Links->second.begin(), Links->second.end(),
                       [&](const TFamilyLink& L) { return L.AsChild == AsChild && L.Family == Id; });
}

// If '@F1@' was used twice and only the second family lists the person as a child, a "FAMC" link
// yields the second. When several match, the earliest wins.
TFamily* TDuplicateIds::FamilyOf(const TIndividual& Person, std::string_view Id, bool AsChild) const {
    const auto Found = Families.find(std::string(Id));
    if (Found == Families.end())
        return nullptr;
    const std::string Named = FileId(Person);
    for (TFamily* Family : Found->second) {
        bool Back = false;
        if (AsChild) {
            const auto Children = FamilyChildren.find(Family);
            Back =
                Children != FamilyChildren.end() &&
                std::find(Children->second.begin(), Children->second.end(), Named) != Children->second.end();
        } else {
            Back = Family->IDHusband == Named || Family->IDWife == Named;
        }
        if (Back)
            return Family;
    }
    return Found->second.front();
}

// The mirror of FamilyOf, with the person's own family links as evidence.
TIndividual* TDuplicateIds::PersonLinkingBack(const TFamily& Family, std::string_view Id,
                                              bool AsChild) const {
    const auto Found = Persons.find(std::string(Id));
    if (Found == Persons.end())
        return nullptr;
    for (TIndividual* Person : Found->second)
        if (LinksBack(*Person, Family, AsChild))
            return Person;
    return Found->second.front();
}

TIndividual* TDuplicateIds::ChildOf(const TFamily& Family, std::string_view Id) const {
    return PersonLinkingBack(Family, Id, true);
}

TIndividual* TDuplicateIds::SpouseOf(const TFamily& Family, std::string_view Id) const {
    // Husband and wife are not told apart: a "FAMS" link to the family is enough for either.
    return PersonLinkingBack(Family, Id, false);
}
