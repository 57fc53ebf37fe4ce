#include "model/RecordPool.h"

#include <mutex>
#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool Pooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool Pooling = false;
#else
constexpr bool Pooling = true;
#endif
#else
constexpr bool Pooling = true;
#endif

constexpr std::size_t RoundUp(std::size_t Size) {
    constexpr std::size_t align = alignof(std::max_align_t);
    return (Size + align - 1) / align * align;
}

} // namespace

TRecordPool::TRecordPool(std::size_t BlockSize) : BlockSize(RoundUp(BlockSize)) {}

void* TRecordPool::Take(std::size_t Size) {
    if (!Pooling || RoundUp(Size) != BlockSize)
        return ::operator new(Size);
    std::lock_guard<TSpinLock> guard(Lock);
    ++Live;
    if (TFreeBlock* block = FreeBlocks) {
        FreeBlocks = block->Next;
        return block;
    }
    // Blocks never given out are taken in order from the newest slab, which
    // is touched only as its blocks are used.
    if (Unused == SlabEnd) {
        Slabs.emplace_back(new std::byte[BlockSize * BlocksPerSlab]);
        Unused = Slabs.back().get();
        SlabEnd = Unused + BlockSize * BlocksPerSlab;
    }
    void* block = Unused;
    Unused += BlockSize;
    return block;
}

void TRecordPool::Give(void* Block, std::size_t Size) noexcept {
    if (!Block)
        return;
    if (!Pooling || RoundUp(Size) != BlockSize) {
        ::operator delete(Block);
        return;
    }
    std::lock_guard<TSpinLock> guard(Lock);
    FreeBlocks = new (Block) TFreeBlock{FreeBlocks};
    // The last record of the kind gone (a tree released, nothing else
    // open): its memory goes back for other uses.
    if (--Live == 0) {
        FreeBlocks = nullptr;
        Unused = SlabEnd = nullptr;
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
