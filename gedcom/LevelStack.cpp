#include "gedcom/LevelStack.h"

namespace {
// A report line need not show more of a path than this many tags.
constexpr std::size_t MaxPathTags = 32;
} // namespace

void TLevelStack::Enter(const TGedcomLine& Line) {
    while (Count > 0 && At(Count - 1).Level >= Line.Level)
        --Count;
    // Field by field: a whole entry made first and then copied would be read
    // back before its parts are stored, which stalls the processor.
    TEntry& entry = Count < InlineLevels ? Inline[Count] : DeeperEntry(Count - InlineLevels);
    entry.Level = Line.Level;
    entry.Tag = Line.Tag;
    entry.Code = Line.Code;
    ++Count;
}

TLevelStack::TEntry& TLevelStack::DeeperEntry(std::size_t Index) {
    Deeper.resize(Index + 1);
    return Deeper.back();
}

TTagCode TLevelStack::ParentCode() const {
    return Count >= 2 ? At(Count - 2).Code : TTagCode{Tag::Unknown};
}

std::string TLevelStack::Path(std::int32_t BaseLevel) const {
    std::size_t first = 0;
    while (first < Count && At(first).Level < BaseLevel)
        ++first;
    std::string path;
    if (first == Count)
        return path;
    if (At(first).Level > BaseLevel)
        path += '.';
    const bool cut = Count - first > MaxPathTags;
    if (cut) {
        first = Count - MaxPathTags;
        path += "...";
    }
    for (std::size_t e = first; e < Count; ++e) {
        if (e != first || cut)
            path += '.';
        path.append(At(e).Tag);
    }
    return path;
}
