/*
 * Supplies the chart window's texts as two constant arrays of ids and texts, joined in one group
 * that the built-in tables take in.
 */
#include "texts/BuiltinTexts.h"

// The chart window's button hints and the page setup dialog. The zoom hints
// (4120 to 4122) are shared with the multimedia editor.

namespace {

constexpr TTextEntry GermanEntries[] = {
    {3148, "min. Ränder"},
    {4140, "Ränder an/aus"},
    {4141, "Drucken"},
    {4142, "Seite einrichten"},
    {4143, "erste Seite"},
    {4144, "vorhergehende Seite"},
    {4145, "nächste Seite"},
    {4146, "letzte Seite"},
    {4147, "Seitennummer"},
    {4149, "Layout der Grafik"},
    {5190, "Seite einrichten"},
    {5191, "Drucker"},
    {5192, "Papiergröße"},
    {5193, "Ränder in mm"},
    {5194, "oben"},
    {5195, "links"},
    {5196, "rechts"},
    {5197, "unten"},
    {5198, "Druckbereich"},
};

// Holds the same ids as the German array, in the same order.
constexpr TTextEntry EnglishEntries[] = {
    {3148, "min. Margins"}, {4140, "Borders on/off"},  {4141, "Print"},      {4142, "Page Setup"},
    {4143, "First Page"},   {4144, "Previous Page"},   {4145, "Next Page"},  {4146, "Last Page"},
    {4147, "Page Number"},  {4149, "Chart Layout"},    {5190, "Page Setup"}, {5191, "Printer"},
    {5192, "Paper size"},   {5193, "Margins (in mm)"}, {5194, "top"},        {5195, "left"},
    {5196, "right"},        {5197, "bottom"},          {5198, "Print Area"},
};

} // namespace

// German comes first, as in the struct; swapped arrays would still compile. constinit makes the
// group ready before any static initialiser runs, and one of those may already look up a text.
constinit const TBuiltinTextGroup ChartWindowTexts = {GermanEntries, EnglishEntries};
