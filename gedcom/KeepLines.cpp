/*
 * Copies ranges of the loaded file's text into the kept lines of a record or of the tree, and sets
 * Kept.Any so that the tree knows it holds some.
 */
#include "gedcom/RecordReaders.h"
#include "model/FamTree.h"
#include "model/Records.h"

void TGedcomLoad::Keep(TKeptLines& Owner, TKeptPlace Place, const TBlockRange& Range, std::string_view Key,
                       bool Below) {
    const std::size_t Begin = Below ? Range.SubBegin : Range.Begin;
    if (Begin >= Range.End)
        return;
    Owner.AddFileText({Place, false, 0, Key, {}}, File.Text(Begin, Range.End));
    FamTree->Kept.Any = true;
}

void TGedcomLoad::Keep(TRecord& Owner, TKeptPlace Place, const TBlockRange& Range, std::string_view Key,
                       bool Below) {
    // Tested before KeptLines() is called, so an empty range leaves the record untouched.
    if ((Below ? Range.SubBegin : Range.Begin) >= Range.End)
        return;
    Keep(Owner.KeptLines(), Place, Range, Key, Below);
}

void TValueLines::Keep(TGedcomLoad& Load, TRecord& Owner, TKeptPlace Place, std::uint64_t Fingerprint,
                       bool NotHeld, std::string_view Key) const {
    const TKeptBlock Block{Place, NotHeld, Fingerprint, Key, {}};
    if (More.empty()) {
        Owner.KeptLines().AddFileText(Block, Load.File.Text(First));
    } else {
        // The ranges need not adjoin in the file, so they are copied into one text with a line
        // break between each two; a single range goes over without this copy.
        std::string Text(Load.File.Text(First));
        for (const TBlockRange& Range : More)
            Text.append("\n").append(Load.File.Text(Range));
        Owner.KeptLines().AddFileText(Block, Text);
    }
    FamTree->Kept.Any = true;
}
