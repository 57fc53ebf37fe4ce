#include "texts/BuiltinTexts.h"

// Texts of windows that have no text file of their own yet; each moves to its
// window's file when that window comes.

namespace {

constexpr TTextEntry GermanEntries[] = {
    {4000, "-"},     // hint of button 3000
    {5410, "Datum"}, // the event editor's date label
};

constexpr TTextEntry EnglishEntries[] = {
    {4000, "-"}, // hint of button 3000
    {7011, "Last Name (at Birth)"},
};

} // namespace

constinit const TBuiltinTextGroup WindowTexts = {GermanEntries, EnglishEntries};
