#pragma once

#include <string>

// Loads a GEDCOM file into a new family tree. The previous tree is released
// and a new, empty one becomes the global FamTree first, also when the file
// then cannot be opened or is not empty but holds no GEDCOM record at all (a
// picture, random bytes): the result is then False, the tree and the import
// report stay empty. Problems in the file never stop a load: they become
// lines of ImportReport, whose MaxSeverity tells the callers whether to offer
// the report. After a load every identifier is resolved and the tree is not
// Modified. Progress goes to ProgressSink, when one is set.
bool ReadGedcomFile(const std::string& FileName);

// The same for the bytes of a file already in memory.
bool ReadGedcomBytes(std::string Bytes);
