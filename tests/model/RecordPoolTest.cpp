#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <set>
#include <thread>
#include <vector>

#include "model/RecordPool.h"
#include "model/Records.h"

#if defined(__SANITIZE_ADDRESS__)
#define TIRU_ADDRESS_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIRU_ADDRESS_CHECKER 1
#endif
#endif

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

// Threads that take blocks in turn, fill them and give them back: every
// block keeps what its taker wrote, and the thread checker, which sees the
// pool's guard, finds no race between a block's owners.
TEST(RecordPool, BlocksPassFromThreadToThreadThroughItsGuard) {
    TRecordPool pool(sizeof(TBlockSized));
    auto* keep = pool.Take(sizeof(TBlockSized)); // the slabs stay while the threads trade blocks
    std::vector<std::thread> threads;
    std::atomic<int> wrong = 0;
    for (std::uint64_t t = 1; t <= 4; ++t)
        threads.emplace_back([&pool, &wrong, t] {
            for (int round = 0; round < 200; ++round) {
                std::vector<TBlockSized*> blocks;
                for (int i = 0; i < 50; ++i) {
                    auto* block = static_cast<TBlockSized*>(pool.Take(sizeof(TBlockSized)));
                    std::fill(std::begin(block->Words), std::end(block->Words), t);
                    blocks.push_back(block);
                }
                for (TBlockSized* block : blocks) {
                    wrong += std::count(std::begin(block->Words), std::end(block->Words), t) != 5;
                    pool.Give(block, sizeof(TBlockSized));
                }
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
    pool.Give(keep, sizeof(TBlockSized));
}

// The sanitizer build runs the pool too: a pooled record read after its
// delete is reported by the address checker, not read quietly from a block
// the pool holds.
TEST(RecordPool, AUseOfAFreedPooledRecordIsReportedByTheAddressChecker) {
#ifdef TIRU_ADDRESS_CHECKER
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto* kept = new TEvent; // keeps the slab of the freed one
    auto* freed = new TEvent;
    freed->EventKind = 14;
    delete freed;
    EXPECT_DEATH(
        {
            volatile TEventKind kind = freed->EventKind;
            (void)kind;
        },
        "AddressSanitizer: use-after-poison");
    delete kept;
    // A block never given out yet, beside the first of a new pool, is poisoned as well.
    TRecordPool pool(sizeof(TBlockSized));
    auto* first = static_cast<std::byte*>(pool.Take(sizeof(TBlockSized)));
    EXPECT_DEATH(
        {
            volatile std::byte next = first[48]; // the blocks are 48 bytes
            (void)next;
        },
        "AddressSanitizer: use-after-poison");
    pool.Give(first, sizeof(TBlockSized));
#else
    GTEST_SKIP() << "only the address checker's build can report a use after free";
#endif
}

} // namespace
