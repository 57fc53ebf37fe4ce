#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "model/RecordPool.h"

namespace {

struct TBlockSized {
    std::uint64_t Words[5]; // 40 bytes: a block of 48
};

// More blocks than one slab holds, given back in an order other than taken,
// then taken again: every block is its own, aligned, and keeps what it holds.
TEST(RecordPool, HandsOutDistinctAlignedBlocksAcrossSlabsAndTakesThemBack) {
    TRecordPool pool(sizeof(TBlockSized));
    for (int round = 0; round < 2; ++round) {
        std::vector<TBlockSized*> blocks;
        std::set<TBlockSized*> distinct;
        for (int i = 0; i < 1500; ++i) {
            auto* block = static_cast<TBlockSized*>(pool.Take(sizeof(TBlockSized)));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
            for (std::uint64_t& word : block->Words)
                word = static_cast<std::uint64_t>(i);
            blocks.push_back(block);
            distinct.insert(block);
        }
        EXPECT_EQ(distinct.size(), blocks.size());
        for (int i = 0; i < 1500; ++i)
            for (std::uint64_t word : blocks[i]->Words)
                ASSERT_EQ(word, static_cast<std::uint64_t>(i));
        for (std::size_t i = 0; i < blocks.size(); i += 2)
            pool.Give(blocks[i], sizeof(TBlockSized));
        for (std::size_t i = 1; i < blocks.size(); i += 2)
            pool.Give(blocks[i], sizeof(TBlockSized));
    }
}

// A derived record is larger than its pool's blocks: it comes from the
// general allocator, so filling it leaves the blocks around it alone.
TEST(RecordPool, OtherSizesUseTheGeneralAllocator) {
    TRecordPool pool(sizeof(TBlockSized));
    constexpr std::size_t larger = sizeof(TBlockSized) + 64;
    auto* before = static_cast<TBlockSized*>(pool.Take(sizeof(TBlockSized)));
    auto* derived = static_cast<unsigned char*>(pool.Take(larger));
    auto* after = static_cast<TBlockSized*>(pool.Take(sizeof(TBlockSized)));
    *before = {{1, 1, 1, 1, 1}};
    *after = {{2, 2, 2, 2, 2}};
    std::fill(derived, derived + larger, 0xFF);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(before->Words[i], 1u);
        EXPECT_EQ(after->Words[i], 2u);
    }
    pool.Give(derived, larger);
    pool.Give(before, sizeof(TBlockSized));
    pool.Give(after, sizeof(TBlockSized));
    pool.Give(nullptr, sizeof(TBlockSized));
}

} // namespace
