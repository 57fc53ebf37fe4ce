#pragma once

#include "model/UnresolvedTexts.h"
#include "model/RecordList.h"

// Moves the records named by Ids from the tree's indexed list From into Into,
// raising each one's RefCount; identifiers that are not found are skipped.
// Empties Ids and gives back its memory: a loaded tree keeps no identifiers.
template <class T>
void ResolveCounted(TUnresolvedTexts& Ids, const TIndexedRecordList<T>& From, TRecordList<T>& Into) {
    if (Ids.empty())
        return;
    Into.Reserve(Into.Count() + static_cast<int>(Ids.size()));
    for (const auto& id : Ids)
        if (T* record = From.GetXRefID(id)) {
            ++record->RefCount;
            Into.Add(record);
        }
    Ids.clear();
}

// The same without reference counts.
template <class T>
void Resolve(TUnresolvedTexts& Ids, const TIndexedRecordList<T>& From, TRecordList<T>& Into) {
    if (Ids.empty())
        return;
    Into.Reserve(Into.Count() + static_cast<int>(Ids.size()));
    for (const auto& id : Ids)
        if (T* record = From.GetXRefID(id))
            Into.Add(record);
    Ids.clear();
}
