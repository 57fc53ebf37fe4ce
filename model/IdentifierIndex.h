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
// never stored; of two records with one identifier the earlier one is found,
// and the later ones are told by Later.
template <class T> class TIdentifierIndex {
public:
    // Entries: pairs of an identifier and its record.
    template <class Entries> explicit TIdentifierIndex(const Entries& KeysAndRecords) {
        std::size_t count = 0, chars = 0;
        TNumberedKeys numbered;
        for (const auto& [key, record] : KeysAndRecords) {
            ++count;
            chars += key.size() > sizeof(std::uint64_t) ? key.size() : 0;
            numbered.Count(key);
        }
        if (numbered.WorthAnArray())
            Numbered = numbered.MakeArray();
        const std::size_t hashed = Numbered.Records.empty() ? count : count - numbered.Keys;
        std::size_t capacity = 16;
        while (capacity < 2 * hashed) // at most half full: short probe runs
            capacity *= 2;
        Slots.resize(capacity);
        Keys.reserve(chars);
        for (const auto& [key, record] : KeysAndRecords)
            if (!Numbered.Add(key, record, Duplicates))
                Add(key, record);
    }

    // The records whose identifier an earlier record has, in the order given.
    const std::vector<T*>& Later() const { return Duplicates; }

    T* Find(std::string_view Key) const {
        if (Key.empty())
            return nullptr;
        if (std::uint32_t number; Numbered.Holds(Key, number))
            return Numbered.Records[number];
        const std::size_t mask = Slots.size() - 1;
        const std::uint64_t head = Head(Key);
        for (std::size_t i = std::hash<std::string_view>{}(Key)&mask;; i = (i + 1) & mask) {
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
        for (std::size_t i = std::hash<std::string_view>{}(Key)&mask;; i = (i + 1) & mask) {
            TSlot& slot = Slots[i];
            if (!slot.Data) {
                slot = {head, static_cast<std::uint32_t>(Keys.size()), static_cast<std::uint32_t>(Key.size()),
                        Data};
                if (Key.size() > sizeof slot.Head)
                    Keys.append(Key);
                return;
            }
            if (Matches(slot, Key, head)) {
                Duplicates.push_back(Data);
                return;
            }
        }
    }

    // Most programs number their records ('@I4711@': an at sign, a few
    // letters, a number without leading zeros, an at sign). When the numbers
    // of one prefix are dense, those records are found in an array by their
    // number: a file names them mostly in order, so finding them walks
    // memory in order too, where a hash table jumps.
    struct TNumberedArray {
        std::string Prefix;      // the letters between the at signs and the number
        std::vector<T*> Records; // by number; nullptr for a number no record has

        bool Holds(std::string_view Key, std::uint32_t& Number) const {
            std::string_view prefix;
            return !Records.empty() && SplitNumbered(Key, prefix, Number) && Number < Records.size() &&
                   prefix == Prefix;
        }
        // False when Key belongs in the hash table.
        bool Add(std::string_view Key, T* Data, std::vector<T*>& Later) {
            std::uint32_t number = 0;
            if (!Holds(Key, number))
                return false;
            (Records[number] ? Later.push_back(Data) : void(Records[number] = Data));
            return true;
        }
    };

    // The first pass over the identifiers: the prefix of the first numbered
    // one, and how many of that prefix there are, up to which number.
    struct TNumberedKeys {
        std::string Prefix;
        std::size_t Keys = 0;
        std::uint32_t Highest = 0;

        void Count(std::string_view Key) {
            std::string_view prefix;
            std::uint32_t number = 0;
            if (!SplitNumbered(Key, prefix, number))
                return;
            if (Keys == 0)
                Prefix = prefix;
            else if (prefix != Prefix)
                return;
            ++Keys;
            Highest = std::max(Highest, number);
        }
        // Dense enough that the array is at most a few pointers per record.
        bool WorthAnArray() const { return Keys > 0 && Highest / 4 < Keys; }
        TNumberedArray MakeArray() const { return {Prefix, std::vector<T*>(std::size_t{Highest} + 1)}; }
    };

    // '@I4711@' gives 'I' and 4711, '@4711@' the empty prefix and 4711;
    // false for any other form, such as '@I0471@', whose text another
    // number would not give back.
    static bool SplitNumbered(std::string_view Key, std::string_view& Prefix, std::uint32_t& Number) {
        if (Key.size() < 3 || Key.front() != '@' || Key.back() != '@')
            return false;
        const std::string_view inner = Key.substr(1, Key.size() - 2);
        std::size_t digits = inner.size();
        while (digits > 0 && inner[digits - 1] >= '0' && inner[digits - 1] <= '9')
            --digits;
        const std::string_view number = inner.substr(digits);
        if (number.empty() || number.size() > 9 || (number.size() > 1 && number.front() == '0'))
            return false;
        Number = 0;
        for (char c : number)
            Number = Number * 10 + static_cast<std::uint32_t>(c - '0');
        Prefix = inner.substr(0, digits);
        return true;
    }

    TNumberedArray Numbered;
    std::vector<T*> Duplicates;
    std::string Keys;         // every stored identifier longer than a slot's head, one after another
    std::vector<TSlot> Slots; // a power of two in size
};
