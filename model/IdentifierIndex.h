#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The identifier index of a record list: a snapshot of the records'
// identifiers, taken once, in one open-addressing hash table. The identifiers
// are copied into one block, so a record renamed or freed later is not found
// under its new name, and finding allocates nothing. The empty identifier is
// never stored; of two records with one identifier the later one is found.
template <class T>
class TIdentifierIndex {
public:
    template <class Records>
    explicit TIdentifierIndex(const Records& Items) {
        std::size_t count = 0, chars = 0;
        for (const T* item : Items) {
            ++count;
            chars += item->XRef.size();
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
        for (std::size_t i = std::hash<std::string_view>{}(Key) & mask;; i = (i + 1) & mask) {
            const TSlot& slot = Slots[i];
            if (!slot.Data)
                return nullptr;
            if (KeyOf(slot) == Key)
                return slot.Data;
        }
    }

private:
    struct TSlot {
        std::uint32_t Offset = 0, Length = 0; // the identifier in Keys
        T* Data = nullptr;                    // non-owning; nullptr for a free slot
    };

    std::string_view KeyOf(const TSlot& Slot) const { return std::string_view(Keys).substr(Slot.Offset, Slot.Length); }

    void Add(std::string_view Key, T* Data) {
        if (Key.empty() || !Data)
            return;
        const std::size_t mask = Slots.size() - 1;
        for (std::size_t i = std::hash<std::string_view>{}(Key) & mask;; i = (i + 1) & mask) {
            TSlot& slot = Slots[i];
            if (!slot.Data) {
                slot = {static_cast<std::uint32_t>(Keys.size()), static_cast<std::uint32_t>(Key.size()), Data};
                Keys.append(Key);
                return;
            }
            if (KeyOf(slot) == Key) {
                slot.Data = Data; // a later duplicate replaces an earlier one
                return;
            }
        }
    }

    std::string Keys; // every stored identifier, one after another
    std::vector<TSlot> Slots; // a power of two in size
};
