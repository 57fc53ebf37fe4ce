/*
 * Releases the memory pages of text already read, in steps of at least one megabyte so that the
 * system is not called for every small advance; where madvise is unavailable, only the offset is
 * noted.
 */
#include "gedcom/TextPages.h"

#include <cstdint>

#if __has_include(<sys/mman.h>) && __has_include(<unistd.h>)
#include <sys/mman.h>
#include <unistd.h>
#define TIRU_HAS_MADVISE 1
#endif

namespace {
constexpr std::size_t Step = std::size_t{1} << 20;
}

void TTextPages::ForgetBefore(std::size_t Offset) {
    if (Offset > Text.size() || Offset < Forgotten + Step)
        return;
#ifdef TIRU_HAS_MADVISE
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(Text.data());
    // Only pages wholly inside the text: its first and last may hold other memory.
    const std::uintptr_t from = (start + Forgotten + page - 1) / page * page;
    // Rounded down, so the page holding Offset, still to be read, stays.
    const std::uintptr_t to = (start + Offset) / page * page;
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#endif
    Forgotten = Offset;
}
