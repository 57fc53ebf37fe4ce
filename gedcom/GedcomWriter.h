#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "gedcom/SafeSave.h"
#include "model/Date.h"

class TFamTree;

// The maker of the program as the header of every written file names it. The
// shell fills it from the registry; the defaults stand until it does.
struct TWriterSettings {
    std::string CompanyName = "Velk";
    std::array<std::string, 3> Address = {"Velk Software", "Kiel", "Germany"};
};

// The day a file is written, for the header's "DATE"; tests pass a fixed day.
using TTodayFunction = std::function<TDateTriple()>;
TDateTriple LocalToday();

// Appends one line: the level, a blank, the text and CR LF. No line is longer
// than 253 characters before its CR LF: a longer text goes on in "CONC" lines
// and a line break in the text starts a "CONT" line, so nothing is cut. The
// text is UTF-8; the file's character set is chosen when the whole file is known.
void WriteGedcomLine(std::string& Out, int Level, std::string_view Text);

// Gives every person, family, note and multimedia object of the tree the
// identifier of its position in its list: '@I0@', '@F0@', '@N0@', '@O0@' ...,
// passing over those that the records kept from the file name for records of
// other kinds; the file's submitter becomes '@SUBM@', the others '@SUBM1@' ...
// The lines the tree keeps of its file follow (see RenumberKept.h).
void RenumberRecords(TFamTree& Tree);

// The whole file as bytes: Windows-1252 with "CHAR ANSI" when every character
// fits, else UTF-8 with "CHAR UTF-8". Renumbers the tree first.
std::string RenderGedcomFile(TFamTree& Tree, const std::string& FileName, const TWriterSettings& Settings,
                             const TDateTriple& Today);

// Writes the open family tree to the file, replacing it only once the new file
// is complete, and clears the tree's Modified flag when it succeeded. On failure
// the old file is intact, Modified stays as it was and the result says why.
TSaveResult WriteGedcomFile(const std::string& FileName, const TWriterSettings& Settings = {},
                            const TTodayFunction& Today = LocalToday);
