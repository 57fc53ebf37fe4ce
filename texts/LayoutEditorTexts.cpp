#include "texts/BuiltinTexts.h"

// The layout editor keeps its fixed German captions in every language; only
// what it says beyond them follows the language: that layouts are not stored
// (10120) and the colour beside the font dialog (10121).

namespace {

constexpr TTextEntry GermanEntries[] = {
    {10120, "Layouts werden nicht gespeichert: das Layout gilt, bis das Programm beendet wird."},
    {10121, "Farbe:"},
};

constexpr TTextEntry EnglishEntries[] = {
    {10120, "Layouts are not stored: the layout lasts until the program ends."},
    {10121, "Colour:"},
};

} // namespace

constinit const TBuiltinTextGroup LayoutEditorTexts = {GermanEntries, EnglishEntries};
