/*
 * Checks a table that maps whole, case-sensitive text keys to pointers supplied by the caller.
 * Keys are kept as a tree with one node per character, so keys with a common beginning share
 * nodes.
 */
#include <gtest/gtest.h>

#include "model/StringHashTable.h"

namespace {
int a = 1, b = 2, c = 3;
}

TEST(StringHashTable, EmptyKeyIsNeverStored) {
    TStringHashTable<int> t;
    t.Add("", &a);
    EXPECT_EQ(t.Find(""), nullptr);
    // The one node is the root, which exists before anything is stored.
    EXPECT_EQ(t.NodeCount(), 1);
}

TEST(StringHashTable, SecondAddOfAKeyReplacesTheValue) {
    TStringHashTable<int> t;
    t.Add("@I1@", &a);
    t.Add("@I1@", &b);
    EXPECT_EQ(t.Find("@I1@"), &b);
}

TEST(StringHashTable, PrefixesAndOverrunsOfAStoredKeyAreAbsent) {
    TStringHashTable<int> t;
    t.Add("ABC", &a);
    for (const char* key : {"AB", "ABCD", "ABD", "abc", "A", "B", "XYZ"})
        EXPECT_EQ(t.Find(key), nullptr) << key;
    EXPECT_EQ(t.Find("ABC"), &a);
}

TEST(StringHashTable, SiblingsAndPrefixKeysKeepTheirOwnValues) {
    TStringHashTable<int> t;
    t.Add("AB", &a);
    t.Add("AC", &b);
    t.Add("A", &c);
    EXPECT_EQ(t.Find("AB"), &a);
    EXPECT_EQ(t.Find("AC"), &b);
    EXPECT_EQ(t.Find("A"), &c);
    EXPECT_EQ(t.NodeCount(), 4); // root, A, B, C: B and C are siblings under A
}

TEST(StringHashTable, ManyIdentifiers) {
    TStringHashTable<const std::string> t;
    std::vector<std::string> keys;
    // All keys are built before the first Add, because the table is given their addresses and a
    // growing vector would move them.
    for (int i = 0; i < 5000; ++i)
        keys.push_back("@I" + std::to_string(i) + "@");
    for (const auto& k : keys)
        t.Add(k, &k);
    for (const auto& k : keys)
        ASSERT_EQ(t.Find(k), &k);
    EXPECT_EQ(t.Find("@I5000@"), nullptr);
}
