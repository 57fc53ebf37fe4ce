#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TFamTree;
class TSubmitter;

// What a save does to the lines the tree keeps of its file, so that they
// still say what they said: once before the records get their new
// identifiers, the lines of values that were changed go, and so do those
// below links that are gone; once after, every pointer to a record of the
// model names the record by its new identifier, and a line whose record was
// deleted goes with the lines below it.

void DropStaleKeptLines(TFamTree& Tree);

// The records' identifiers before the save, taken before the records get
// their new ones: kept lines name records by the old. They are held in the
// lists' own identifier indexes, which a tree of a hundred thousand persons
// fills far faster than a map of strings, and which go with this.
class TFormerIdentifiers {
public:
    explicit TFormerIdentifiers(TFamTree& Tree);
    ~TFormerIdentifiers();
    TFormerIdentifiers(const TFormerIdentifiers&) = delete;
    TFormerIdentifiers& operator=(const TFormerIdentifiers&) = delete;

    // The identifier now of the record that had Former; nothing when none had.
    // Of records of several kinds with one identifier, a person comes first,
    // then a family, a note, an object and a submitter.
    std::optional<std::string_view> Now(std::string_view Former) const;

private:
    TFamTree& Tree;
    std::vector<std::pair<std::string, const TSubmitter*>> Submitters; // few, and not indexed
};

void RenumberKeptLines(TFamTree& Tree, const TFormerIdentifiers& Former);
