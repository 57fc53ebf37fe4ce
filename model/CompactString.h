#pragma once

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

// The text of a record's field: 16 bytes where std::string takes 32. A tree
// holds several per record and hundreds of thousands of records, most of
// them with empty or short texts. Up to 15 bytes live inside it, as in
// std::string; a longer text lives on the heap at its size.
//
// It reads as a std::string_view or a std::string wherever one is expected,
// compares with any text, and is assigned any text; text is edited in a
// std::string made from it.
class TCompactString;
template <class Text>
concept TextOtherThanThis =
    std::is_convertible_v<const Text&, std::string_view> && !std::is_same_v<Text, TCompactString>;

class TCompactString {
public:
    TCompactString() noexcept { SetInlineSize(0); }
    TCompactString(std::string_view S) { Assign(S); }
    TCompactString(const char* S) : TCompactString(std::string_view(S)) {}
    TCompactString(const std::string& S) : TCompactString(std::string_view(S)) {}
    TCompactString(const TCompactString& Other) : TCompactString(std::string_view(Other)) {}
    TCompactString(TCompactString&& Other) noexcept {
        std::memcpy(Bytes, Other.Bytes, sizeof Bytes);
        Other.SetInlineSize(0);
    }
    ~TCompactString() { FreeHeap(); }

    TCompactString& operator=(std::string_view S) {
        // S may be a view of this text itself: the old text goes last.
        const char* old = OnHeap() ? HeapData() : nullptr;
        Assign(S);
        delete[] old;
        return *this;
    }
    TCompactString& operator=(const char* S) { return *this = std::string_view(S); }
    TCompactString& operator=(const std::string& S) { return *this = std::string_view(S); }
    TCompactString& operator=(const TCompactString& Other) { return *this = std::string_view(Other); }
    TCompactString& operator=(TCompactString&& Other) noexcept {
        if (this != &Other) {
            FreeHeap();
            std::memcpy(Bytes, Other.Bytes, sizeof Bytes);
            Other.SetInlineSize(0);
        }
        return *this;
    }

    std::size_t size() const noexcept {
        return OnHeap() ? HeapSize() : InlineCapacity - static_cast<unsigned char>(Bytes[LastByte]);
    }
    bool empty() const noexcept { return size() == 0; }
    const char* data() const noexcept { return OnHeap() ? HeapData() : Bytes; }
    const char* c_str() const noexcept { return data(); } // always ends in a NUL
    // What of std::string's reading the program uses.
    static constexpr std::size_t npos = std::string_view::npos;
    std::size_t find(char C, std::size_t Pos = 0) const noexcept { return View().find(C, Pos); }
    std::string substr(std::size_t Pos = 0, std::size_t Count = npos) const {
        return std::string(View().substr(Pos, Count));
    }
    void assign(const char* First, const char* Last) {
        *this = std::string_view(First, static_cast<std::size_t>(Last - First));
    }
    void clear() noexcept {
        FreeHeap();
        SetInlineSize(0);
    }

    operator std::string_view() const noexcept { return View(); }
    operator std::string() const { return std::string(data(), size()); }
    std::string str() const { return std::string(data(), size()); }

    friend bool operator==(const TCompactString& A, std::string_view B) noexcept {
        return std::string_view(A) == B;
    }
    friend std::strong_ordering operator<=>(const TCompactString& A, std::string_view B) noexcept {
        return std::string_view(A).compare(B) <=> 0;
    }
    // Any other text: a template, so that a literal or std::string matches
    // it better than the conversion to TCompactString.
    template <class Text>
    requires TextOtherThanThis<Text>
    friend std::string operator+(const TCompactString& A, const Text& B) {
        return A.str().append(std::string_view(B));
    }
    template <class Text>
    requires TextOtherThanThis<Text>
    friend std::string operator+(const Text& A, const TCompactString& B) {
        return std::string(std::string_view(A)).append(B);
    }
    friend std::string operator+(const TCompactString& A, const TCompactString& B) {
        return A.str().append(B);
    }
    friend std::ostream& operator<<(std::ostream& Out, const TCompactString& S);

private:
    static constexpr std::size_t InlineCapacity = 15;
    static constexpr std::size_t LastByte = 15;
    // The last byte holds 15 minus the size of an inline text, so that it is
    // the NUL after a text of 15 bytes, or OnHeapMark. A heap text keeps its
    // pointer in the first eight bytes and its size in the next seven.
    static constexpr unsigned char OnHeapMark = 0xFF;

    // One test of where the text lives, where data() and size() take one each.
    std::string_view View() const noexcept {
        if (OnHeap())
            return {HeapData(), HeapSize()};
        return {Bytes, InlineCapacity - static_cast<unsigned char>(Bytes[LastByte])};
    }
    bool OnHeap() const noexcept { return static_cast<unsigned char>(Bytes[LastByte]) == OnHeapMark; }
    const char* HeapData() const noexcept {
        const char* p;
        std::memcpy(&p, Bytes, sizeof p);
        return p;
    }
    std::size_t HeapSize() const noexcept {
        std::uint64_t size = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&size, Bytes + 8, 8);
            return static_cast<std::size_t>(size & 0x00FF'FFFF'FFFF'FFFFull);
        }
        for (std::size_t i = 7; i-- > 0;)
            size = size << 8 | static_cast<unsigned char>(Bytes[8 + i]);
        return static_cast<std::size_t>(size);
    }
    void SetInlineSize(std::size_t Size) noexcept {
        Bytes[Size] = '\0';
        Bytes[LastByte] = static_cast<char>(InlineCapacity - Size);
    }
    void Assign(std::string_view S) {
        if (S.size() > InlineCapacity)
            return AssignToHeap(S);
        if (!S.empty())
            std::memmove(Bytes, S.data(), S.size());
        SetInlineSize(S.size());
    }
    void AssignToHeap(std::string_view S);
    void FreeHeap() noexcept {
        if (OnHeap())
            delete[] HeapData();
    }

    alignas(8) char Bytes[16];
};
