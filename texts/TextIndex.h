#pragma once

#include "texts/LanguageTexts.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The texts of one table sorted by id, so that the charts' frequent lookups do
// not scan the table. As in a scan of the table, the first entry of an id wins.
// The index refers to the entries' texts; they must outlive it.
class TTextIndex {
public:
    TTextIndex() = default;
    explicit TTextIndex(std::span<const TTextEntry> Entries);

    std::optional<std::string_view> Find(TTextId Id) const;

private:
    std::vector<TTextEntry> Sorted;
};

// A stored text as the user sees it: the stored "-" is the empty text.
inline std::string ShownText(std::string_view Stored) {
    return Stored == "-" ? std::string() : std::string(Stored);
}
