#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <thread>
#include <vector>

// Blocks of one size for the records a tree holds by the hundred thousand:
// persons, families and events. Taking and giving back a block is a step on
// a free list, where the general allocator sorts and merges its chunks, most
// of all when a whole tree is released at once. The blocks of one kind lie
// side by side, so walking a tree's records touches fewer pages.
//
// Sizes other than the pool's (a class derived from a pooled record) use the
// general allocator. The sanitizer builds run the pool as users run it: a
// block given back, and one never given out, is poisoned for the address
// checker, so a use of a freed record is reported as the general allocator's
// would be; the thread checker follows the guard below, an atomic flag.
class TRecordPool {
public:
    explicit TRecordPool(std::size_t BlockSize);
    TRecordPool(const TRecordPool&) = delete;
    TRecordPool& operator=(const TRecordPool&) = delete;

    void* Take(std::size_t Size);
    void Give(void* Block, std::size_t Size) noexcept;

private:
    struct TFreeBlock {
        TFreeBlock* Next;
    };
    static constexpr std::size_t BlocksPerSlab = 512;

    const std::size_t BlockSize;
    // Records are made and freed by one thread at a time, but not always the
    // same one. A lock held for a few instructions and almost never met
    // taken: a spin on one flag costs far less than a mutex. Its acquire and
    // release order every use of a block before the block's next owner, and
    // the poisoning of blocks happens under it.
    class TSpinLock {
    public:
        void lock() noexcept {
            while (Taken.test_and_set(std::memory_order_acquire))
                std::this_thread::yield();
        }
        void unlock() noexcept { Taken.clear(std::memory_order_release); }

    private:
        std::atomic_flag Taken;
    } Lock;
    TFreeBlock* FreeBlocks = nullptr; // blocks given back
    std::byte* Unused = nullptr;      // the newest slab's first block never given out
    std::byte* SlabEnd = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> Slabs;
    std::size_t Live = 0; // blocks taken and not given back
};

// Gives a record class its pool: class TEvent : public TRecord, public TPooled<TEvent>.
template <class Record> class TPooled {
public:
    static void* operator new(std::size_t Size) { return Pool().Take(Size); }
    static void operator delete(void* Block, std::size_t Size) noexcept { Pool().Give(Block, Size); }

private:
    // Never destroyed: a record freed while the program ends still finds it.
    static TRecordPool& Pool() {
        static TRecordPool& pool = *new TRecordPool(sizeof(Record));
        return pool;
    }
};

// The storage of record lists' pointer arrays. Arrays of up to two and of
// up to four pointers, those of nearly every list (a person's families and
// events, a family's events), are blocks of two pools; larger ones come
// from the general allocator.
namespace PointerArrays {
// The room an array for Capacity pointers is given: 2, 4 or Capacity.
constexpr std::size_t RoomFor(std::size_t Capacity) {
    return Capacity <= 2 ? 2 : Capacity <= 4 ? 4 : Capacity;
}
// Room for RoomFor(Capacity) pointers.
void* Take(std::size_t Capacity);
// Array: what Take gave for Capacity, or nullptr.
void Give(void* Array, std::size_t Capacity) noexcept;
} // namespace PointerArrays
