#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A character trie from strings to object references: the identifier index of
// the record lists and the GEDCOM tag table. Keys are compared byte by byte
// (case-sensitive); the empty key cannot be stored. Nodes live in one array
// and are freed together with the trie, never one by one.
template <class T> class TStringHashTable {
public:
    TStringHashTable() { Nodes.push_back(TTrieNode{'\0'}); } // the root: the empty prefix

    // Stores Data under Key, replacing a value stored before.
    void Add(std::string_view Key, T* Data) {
        if (Key.empty())
            return;
        std::int32_t node = 0;
        for (char c : Key) {
            std::int32_t child = Nodes[node].Child;
            if (child < 0) {
                node = Nodes[node].Child = NewNode(c);
                continue;
            }
            while (Nodes[child].Ch != c && Nodes[child].Next >= 0)
                child = Nodes[child].Next;
            node = Nodes[child].Ch == c ? child : (Nodes[child].Next = NewNode(c));
        }
        Nodes[node].Data = Data;
    }

    // The value stored under Key; nothing for a key that is only a prefix of
    // stored keys, runs past them, or is empty.
    T* Find(std::string_view Key) const {
        if (Key.empty())
            return nullptr;
        std::int32_t node = Nodes[0].Child;
        T* data = nullptr;
        for (char c : Key) {
            if (node < 0)
                return nullptr;
            while (Nodes[node].Ch != c) {
                node = Nodes[node].Next;
                if (node < 0)
                    return nullptr;
            }
            data = Nodes[node].Data;
            node = Nodes[node].Child;
        }
        return data;
    }

    std::int32_t NodeCount() const { return static_cast<std::int32_t>(Nodes.size()); }

private:
    struct TTrieNode {
        char Ch;
        std::int32_t Next = -1;  // next sibling continuing the same prefix, -1 for none
        std::int32_t Child = -1; // first node of the next character, -1 for none
        T* Data = nullptr;       // non-owning
    };

    std::int32_t NewNode(char Ch) {
        Nodes.push_back(TTrieNode{Ch});
        return static_cast<std::int32_t>(Nodes.size() - 1);
    }

    std::vector<TTrieNode> Nodes;
};
