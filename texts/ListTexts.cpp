/*
 * Supplies the list notes in German and English as one group for the lookup by language and id.
 */
#include "texts/BuiltinTexts.h"

// The paged lists: what an ancestor table's build leaves out (11090 to 11092).

namespace {

// The limits are written with German separators here, 100.000 against 100,000 in the English
// table.
constexpr TTextEntry GermanEntries[] = {
    {11090,
     "In den Familiendaten ist eine Person ihr eigener Vorfahr; ihre Vorfahren werden auf dieser Linie "
     "nicht noch einmal aufgeführt."},
    {11091, "Die Ahnentafel zeigt höchstens 100 Generationen; frühere sind weggelassen."},
    {11092, "Die Ahnentafel wurde bei 100.000 Einträgen abgebrochen; weitere Vorfahren fehlen."},
};

// Both tables hold the same three ids; a changed limit concerns both.
constexpr TTextEntry EnglishEntries[] = {
    {11090,
     "A person is his own ancestor in the family data; his ancestors are not listed again on that line."},
    {11091, "The ancestor table shows at most 100 generations; earlier ones are left out."},
    {11092, "The ancestor table was stopped at 100,000 entries; further ancestors are missing."},
};

} // namespace

constinit const TBuiltinTextGroup ListTexts = {GermanEntries, EnglishEntries};
