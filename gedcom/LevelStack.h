#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/LineReader.h"

// The lines above the current one within a record, the nearest last: the
// parent test of the header and event readers and the tag paths of report
// lines ('CHIL.FOO'). Levels of any depth and jumps between levels are
// taken as they come; a level only finds the nearest shallower line.
class TLevelStack {
public:
    // Makes Line the current line; the lines at its level or deeper leave.
    void Enter(const TGedcomLine& Line);
    // The code of the line above the current one; 0 when there is none.
    TTagCode ParentCode() const;
    // The tags of the lines from BaseLevel down to the current one, joined by
    // full stops; it begins with a full stop when no line at BaseLevel is
    // above the current one. Very deep paths keep their last tags after "...".
    std::string Path(std::int32_t BaseLevel) const;

private:
    struct TEntry {
        std::int32_t Level;
        std::string_view Tag;
        TTagCode Code;
    };
    // Every record reader keeps one, and real files stay a few levels deep:
    // those levels live here, the rare deeper ones in Deeper.
    static constexpr std::size_t InlineLevels = 8;
    std::array<TEntry, InlineLevels> Inline;
    std::vector<TEntry> Deeper;
    std::size_t Count = 0;

    // The entry at Index of Deeper, the entries after it dropped.
    TEntry& DeeperEntry(std::size_t Index);
    const TEntry& At(std::size_t Index) const {
        return Index < InlineLevels ? Inline[Index] : Deeper[Index - InlineLevels];
    }
};
