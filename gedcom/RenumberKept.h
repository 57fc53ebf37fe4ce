#pragma once

#include <string>
#include <unordered_map>

class TFamTree;

// What a save does to the lines the tree keeps of its file, so that they
// still say what they said: once before the records get their new
// identifiers, the lines of values that were changed go, and so do those
// below links that are gone; once after, every pointer to a record of the
// model names the record by its new identifier, and a line whose record was
// deleted goes with the lines below it.

// A record's identifier before the save, and after.
using TIdentifierMap = std::unordered_map<std::string, std::string>;

void DropStaleKeptLines(TFamTree& Tree);
void RenumberKeptLines(TFamTree& Tree, const TIdentifierMap& Map);
