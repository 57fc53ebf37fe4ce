#include <algorithm>
#include <array>

#include "gedcom/LevelStack.h"
#include "gedcom/RecordReaders.h"
#include "model/FamTree.h"

namespace {
bool IsAddressPath(std::string_view Path) {
    static constexpr std::array<std::string_view, 8> paths = {"ADDR",      "ADDR.CONT", "ADDR.ADR1", "ADDR.ADR2",
                                                               "ADDR.CITY", "ADDR.STAE", "ADDR.POST", "ADDR.CTRY"};
    return std::find(paths.begin(), paths.end(), Path) != paths.end();
}
} // namespace

void ReadSubmitter(TGedcomLoad& Load) {
    TGedcomLineReader& file = Load.File;
    const TGedcomLine first = ReadFirstLine(file);
    auto* submitter = new TSubmitter(std::string(first.Value)); // owned by the tree
    TLevelStack paths;
    TChangeDate change;
    TGedcomLine line;
    while (ReadLineBelow(file, first.Level, line)) {
        paths.Enter(line);
        if (line.Code == Tag::COMM) {
            submitter->IDNotes.push_back(ReadNote(Load));
            continue;
        }
        std::string path = paths.Path(first.Level + 1);
        if (path == "NAME") {
            submitter->Name = line.Value;
        } else if (IsAddressPath(path)) {
            submitter->Address.emplace_back(line.Value);
        } else if (path == "ADDR.CONC" && !submitter->Address.empty()) {
            submitter->Address.back() += line.Value; // the rest of a line too long for one
        } else if (path == "ADDR.PHON" || path == "PHON") {
            submitter->Phone.emplace_back(line.Value);
        } else if (path == "LANG" || path == "FAX") {
            // not kept
        } else if (path == "CHAN") {
            change = ReadChange(Load);
        } else {
            Load.Report(Severity::Warning, "unbekannter Eintrag im Verfasser (SUBM): ", path, line.Value);
            file.SkipGedcomBlock();
        }
    }
    ApplyChange(Load, submitter->Modification, change);
}
