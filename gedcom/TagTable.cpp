#include "gedcom/TagTable.h"

#include <array>

#include "model/StringHashTable.h"

namespace {

struct TTagEntry {
    std::string_view Short;
    std::string_view Long; // empty when the tag has no long form
};

constexpr std::array<TTagEntry, Tag::Count> TagEntries = {{
    {"never-hit-this-code", {}}, {"ABBR", {}}, {"ADDR", {}}, {"ADR1", {}}, {"ADR2", {}}, {"ADOP", "ADOPTION"},
    {"AGE", {}}, {"AGNC", {}}, {"ANCE", {}}, {"ANUL", {}}, {"AUDIO", {}}, {"AUTH", {}}, {"BAPM", "BAPTISM"},
    {"BARM", {}}, {"BASM", {}}, {"BATM", {}}, {"BIRT", "BIRTH"}, {"BLES", {}}, {"BURI", "BURIAL"}, {"CAST", {}},
    {"CAUS", {}}, {"CENS", {}}, {"CHAN", {}}, {"CHAR", "CHARACTER"}, {"CHIL", "CHILD"}, {"CHR", "CHRISTENING"},
    {"CHRA", {}}, {"CITY", {}}, {"COMM", {}}, {"CONC", "CONCATENATION"}, {"CONF", "CONFIRMATION"},
    {"CONT", "CONTINUATION"}, {"COPR", {}}, {"CORP", {}}, {"_CREAT", {}}, {"CREM", {}}, {"CTRY", {}}, {"DATE", {}},
    {"DEAT", "DEATH"}, {"DEST", "DESTINATION"}, {"DIV", "DIVORCE"}, {"DIVF", {}}, {"DOC", {}}, {"DSCR", {}},
    {"EDUC", "EDUCATION"}, {"ENGA", "ENGAGEMENT"}, {"EMIG", {}}, {"EVEN", {}}, {"FAMC", "FAMILY_CHILD"},
    {"FAMS", "FAMILY_SPOUSE"}, {"FAM", "FAMILY"}, {"FCOM", "FIRST_COMMUNION"}, {"FILE", {}}, {"FORM", {}},
    {"_FREL", {}}, {"GEDC", {}}, {"GRAD", {}}, {"HEAD", "HEADER"}, {"HUSB", "HUSBAND"}, {"IDNO", {}},
    {"INDI", "INDIVIDUAL"}, {"IMMI", {}}, {"LABL", {}}, {"LANG", "LANGUAGE"}, {"MARB", {}}, {"MARC", {}},
    {"MARL", {}}, {"MARR", "MARRIAGE"}, {"MARS", {}}, {"_MODIF", {}}, {"_MREL", {}}, {"_MSTAT", {}}, {"NAME", {}},
    {"NATU", {}}, {"NCHI", {}}, {"NMR", {}}, {"NOTE", {}}, {"OBJE", {}}, {"OCCU", "OCCUPATION"}, {"ORDI", {}},
    {"PAGE", {}}, {"PEDI", {}}, {"PHON", {}}, {"PHOTO", {}}, {"PLAC", "PLACE"}, {"POST", {}}, {"PROP", {}},
    {"PUBL", {}}, {"QUAY", {}}, {"REFN", {}}, {"RELI", "RELIGION"}, {"RETI", {}}, {"RESI", "RESIDENCE"},
    {"RFN", {}}, {"SCHEMA", {}}, {"SEX", {}}, {"SOUR", "SOURCE"}, {"SSN", {}}, {"STAE", {}}, {"SUBM", {}},
    {"SUBN", {}}, {"TEMP", {}}, {"TEXT", {}}, {"TIME", {}}, {"TITL", "TITLE"}, {"_TITRE", {}},
    {"TRLR", "TRAILER"}, {"TYPE", {}}, {"VERS", {}}, {"WIFE", {}}, {"WILL", {}}, {"ORDN", {}}, {"PROB", {}},
    {"NATI", {}},
}};

constexpr std::array<TTagCode, Tag::Count> MakeCodes() {
    std::array<TTagCode, Tag::Count> codes{};
    for (int i = 0; i < Tag::Count; ++i)
        codes[i] = static_cast<TTagCode>(i);
    return codes;
}
// The trie stores pointers; these are what they point to.
constexpr std::array<TTagCode, Tag::Count> Codes = MakeCodes();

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

// The trie tries the siblings of a node in the order they were added, so the
// tags of nearly every line go in first; the full table follows.
constexpr TTagCode FrequentTags[] = {Tag::DATE, Tag::PLAC, Tag::NAME, Tag::SEX,  Tag::BIRT, Tag::DEAT,
                                     Tag::FAMS, Tag::FAMC, Tag::CHIL, Tag::HUSB, Tag::WIFE, Tag::INDI,
                                     Tag::FAM,  Tag::MARR, Tag::NOTE, Tag::CONT, Tag::CONC, Tag::SOUR};

const TStringHashTable<const TTagCode>& TagTable() {
    static const TStringHashTable<const TTagCode> table = [] {
        TStringHashTable<const TTagCode> t;
        for (TTagCode code : FrequentTags)
            t.Add(TagEntries[code].Short, &Codes[code]);
        for (int code = 0; code < Tag::Count; ++code) {
            t.Add(TagEntries[code].Short, &Codes[code]);
            if (!TagEntries[code].Long.empty())
                t.Add(TagEntries[code].Long, &Codes[code]);
        }
        return t;
    }();
    return table;
}

} // namespace

TTagCode TagCode(std::string_view Tag) {
    const TTagCode* code = TagTable().Find(Tag);
    return code ? *code : TTagCode{Tag::Unknown};
}

std::string_view ShortTag(TTagCode Code) { return Code < Tag::Count ? TagEntries[Code].Short : std::string_view{}; }

bool IsEventTagCode(TTagCode Code) { return Code < Tag::Count && EventTagCodes[Code]; }

void GEDCOMioInitialization() { TagTable(); }
