/*
 * Pairs a German and an English table into one group, which the header declares for the lookup by
 * language and id.
 */
#include "texts/BuiltinTexts.h"

// The charts: what a build leaves out (10090, 10091), what is wrong with a
// frame or background picture (10093 to 10095), and the page setup's notes (10096, 10097).

namespace {

// This group has no text for 10092. Adjacent literals form one string, so the blank ending the
// first half of 10090 keeps the words apart.
constexpr TTextEntry GermanEntries[] = {
    {10090, "Das Diagramm zeigt höchstens 100 Generationen vor und nach der Ausgangsperson; "
            "weiter entfernte sind weggelassen."},
    {10091, "Das Diagramm wurde bei 50.000 Personenrahmen abgebrochen; weitere Personen fehlen."},
    {10093, "Die Datei ist keine Metadatei (EMF, WMF mit Kopf oder SVG)."},
    {10094, "Die Metadatei ist beschädigt und kann nicht gezeichnet werden."},
    {10095, "Die Datei kann nicht gelesen werden:"},
    {10096,
     "Es ist kein Drucker eingerichtet: Diagramme werden für A4 eingeteilt und in eine PDF-Datei gedruckt."},
    {10097, "Die Ränder lassen weniger als 10 mm zum Drucken."},
};

// Limits such as 100 generations, 50,000 boxes and 10 mm are plain text, so a changed limit must
// be rewritten in both tables.
constexpr TTextEntry EnglishEntries[] = {
    {10090, "The chart shows at most 100 generations before and after the start person; "
            "more distant ones are left out."},
    {10091, "The chart was stopped at 50,000 boxes; further persons are missing."},
    {10093, "The file is no metafile (EMF, placeable WMF or SVG)."},
    {10094, "The metafile is damaged and cannot be drawn."},
    {10095, "The file cannot be read:"},
    {10096, "No printer is installed: charts are laid out for A4 paper and printed to a PDF file."},
    {10097, "The margins leave less than 10 mm to print."},
};

} // namespace

// German must stay first: both members have the same type, so swapped tables would compile and
// show the wrong language.
constinit const TBuiltinTextGroup ChartTexts = {GermanEntries, EnglishEntries};
