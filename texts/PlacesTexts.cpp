/*
 * Supplies the window's three texts in German and English as one group; both tables hold the same
 * ids.
 */
#include "texts/BuiltinTexts.h"

// The places window.

namespace {

constexpr TTextEntry GermanEntries[] = {
    {4200, "Person anzeigen"},
    {5100, "Orte"},
    {5900, "zugeordnete Personen"},
};

constexpr TTextEntry EnglishEntries[] = {
    {4200, "go to person"},
    {5100, "Locations"},
    {5900, "Associated Individuals"},
};

} // namespace

constinit const TBuiltinTextGroup PlacesTexts = {GermanEntries, EnglishEntries};
