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
// Never destroyed, as TPooled's pools.
TRecordPool& PairArrays() {
    static TRecordPool& pool = *new TRecordPool(2 * sizeof(void*));
    return pool;
}
TRecordPool& QuadArrays() {
    static TRecordPool& pool = *new TRecordPool(4 * sizeof(void*));
    return pool;
}
} // namespace

void* Take(std::size_t Capacity) {
    const std::size_t bytes = RoomFor(Capacity) * sizeof(void*);
    return Capacity <= 2 ? PairArrays().Take(bytes) : Capacity <= 4 ? QuadArrays().Take(bytes) : ::operator new(bytes);
}

void Give(void* Array, std::size_t Capacity) noexcept {
    if (!Array)
        return;
    const std::size_t bytes = RoomFor(Capacity) * sizeof(void*);
    if (Capacity <= 2)
        PairArrays().Give(Array, bytes);
    else if (Capacity <= 4)
        QuadArrays().Give(Array, bytes);
    else
        ::operator delete(Array);
}
} // namespace PointerArrays
