#pragma once

#include <cstdint>
#include <string_view>

// The program's vocabulary of GEDCOM tags: each tag text, in its short and
// (for 31 tags) long form, has a code; 0 stands for a tag it does not know.
using TTagCode = std::uint8_t;

namespace Tag {
// Codes 0 to 110 in the table's order; the program's own tags, which begin
// with an underscore in files, carry a leading u here ("_CREAT" is uCREAT).
enum : TTagCode {
    Unknown,
    ABBR,
    ADDR,
    ADR1,
    ADR2,
    ADOP,
    AGE,
    AGNC,
    ANCE,
    ANUL,
    AUDIO,
    AUTH,
    BAPM,
    BARM,
    BASM,
    BATM,
    BIRT,
    BLES,
    BURI,
    CAST,
    CAUS,
    CENS,
    CHAN,
    CHAR,
    CHIL,
    CHR,
    CHRA,
    CITY,
    COMM,
    CONC,
    CONF,
    CONT,
    COPR,
    CORP,
    uCREAT,
    CREM,
    CTRY,
    DATE,
    DEAT,
    DEST,
    DIV,
    DIVF,
    DOC,
    DSCR,
    EDUC,
    ENGA,
    EMIG,
    EVEN,
    FAMC,
    FAMS,
    FAM,
    FCOM,
    FILE,
    FORM,
    uFREL,
    GEDC,
    GRAD,
    HEAD,
    HUSB,
    IDNO,
    INDI,
    IMMI,
    LABL,
    LANG,
    MARB,
    MARC,
    MARL,
    MARR,
    MARS,
    uMODIF,
    uMREL,
    uMSTAT,
    NAME,
    NATU,
    NCHI,
    NMR,
    NOTE,
    OBJE,
    OCCU,
    ORDI,
    PAGE,
    PEDI,
    PHON,
    PHOTO,
    PLAC,
    POST,
    PROP,
    PUBL,
    QUAY,
    REFN,
    RELI,
    RETI,
    RESI,
    RFN,
    SCHEMA,
    SEX,
    SOUR,
    SSN,
    STAE,
    SUBM,
    SUBN,
    TEMP,
    TEXT,
    TIME,
    TITL,
    uTITRE,
    TRLR,
    TYPE,
    VERS,
    WIFE,
    WILL,
    // The event tags the writer writes for ordination, probate and
    // nationality; they are read back as events like the others.
    ORDN,
    PROB,
    NATI,
    Count
};
} // namespace Tag

// The code of exactly this tag text (case matters); 0 for any other text.
TTagCode TagCode(std::string_view Tag);
// The short form of the tag with this code ("BIRT" for the code of "BIRTH").
std::string_view ShortTag(TTagCode Code);
// Whether the tag is one of an event or attribute block.
bool IsEventTagCode(TTagCode Code);

// Builds the tag table; the program start calls it once. The table is also
// built on first use, so calling it is optional.
void GEDCOMioInitialization();
