#include "texts/BuiltinTexts.h"

// The multimedia editor: its title label and the hints of its glyph buttons.
// The chart window's zoom buttons share the three zoom hints. "Loading...",
// "File not found:" and "Error" read the same in every language; the title
// field's hint (7310) has no text.

namespace {

constexpr TTextEntry GermanEntries[] = {
    {4120, "Ansicht vergrößern"},
    {4121, "Ansicht verkleinern"},
    {4122, "Ansicht auf Fenstergröße bringen"},
    {4130, "Abspielen"},
    {4131, "Pause"},
    {4132, "Stopp"},
    {5310, "Titel"},
    {11160, "Der Ton %1 kann nicht abgespielt werden:"},
};

constexpr TTextEntry EnglishEntries[] = {
    {4120, "Zoom In"}, {4121, "Zoom Out"}, {4122, "Zoom Fit"}, {4130, "Play"},
    {4131, "Pause"},   {4132, "Stop"},     {5310, "Title"},    {11160, "The sound %1 cannot be played:"},
};

} // namespace

constinit const TBuiltinTextGroup MultimediaEditorTexts = {GermanEntries, EnglishEntries};
