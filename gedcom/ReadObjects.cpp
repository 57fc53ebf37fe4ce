#include "gedcom/RecordReaders.h"
#include "gedcom/TextTrim.h"
#include "model/FamTree.h"
#include "model/KeptValues.h"

namespace {

// Reads the lines below an object's "FILE" line: its form and title, as files
// of GEDCOM 5.5.1 write them there. What else stands there stays in the
// file's lines of the object.
void ReadFileLines(TGedcomLoad& Load, TMultimedia& Object, std::int32_t FileLevel) {
    TGedcomLine line;
    while (ReadLineBelow(Load.File, FileLevel, line)) {
        if (line.Code == Tag::FORM || line.Code == Tag::TITL) {
            (line.Code == Tag::FORM ? Object.Form : Object.Title) = line.Value;
            Load.File.FinishReadBlock();
        } else {
            Load.Report(Severity::Error, "OBJE-Tag unknown:", line.Tag, line.Value);
            Load.File.SkipGedcomBlock();
        }
    }
}

} // namespace

std::string ReadMultimedia(TGedcomLoad& Load, TRecord* Owner, std::span<const std::string> Earlier) {
    TGedcomLineReader& file = Load.File;
    const TGedcomLine first = ReadFirstLine(file);
    const TBlockRange head = file.LineRange();
    std::string id(TrimBlanksAndControls(first.Value));
    TMultimedia* object = nullptr; // owned by the tree
    if (first.Level == 0 && first.Code == Tag::OBJE) {
        object = FamTree->New<TMultimedia>(id);
    } else if (!id.starts_with('@')) {
        id = "INLINEOBJECT" + std::to_string(Load.InlineObjectCounter++);
        object = FamTree->New<TMultimedia>(id);
    }

    TChangeDate change;
    TValueLines fileLines; // "FILE", "FORM" and "TITL" with what stands below them
    TGedcomLine line;
    while (ReadLineBelow(file, first.Level, line)) {
        const TBlockRange lineRange = file.LineRange();
        if (object && line.Code == Tag::FILE) {
            object->FileName = line.Value;
            ReadFileLines(Load, *object, line.Level);
            fileLines.Add(Load.BlockOf(lineRange), {});
        } else if (object && (line.Code == Tag::FORM || line.Code == Tag::TITL)) {
            (line.Code == Tag::FORM ? object->Form : object->Title) = line.Value;
            fileLines.Add(file.FinishReadBlock(), {});
        } else if (line.Code == Tag::CHAN) {
            change = ReadChange(Load);
            if (object)
                Load.Keep(*object, TKeptPlace::Record, Load.BlockOf(lineRange));
        } else {
            Load.Report(Severity::Error, "OBJE-Tag unknown:", line.Tag, line.Value);
            const TBlockRange block = file.SkipGedcomBlock();
            if (object)
                Load.Keep(*object, TKeptPlace::Record, block);
        }
    }
    if (!object) {
        if (const TBlockRange block = Load.BlockOf(head); Owner && block.HasSubLines())
            Load.Keep(*Owner, TKeptPlace::ObjectLink, block, LinkKeyAfter(Earlier, id), true);
        return id;
    }
    ApplyChange(Load, object->Modification, change);
    // Objects are few, and their lines take many forms (5.5.1 puts the form
    // below the file): they are kept as they stand.
    fileLines.KeepIn(Load, *object, TKeptPlace::ObjectFile, NeverAsRead,
                     [&] { return ValueFingerprint(*object, TKeptPlace::ObjectFile); });
    return id;
}
