#include "gedcom/LevelStack.h"
#include "gedcom/RecordReaders.h"
#include "model/FamTree.h"

void ReadHeader(TGedcomLoad& Load) {
    TGedcomLineReader& file = Load.File;
    const TGedcomLine first = ReadFirstLine(file);
    TLevelStack levels;
    levels.Enter(first);
    std::string sourceSystem;
    TGedcomLine line;
    while (ReadLineBelow(file, first.Level, line)) {
        levels.Enter(line);
        switch (line.Code) {
        case Tag::SOUR:
            sourceSystem = line.Value;
            file.Report().SetSourceSystem(sourceSystem);
            break;
        case Tag::VERS:
            if (levels.ParentCode() == Tag::SOUR) {
                sourceSystem.append("-").append(line.Value);
                file.Report().SetSourceSystem(sourceSystem);
            }
            break;
        case Tag::CHAR:
        case Tag::GEDC:
        case Tag::NAME:
            break; // their sub-lines are read in turn
        case Tag::SUBM:
            FamTree->SubmitterID = line.Value;
            break;
        default: {
            Load.Report(line.Tag.starts_with('_') ? Severity::Information : Severity::Warning,
                        "unbekannter Eintrag im Dateikopf (HEAD) :", line.Tag, line.Value);
            // What the header says of the file's contents (its copyright, its
            // language, the form of its places) stays; what the writer writes
            // anew of its own making goes.
            const bool fileContents = levels.ParentCode() == Tag::HEAD && line.Code != Tag::DEST &&
                                      line.Code != Tag::DATE && line.Code != Tag::FILE;
            const TBlockRange block = file.SkipGedcomBlock();
            if (fileContents)
                Load.Keep(FamTree->Kept.Header, TKeptPlace::Record, block);
        }
        }
    }
}
