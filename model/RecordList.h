#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/IdentifierIndex.h"
#include "model/RecordPool.h"

using TStringList = std::vector<std::string>;

class EListError : public std::out_of_range {
public:
    EListError() : std::out_of_range("List index out of bounds") {}
};

// The pointers a record list holds: pointer, count and room in 16 bytes,
// where a std::vector takes 24. A loaded tree has a few lists in every
// person, family and event, hundreds of thousands of them, and most hold
// a few pointers: those arrays come from a pool of their own.
template <class T> class TPointerArray {
public:
    TPointerArray() = default;
    ~TPointerArray() { PointerArrays::Give(Data, Room); }
    TPointerArray(const TPointerArray& Other) { *this = Other; }
    TPointerArray(TPointerArray&& Other) noexcept { Swap(Other); }
    TPointerArray& operator=(const TPointerArray& Other) {
        if (this != &Other) {
            Count = 0;
            reserve(Other.Count);
            std::copy(Other.begin(), Other.end(), Data);
            Count = Other.Count;
        }
        return *this;
    }
    TPointerArray& operator=(TPointerArray&& Other) noexcept {
        TPointerArray gone(std::move(*this));
        Swap(Other);
        return *this;
    }

    std::size_t size() const { return Count; }
    bool empty() const { return Count == 0; }
    T* operator[](std::size_t Index) const { return Data[Index]; }
    T*& operator[](std::size_t Index) { return Data[Index]; }
    T* const* begin() const { return Data; }
    T* const* end() const { return Data + Count; }

    void reserve(std::size_t Capacity) {
        if (Capacity <= Room)
            return;
        const std::size_t room = PointerArrays::RoomFor(Capacity);
        T** data = static_cast<T**>(PointerArrays::Take(room));
        std::copy(begin(), end(), data);
        PointerArrays::Give(Data, Room);
        Data = data;
        Room = static_cast<std::uint32_t>(room);
    }
    void insert(std::size_t Index, T* Item) {
        if (Count == Room)
            reserve(std::max<std::size_t>(1, std::size_t{Room} * 2)); // room for 2, 4, 8, 16 ...
        std::copy_backward(Data + Index, Data + Count, Data + Count + 1);
        Data[Index] = Item;
        ++Count;
    }
    void push_back(T* Item) { insert(Count, Item); }
    void erase(std::size_t Index) {
        std::copy(Data + Index + 1, Data + Count, Data + Index);
        --Count;
    }
    void clear() { Count = 0; }

private:
    void Swap(TPointerArray& Other) noexcept {
        std::swap(Data, Other.Data);
        std::swap(Count, Other.Count);
        std::swap(Room, Other.Room);
    }

    T** Data = nullptr; // Room pointers, from PointerArrays
    std::uint32_t Count = 0, Room = 0;
};

// A growable list of records. It never frees the records it holds.
template <class T> class TRecordList {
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
        Items.insert(static_cast<std::size_t>(Index), Item);
    }
    void Delete(int Index) {
        CheckIndex(Index);
        Items.erase(static_cast<std::size_t>(Index));
    }
    int IndexOf(const T* Item) const {
        auto it = std::find(Items.begin(), Items.end(), Item);
        return it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
    }
    // Takes the first occurrence out of the list; gives its former index, -1 when absent.
    int Remove(const T* Item) {
        int i = IndexOf(Item);
        if (i >= 0)
            Items.erase(static_cast<std::size_t>(i));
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
    TPointerArray<T> Items; // non-owning
};

// A record list with an identifier index. The index is a snapshot taken by
// Hash: records added or renamed later are not found until Hash runs again.
template <class T> class TIndexedRecordList : public TRecordList<T> {
public:
    void Hash() {
        std::vector<std::pair<std::string_view, T*>> keys;
        keys.reserve(this->Items.size());
        for (T* item : this->Items)
            keys.emplace_back(item->XRef, item);
        Hash(keys);
    }
    // The same from identifiers the caller kept as it made the records, in
    // the order of the list: the records themselves are not read again.
    template <class Entries> void Hash(const Entries& KeysAndRecords) {
        IDhashTable = std::make_unique<TIdentifierIndex<T>>(KeysAndRecords);
    }
    void ReleaseIndex() { IDhashTable.reset(); }
    T* GetXRefID(std::string_view XRef) const { return IDhashTable ? IDhashTable->Find(XRef) : nullptr; }
    // The records whose identifier an earlier record of the list had when Hash ran.
    std::vector<T*> LaterDuplicates() const { return IDhashTable ? IDhashTable->Later() : std::vector<T*>(); }

private:
    std::unique_ptr<TIdentifierIndex<T>> IDhashTable; // nothing until Hash
};
