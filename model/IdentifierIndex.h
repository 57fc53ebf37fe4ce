#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The identifier index of a record list: a snapshot of the records'
// identifiers, taken once, in one open-addressing hash table. The identifiers
// are copied, the short ones into their slots and the longer ones into one
// block, so a record renamed or freed later is not found under its new name,
// and finding allocates nothing. The empty identifier is
// never stored; of two records with one identifier the later one is found.
template <class T>
class TIdentifierIndex {
public:
    template <class Records>
    explicit TIdentifierIndex(const Records& Items) {
        std::size_t count = 0, chars = 0;
        for (const T* item : Items) {
            ++count;
            chars += item->XRef.size() > sizeof(std::uint64_t) ? item->XRef.size() : 0;
        }
        std::size_t capacity = 16;
        while (capacity < 2 * count) // at most half full: short probe runs
            capacity *= 2;
        Slots.resize(capacity);
        Keys.reserve(chars);
        for (T* item : Items)
            Add(item->XRef, item);
    }

    T* Find(std::string_view Key) const {
        if (Key.empty())
            return nullptr;
        const std::size_t mask = Slots.size() - 1;
        const std::uint64_t head = Head(Key);
        for (std::size_t i = std::hash<std::string_view>{}(Key) & mask;; i = (i + 1) & mask) {
            const TSlot& slot = Slots[i];
            if (!slot.Data)
                return nullptr;
            if (Matches(slot, Key, head))
                return slot.Data;
        }
    }

private:
    struct TSlot {
        std::uint64_t Head = 0;               // the identifier's first eight bytes
        std::uint32_t Offset = 0, Length = 0; // the identifier in Keys
        T* Data = nullptr;                    // non-owning; nullptr for a free slot
    };

    // Most identifiers ('@I4711@') are eight bytes or fewer: the slot alone
    // tells whether they match, without a look into Keys.
    static std::uint64_t Head(std::string_view Key) {
        std::uint64_t head = 0;
        std::memcpy(&head, Key.data(), std::min<std::size_t>(Key.size(), sizeof head));
        return head;
    }
    bool Matches(const TSlot& Slot, std::string_view Key, std::uint64_t KeyHead) const {
        if (Slot.Length != Key.size() || Slot.Head != KeyHead)
            return false;
        return Key.size() <= sizeof Slot.Head ||
               std::string_view(Keys).substr(Slot.Offset, Slot.Length) == Key;
    }

    void Add(std::string_view Key, T* Data) {
        if (Key.empty() || !Data)
            return;
        const std::size_t mask = Slots.size() - 1;
        const std::uint64_t head = Head(Key);
        for (std::size_t i = std::hash<std::string_view>{}(Key) & mask;; i = (i + 1) & mask) {
            TSlot& slot = Slots[i];
            if (!slot.Data) {
                slot = {head, static_cast<std::uint32_t>(Keys.size()), static_cast<std::uint32_t>(Key.size()), Data};
                if (Key.size() > sizeof slot.Head)
                    Keys.append(Key);
                return;
            }
            if (Matches(slot, Key, head)) {
                slot.Data = Data; // a later duplicate replaces an earlier one
                return;
            }
        }
    }

    std::string Keys; // every stored identifier, one after another
    std::vector<TSlot> Slots; // a power of two in size
};
