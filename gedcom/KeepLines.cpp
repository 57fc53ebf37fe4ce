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
    if ((Below ? Range.SubBegin : Range.Begin) >= Range.End)
        return;
    Keep(Owner.KeptLines(), Place, Range, Key, Below);
}

void TValueLines::Keep(TGedcomLoad& Load, TRecord& Owner, TKeptPlace Place, std::uint64_t Fingerprint,
                       bool NotHeld, std::string_view Key) const {
    std::string Text(Load.File.Text(First));
    std::vector<TGedcomLoad::TMoreLines>& more = Load.MoreValueLines;
    for (const TGedcomLoad::TMoreLines& Line : more)
        if (Line.Value == this)
            Text.append("\n").append(Load.File.Text(Line.Range));
    std::erase_if(more, [this](const TGedcomLoad::TMoreLines& Line) { return Line.Value == this; });
    Owner.KeptLines().AddFileText({Place, NotHeld, Fingerprint, Key, {}}, Text);
    FamTree->Kept.Any = true;
}
