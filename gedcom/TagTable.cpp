/*
 * Translates tag text to a small code and back, with one compile-time table behind both
 * directions. A code is a row number in that table, so going from code to text is an index. For
 * text to code, the short and long forms are split by length: up to eight bytes into a hash table
 * of packed numbers built while compiling, longer ones into a string table built on first use.
 * Event flags sit in an array of their own under the same index.
 */
#include "gedcom/TagTable.h"

#include <array>
#include <bit>
#include <cstring>

#include "model/StringHashTable.h"

namespace {

struct TTagEntry {
    std::string_view Short;
    std::string_view Long; // empty when the tag has no long form
};

// The row number is the code, so the rows must stay in the order of the Tag enumerators: row 5,
// "ADOP", is Tag::ADOP. The array size catches a row too many, but a swapped or missing one still
// compiles and gives codes the wrong text.
constexpr std::array<TTagEntry, Tag::Count> TagEntries = {{
    {"never-hit-this-code", {}},
    {"ABBR", {}},
    {"ADDR", {}},
    {"ADR1", {}},
    {"ADR2", {}},
    {"ADOP", "ADOPTION"},
    {"AGE", {}},
    {"AGNC", {}},
    {"ANCE", {}},
    {"ANUL", {}},
    {"AUDIO", {}},
    {"AUTH", {}},
    {"BAPM", "BAPTISM"},
    {"BARM", {}},
    {"BASM", {}},
    {"BATM", {}},
    {"BIRT", "BIRTH"},
    {"BLES", {}},
    {"BURI", "BURIAL"},
    {"CAST", {}},
    {"CAUS", {}},
    {"CENS", {}},
    {"CHAN", {}},
    {"CHAR", "CHARACTER"},
    {"CHIL", "CHILD"},
    {"CHR", "CHRISTENING"},
    {"CHRA", {}},
    {"CITY", {}},
    {"COMM", {}},
    {"CONC", "CONCATENATION"},
    {"CONF", "CONFIRMATION"},
    {"CONT", "CONTINUATION"},
    {"COPR", {}},
    {"CORP", {}},
    {"_CREAT", {}},
    {"CREM", {}},
    {"CTRY", {}},
    {"DATE", {}},
    {"DEAT", "DEATH"},
    {"DEST", "DESTINATION"},
    {"DIV", "DIVORCE"},
    {"DIVF", {}},
    {"DOC", {}},
    {"DSCR", {}},
    {"EDUC", "EDUCATION"},
    {"ENGA", "ENGAGEMENT"},
    {"EMIG", {}},
    {"EVEN", {}},
    {"FAMC", "FAMILY_CHILD"},
    {"FAMS", "FAMILY_SPOUSE"},
    {"FAM", "FAMILY"},
    {"FCOM", "FIRST_COMMUNION"},
    {"FILE", {}},
    {"FORM", {}},
    {"_FREL", {}},
    {"GEDC", {}},
    {"GRAD", {}},
    {"HEAD", "HEADER"},
    {"HUSB", "HUSBAND"},
    {"IDNO", {}},
    {"INDI", "INDIVIDUAL"},
    {"IMMI", {}},
    {"LABL", {}},
    {"LANG", "LANGUAGE"},
    {"MARB", {}},
    {"MARC", {}},
    {"MARL", {}},
    {"MARR", "MARRIAGE"},
    {"MARS", {}},
    {"_MODIF", {}},
    {"_MREL", {}},
    {"_MSTAT", {}},
    {"NAME", {}},
    {"NATU", {}},
    {"NCHI", {}},
    {"NMR", {}},
    {"NOTE", {}},
    {"OBJE", {}},
    {"OCCU", "OCCUPATION"},
    {"ORDI", {}},
    {"PAGE", {}},
    {"PEDI", {}},
    {"PHON", {}},
    {"PHOTO", {}},
    {"PLAC", "PLACE"},
    {"POST", {}},
    {"PROP", {}},
    {"PUBL", {}},
    {"QUAY", {}},
    {"REFN", {}},
    {"RELI", "RELIGION"},
    {"RETI", {}},
    {"RESI", "RESIDENCE"},
    {"RFN", {}},
    {"SCHEMA", {}},
    {"SEX", {}},
    {"SOUR", "SOURCE"},
    {"SSN", {}},
    {"STAE", {}},
    {"SUBM", {}},
    {"SUBN", {}},
    {"TEMP", {}},
    {"TEXT", {}},
    {"TIME", {}},
    {"TITL", "TITLE"},
    {"_TITRE", {}},
    {"TRLR", "TRAILER"},
    {"TYPE", {}},
    {"VERS", {}},
    {"WIFE", {}},
    {"WILL", {}},
    {"ORDN", {}},
    {"PROB", {}},
    {"NATI", {}},
}};

// Element i holds the value i, so a pointer into the array stands for a code and stays valid for
// the whole run.
constexpr std::array<TTagCode, Tag::Count> MakeCodes() {
    std::array<TTagCode, Tag::Count> codes{};
    for (int i = 0; i < Tag::Count; ++i)
        codes[i] = static_cast<TTagCode>(i);
    return codes;
}
// The trie stores pointers; these are what they point to.
constexpr std::array<TTagCode, Tag::Count> Codes = MakeCodes();

// One flag per code, true for those listed here; a new event tag must be added to this list as
// well as to the table.
constexpr std::array<bool, Tag::Count> MakeEventCodes() {
    std::array<bool, Tag::Count> events{};
    for (TTagCode c : {Tag::ADOP, Tag::ANUL, Tag::BAPM, Tag::BARM, Tag::BASM, Tag::BIRT, Tag::BLES, Tag::BURI,
                       Tag::CAST, Tag::CENS, Tag::CHR,  Tag::CHRA, Tag::CONF, Tag::CREM, Tag::DEAT, Tag::DIV,
                       Tag::DIVF, Tag::DSCR, Tag::EDUC, Tag::ENGA, Tag::EMIG, Tag::EVEN, Tag::FCOM, Tag::GRAD,
                       Tag::IDNO, Tag::IMMI, Tag::MARB, Tag::MARC, Tag::MARL, Tag::MARR, Tag::MARS, Tag::NATU,
                       Tag::NCHI, Tag::NMR,  Tag::OCCU, Tag::ORDI, Tag::PROP, Tag::RELI, Tag::RETI, Tag::RESI,
                       Tag::SSN,  Tag::TITL, Tag::WILL, Tag::ORDN, Tag::PROB, Tag::NATI})
        events[c] = true;
    return events;
}
constexpr std::array<bool, Tag::Count> EventTagCodes = MakeEventCodes();

// Tags of up to eight characters, nearly every line's, packed into one number
// and found in a flat table; the longer forms are looked up in the trie.
constexpr std::size_t MaxPackedLength = 8;

// Packed a byte at a time, so the byte order of the machine does not matter
// and the table can be built while compiling: the lookup of every line needs
// no guard of a first use.
constexpr std::uint64_t PackTag(std::string_view Tag) {
    // The first character lands in the lowest byte: "AGE" becomes 0x454741. A ninth character
    // would shift by 64 bits, which is undefined, so the length is checked before a tag gets here.
    std::uint64_t packed = 0;
    for (std::size_t i = 0; i < Tag.size(); ++i)
        packed |= std::uint64_t{static_cast<unsigned char>(Tag[i])} << (8 * i);
    return packed;
}

// A hash table with linear probing: a text sits in its home slot or in the next free one after it,
// wrapping at the end. Length 0 marks a free slot and ends a search, so the table must never fill
// up.
class TPackedTags {
public:
    constexpr void Add(std::string_view Tag, TTagCode Code) {
        for (std::size_t i = Home(PackTag(Tag));; i = (i + 1) % Slots.size()) {
            TSlot& slot = Slots[i];
            // The length is compared too because zero bytes at the end do not change the packed
            // number: "AGE" with and without one pack alike. A text added twice keeps the later
            // code.
            if (slot.Length == 0 || (slot.Length == Tag.size() && slot.Packed == PackTag(Tag))) {
                slot = {PackTag(Tag), static_cast<std::uint8_t>(Tag.size()), Code};
                return;
            }
        }
    }
    constexpr TTagCode Find(std::string_view Tag, std::uint64_t Packed) const {
        const std::uint64_t packed = Packed;
        for (std::size_t i = Home(packed);; i = (i + 1) % Slots.size()) {
            const TSlot& slot = Slots[i];
            if (slot.Length == 0)
                return Tag::Unknown;
            if (slot.Length == Tag.size() && slot.Packed == packed)
                return slot.Code;
        }
    }

private:
    struct TSlot {
        std::uint64_t Packed = 0;
        std::uint8_t Length = 0; // 0 for a free slot
        TTagCode Code = Tag::Unknown;
    };
    static constexpr std::size_t Home(std::uint64_t Packed) {
        // The top nine bits of the product, 0 to 511, so the 9 here and the 512 slots must change
        // together.
        return (Packed * 0x9E3779B97F4A7C15ull) >> (64 - 9);
    }
    std::array<TSlot, 512> Slots{}; // about a quarter full: short probe runs
};

// P need not be aligned, hence the copy; the swap on a big-endian machine gives the byte order
// PackTag uses.
std::uint32_t LoadLittleEndian32(const char* P) {
    std::uint32_t word;
    std::memcpy(&word, P, sizeof word);
    return std::endian::native == std::endian::little ? word : __builtin_bswap32(word);
}

// PackTag for a tag of one to eight bytes, at run time: from four bytes on,
// the first and the last four, which may overlap, in two loads.
std::uint64_t PackShortTag(std::string_view Tag) {
    const std::size_t size = Tag.size();
    if (size < 4)
        return PackTag(Tag);
    // "BIRTH" loads "BIRT" and "IRTH"; the second is shifted up one byte, so the shared "IRT"
    // falls on equal bits and the OR leaves it unchanged. Both values are 64 bits wide because at
    // size 8 the shift is 32.
    const std::uint64_t first = LoadLittleEndian32(Tag.data());
    const std::uint64_t last = LoadLittleEndian32(Tag.data() + size - 4);
    return first | last << (8 * (size - 4));
}

template <class F> constexpr void ForEachTagForm(F Add) {
    for (int code = 0; code < Tag::Count; ++code) {
        Add(TagEntries[code].Short, static_cast<TTagCode>(code));
        if (!TagEntries[code].Long.empty())
            Add(TagEntries[code].Long, static_cast<TTagCode>(code));
    }
}

constexpr TPackedTags MakeShortTags() {
    TPackedTags tags;
    ForEachTagForm([&](std::string_view Tag, TTagCode Code) {
        if (Tag.size() <= MaxPackedLength)
            tags.Add(Tag, Code);
    });
    return tags;
}
constexpr TPackedTags ShortTags = MakeShortTags();

const TStringHashTable<const TTagCode>& LongTags() {
    static const TStringHashTable<const TTagCode> tags = [] {
        TStringHashTable<const TTagCode> t;
        ForEachTagForm([&](std::string_view Tag, TTagCode Code) {
            if (Tag.size() > MaxPackedLength)
                t.Add(Tag, &Codes[Code]);
        });
        return t;
    }();
    return tags;
}

} // namespace

TTagCode TagCode(std::string_view Tag) {
    if (Tag.empty())
        return Tag::Unknown;
    if (Tag.size() <= MaxPackedLength)
        return ShortTags.Find(Tag, PackShortTag(Tag));
    const TTagCode* code = LongTags().Find(Tag);
    return code ? *code : TTagCode{Tag::Unknown};
}

// Code 0 gives the placeholder text of row 0, not an empty one; a code past the table gives the
// empty view.
std::string_view ShortTag(TTagCode Code) {
    return Code < Tag::Count ? TagEntries[Code].Short : std::string_view{};
}

bool IsEventTagCode(TTagCode Code) {
    return Code < Tag::Count && EventTagCodes[Code];
}

void GEDCOMioInitialization() {
    LongTags();
}
