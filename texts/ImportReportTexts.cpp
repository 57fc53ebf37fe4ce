#include "texts/BuiltinTexts.h"

// The import report window.

namespace {

constexpr TTextEntry GermanEntries[] = {
    {3002, "&Schließen"},   // CloseButton
    {5181, "Fehlerreport"}, // caption
    {5182, "Quellsystem"},  // title of the source system
};

constexpr TTextEntry EnglishEntries[] = {
    {3002, "C&lose"},
    {5181, "Error Report"},
    {5182, "Source System"},
};

} // namespace

constinit const TBuiltinTextGroup ImportReportTexts = {GermanEntries, EnglishEntries};
