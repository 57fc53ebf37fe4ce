#pragma once

#include <string_view>

#include "model/KeptLines.h"
#include "model/RecordList.h"
#include "model/UnresolvedTexts.h"

class TRecord;

// Told, while a load resolves its identifiers, of each one that names no
// record: the link's line of Owner, with its tag, so that it can be kept.
class TMissingLinks {
public:
    // Nth: of the owner's links to Id, the how manieth (from 1) this is.
    virtual void Missing(TRecord& Owner, TKeptPlace Link, std::string_view Tag, std::string_view Id,
                         int Nth) const = 0;

protected:
    ~TMissingLinks() = default;
};

// Moves the records named by Ids from the tree's indexed list From into Into,
// raising each one's RefCount; identifiers that are not found are skipped
// and told to Missing(Id, Nth), Nth counting the same identifier before.
// Empties Ids and gives back its memory: a loaded tree keeps no identifiers.
template <class T, class OnMissing>
void ResolveCounted(TUnresolvedTexts& Ids, const TIndexedRecordList<T>& From, TRecordList<T>& Into,
                    OnMissing&& Missing) {
    if (Ids.empty())
        return;
    Into.Reserve(Into.Count() + static_cast<int>(Ids.size()));
    for (std::size_t i = 0; i < Ids.size(); ++i)
        if (T* record = From.GetXRefID(Ids[i])) {
            ++record->RefCount;
            Into.Add(record);
        } else {
            Missing(Ids[i], NthOf(Ids, i));
        }
    Ids.clear();
}

// The same without reference counts.
template <class T, class OnMissing>
void Resolve(TUnresolvedTexts& Ids, const TIndexedRecordList<T>& From, TRecordList<T>& Into,
             OnMissing&& Missing) {
    if (Ids.empty())
        return;
    Into.Reserve(Into.Count() + static_cast<int>(Ids.size()));
    for (std::size_t i = 0; i < Ids.size(); ++i)
        if (T* record = From.GetXRefID(Ids[i]))
            Into.Add(record);
        else
            Missing(Ids[i], NthOf(Ids, i));
    Ids.clear();
}

// Tells Links, when there is one, of a link of Owner's that names nothing.
inline auto TellMissing(const TMissingLinks* Links, TRecord& Owner, TKeptPlace Link, std::string_view Tag) {
    return [=, &Owner](std::string_view Id, int Nth = 1) {
        if (Links)
            Links->Missing(Owner, Link, Tag, Id, Nth);
    };
}
