#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/IdentifierIndex.h"

using TStringList = std::vector<std::string>;

class EListError : public std::out_of_range {
public:
    EListError() : std::out_of_range("List index out of bounds") {}
};

// A growable list of records. It never frees the records it holds.
template <class T>
class TRecordList {
public:
    T* GetItem(int Index) const {
        CheckIndex(Index);
        return Items[Index];
    }
    int Count() const { return static_cast<int>(Items.size()); }
    bool Empty() const { return Items.empty(); }

    void Add(T* Item) { Items.push_back(Item); }
    // Room for Capacity records, so that adding as many allocates once.
    void Reserve(int Capacity) { Items.reserve(static_cast<std::size_t>(std::max(Capacity, 0))); }
    void Insert(int Index, T* Item) {
        if (Index < 0 || Index > Count())
            throw EListError();
        Items.insert(Items.begin() + Index, Item);
    }
    void Delete(int Index) {
        CheckIndex(Index);
        Items.erase(Items.begin() + Index);
    }
    int IndexOf(const T* Item) const {
        auto it = std::find(Items.begin(), Items.end(), Item);
        return it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
    }
    // Takes the first occurrence out of the list; gives its former index, -1 when absent.
    int Remove(const T* Item) {
        int i = IndexOf(Item);
        if (i >= 0)
            Items.erase(Items.begin() + i);
        return i;
    }
    void Clear() { Items.clear(); }

    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

protected:
    void CheckIndex(int Index) const {
        if (Index < 0 || Index >= Count())
            throw EListError();
    }
    std::vector<T*> Items; // non-owning
};

// A record list with an identifier index. The index is a snapshot taken by
// Hash: records added or renamed later are not found until Hash runs again.
template <class T>
class TIndexedRecordList : public TRecordList<T> {
public:
    void Hash() {
        IDhashTable = std::make_unique<TIdentifierIndex<T>>(this->Items);
    }
    void ReleaseIndex() { IDhashTable.reset(); }
    T* GetXRefID(std::string_view XRef) const { return IDhashTable ? IDhashTable->Find(XRef) : nullptr; }

private:
    std::unique_ptr<TIdentifierIndex<T>> IDhashTable; // nothing until Hash
};
