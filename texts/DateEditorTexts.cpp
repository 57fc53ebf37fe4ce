#include "texts/BuiltinTexts.h"

// The date editor: the labels of its calendar pages. Its caption, its buttons
// and the Hebrew month names read the same in every language; the date kinds
// use the date words.

namespace {

constexpr TTextEntry GermanEntries[] = {
    {5920, "Jahr"},
    {5921, "Monat"},
    {5922, "Tag"},
    {5930, "Gregorianisch"},
    {5931, "Dieser Kalender ist gültig seit 15.10.1582. In einigen Ländern jedoch erst seit 1923."},
    {5932, "Julianisch"},
    {5933, "Dieser Kalender war gültig bis 1582. In einigen Ländern bis 1923."},
    {5934, "Hebräisch"},
};

constexpr TTextEntry EnglishEntries[] = {
    {5920, "Year"}, {5921, "Month"},  {5922, "Day"}, {5930, "Gregorian"},
    {5931, "-"},    {5932, "Julian"}, {5933, "-"},   {5934, "Hebrew"},
};

} // namespace

constinit const TBuiltinTextGroup DateEditorTexts = {GermanEntries, EnglishEntries};
