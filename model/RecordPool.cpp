#include "model/RecordPool.h"

#include <mutex>
#include <new>

// No-ops unless the address checker is built in.
#include <sanitizer/asan_interface.h>

namespace {

constexpr std::size_t RoundUp(std::size_t Size) {
    constexpr std::size_t align = alignof(std::max_align_t);
    return (Size + align - 1) / align * align;
}

} // namespace

TRecordPool::TRecordPool(std::size_t BlockSize) : BlockSize(RoundUp(BlockSize)) {}

void* TRecordPool::Take(std::size_t Size) {
    if (RoundUp(Size) != BlockSize)
        return ::operator new(Size);
    std::lock_guard<TSpinLock> guard(Lock);
    ++Live;
    if (TFreeBlock* block = FreeBlocks) {
        ASAN_UNPOISON_MEMORY_REGION(block, BlockSize);
        FreeBlocks = block->Next;
        return block;
    }
    // Blocks never given out are taken in order from the newest slab, which
    // is touched only as its blocks are used.
    if (Unused == SlabEnd) {
        Slabs.emplace_back(new std::byte[BlockSize * BlocksPerSlab]);
        Unused = Slabs.back().get();
        SlabEnd = Unused + BlockSize * BlocksPerSlab;
        ASAN_POISON_MEMORY_REGION(Unused, BlockSize * BlocksPerSlab);
    }
    void* block = Unused;
    ASAN_UNPOISON_MEMORY_REGION(block, BlockSize);
    Unused += BlockSize;
    return block;
}

void TRecordPool::Give(void* Block, std::size_t Size) noexcept {
    if (!Block)
        return;
    if (RoundUp(Size) != BlockSize) {
        ::operator delete(Block);
        return;
    }
    std::lock_guard<TSpinLock> guard(Lock);
    FreeBlocks = new (Block) TFreeBlock{FreeBlocks};
    ASAN_POISON_MEMORY_REGION(Block, BlockSize);
    // The last record of the kind gone (a tree released, nothing else
    // open): its memory goes back for other uses, as the address checker's
    // own allocator then sees it.
    if (--Live == 0) {
        FreeBlocks = nullptr;
        Unused = SlabEnd = nullptr;
        for (const auto& slab : Slabs)
            ASAN_UNPOISON_MEMORY_REGION(slab.get(), BlockSize * BlocksPerSlab);
        Slabs.clear();
    }
}

namespace PointerArrays {
namespace {
// The pool of an array for Capacity pointers; nullptr for the general
// allocator. Never destroyed, as TPooled's pools.
TRecordPool* PoolFor(std::size_t Capacity) {
    static TRecordPool& pairs = *new TRecordPool(2 * sizeof(void*));
    static TRecordPool& quads = *new TRecordPool(4 * sizeof(void*));
    return Capacity <= 2 ? &pairs : Capacity <= 4 ? &quads : nullptr;
}
} // namespace

void* Take(std::size_t Capacity) {
    const std::size_t bytes = RoomFor(Capacity) * sizeof(void*);
    TRecordPool* pool = PoolFor(Capacity);
    return pool ? pool->Take(bytes) : ::operator new(bytes);
}

void Give(void* Array, std::size_t Capacity) noexcept {
    if (!Array)
        return;
    if (TRecordPool* pool = PoolFor(Capacity))
        pool->Give(Array, RoomFor(Capacity) * sizeof(void*));
    else
        ::operator delete(Array);
}
} // namespace PointerArrays
