/*
 * Sorts a copy of the entries once and then finds ids by binary search.
 */
#include "texts/TextIndex.h"

#include <algorithm>

namespace {
bool IdLess(const TTextEntry& A, const TTextEntry& B) {
    return A.Id < B.Id;
}
} // namespace

TTextIndex::TTextIndex(std::span<const TTextEntry> Entries) : Sorted(Entries.begin(), Entries.end()) {
    // Stability keeps equal ids in table order, so unique retains the first: 7a, 3b, 7c becomes
    // 3b, 7a.
    std::stable_sort(Sorted.begin(), Sorted.end(), IdLess);
    auto SameId = [](const TTextEntry& A, const TTextEntry& B) { return A.Id == B.Id; };
    Sorted.erase(std::unique(Sorted.begin(), Sorted.end(), SameId), Sorted.end());
}

std::optional<std::string_view> TTextIndex::Find(TTextId Id) const {
    auto It = std::lower_bound(Sorted.begin(), Sorted.end(), TTextEntry{Id, {}}, IdLess);
    // lower_bound may stop at a larger id.
    if (It == Sorted.end() || It->Id != Id)
        return std::nullopt;
    return It->Text;
}
