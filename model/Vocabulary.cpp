/*
 * Maps event kinds to their GEDCOM tags and picks out those with a cause.
 */
#include "model/Vocabulary.h"

// Indexed by kind, so the order must match the EventKind constants: 4 is BIRT, 44 is MARR.
const std::array<const char*, EventKindCount> EventTags = {
    "----", "EVEN", "CENS", "ADOP", "BIRT", "BLES", "BURI", "BAPM", "BARM", "BASM", "CHR",  "CHRA",
    "CONF", "CREM", "DEAT", "EMIG", "FCOM", "GRAD", "IMMI", "NATU", "ORDN", "PROB", "RETI", "WILL",
    "CAST", "DSCR", "EDUC", "IDNO", "NATI", "NCHI", "NMR",  "OCCU", "PROP", "RELI", "RESI", "SSN",
    "TITL", "ANUL", "DIV",  "DIVF", "ENGA", "MARB", "MARC", "MARL", "MARR", "MARS"};

bool IsCauseEventKind(TEventKind Kind) {
    return Kind == EventKind::Death || Kind == EventKind::Retirement || Kind == EventKind::Annulment;
}
