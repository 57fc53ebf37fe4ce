#pragma once

#include <QHash>
#include <QString>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TFamTree;
class TIndividual;

struct TLocationPerson {
    QString SortName;
    TIndividual* Person = nullptr;
};

// One place name with the persons who have an event there.
struct TLocation {
    QString Name;                        // as first met
    std::vector<TLocationPerson> People; // in the order met, each person once
    // The persons by sort name in the user's collation, without regard to
    // case; of persons with equal sort names only the first met is kept.
    std::vector<TLocationPerson> SortedPeople() const;
};

// The places of a tree under construction. Names are one place without
// regard to case; a hash map finds them, as a large tree has many events.
class TLocationList {
public:
    // Adds Person to the place named Place; an empty name adds nothing.
    void AddPlace(TIndividual* Person, const std::string& Place);
    // The places sorted by name in the user's collation, without regard to
    // case; the list is left empty.
    std::vector<TLocation> TakeSorted();

private:
    std::vector<TLocation> Locations;
    std::vector<std::unordered_set<const TIndividual*>> Members; // beside Locations
    QHash<QString, std::size_t> ByFoldedName;
    std::unordered_map<std::string, std::size_t> ByExactName; // every spelling met
};

// Every place of the tree's events: the persons' own, then for family events
// the husband and the wife.
std::vector<TLocation> CollectLocations(const TFamTree& Tree);

// The same name without regard to case.
QString FoldedPlaceName(const QString& Name);
