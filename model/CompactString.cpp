/*
 * Stores a text of over 15 bytes on the heap, and prints through the view.
 */
#include "model/CompactString.h"

#include <ostream>

void TCompactString::AssignToHeap(std::string_view S) {
    // Bytes is still unchanged here, so a failed allocation leaves the old text whole.
    char* text = new char[S.size() + 1];
    std::memcpy(text, S.data(), S.size());
    text[S.size()] = '\0';
    std::memcpy(Bytes, &text, sizeof text);
    std::uint64_t size = S.size();
    // Low byte first on any machine, as HeapSize reads it: 300 becomes 44, 1, then zeros.
    for (std::size_t i = 0; i < 7; ++i, size >>= 8)
        Bytes[8 + i] = static_cast<char>(size & 0xFF);
    Bytes[LastByte] = static_cast<char>(OnHeapMark);
}

std::ostream& operator<<(std::ostream& Out, const TCompactString& S) {
    return Out << std::string_view(S);
}
