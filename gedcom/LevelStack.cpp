#include "gedcom/LevelStack.h"

#include <algorithm>

namespace {
// A report line need not show more of a path than this many tags.
constexpr std::size_t MaxPathTags = 32;
} // namespace

void TLevelStack::Enter(const TGedcomLine& Line) {
    while (!Entries.empty() && Entries.back().Level >= Line.Level)
        Entries.pop_back();
    Entries.push_back({Line.Level, Line.Tag, Line.Code});
}

TTagCode TLevelStack::ParentCode() const {
    return Entries.size() >= 2 ? Entries[Entries.size() - 2].Code : TTagCode{Tag::Unknown};
}

std::string TLevelStack::Path(std::int32_t BaseLevel) const {
    auto first = std::find_if(Entries.begin(), Entries.end(), [&](const TEntry& e) { return e.Level >= BaseLevel; });
    std::string path;
    if (first == Entries.end())
        return path;
    if (first->Level > BaseLevel)
        path += '.';
    bool cut = static_cast<std::size_t>(Entries.end() - first) > MaxPathTags;
    if (cut) {
        first = Entries.end() - MaxPathTags;
        path += "...";
    }
    for (auto e = first; e != Entries.end(); ++e) {
        if (e != first || cut)
            path += '.';
        path.append(e->Tag);
    }
    return path;
}
