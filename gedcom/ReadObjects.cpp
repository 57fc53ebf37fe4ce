/*
 * Reads a multimedia object, be it a record of its own, one written inline in its owner or a mere
 * pointer, and returns the identifier the owner links. The first line decides which it is, and a
 * pointer makes no object.
 */
#include "gedcom/RecordReaders.h"
#include "gedcom/TextTrim.h"
#include "model/FamTree.h"

std::string ReadMultimedia(TGedcomLoad& Load) {
    TGedcomLineReader& file = Load.File;
    const TGedcomLine first = ReadFirstLine(file);
    std::string id(TrimBlanksAndControls(first.Value));
    TMultimedia* object = nullptr; // owned by the tree
    if (first.Level == 0 && first.Code == Tag::OBJE) {
        object = new TMultimedia(id);
    } else if (!id.starts_with('@')) {
        id = "INLINEOBJECT" + std::to_string(Load.InlineObjectCounter++);
        object = new TMultimedia(id);
    }

    TChangeDate change;
    TGedcomLine line;
    while (ReadLineBelow(file, first.Level, line)) {
        // For a pointer, object is null, so FILE, FORM and TITL below it end in the report; a CHAN
        // is read to pass its block and then dropped.
        if (object && line.Code == Tag::FILE) {
            object->FileName = line.Value;
        } else if (object && line.Code == Tag::FORM) {
            object->Form = line.Value;
        } else if (object && line.Code == Tag::TITL) {
            object->Title = line.Value;
        } else if (line.Code == Tag::CHAN) {
            change = ReadChange(Load);
        } else {
            Load.Report(Severity::Error, "OBJE-Tag unknown:", line.Tag, line.Value);
            file.SkipGedcomBlock();
        }
    }
    if (object)
        ApplyChange(Load, object->Modification, change);
    return id;
}
