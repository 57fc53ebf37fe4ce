#include "texts/BuiltinTexts.h"

// The progress window: its caption and the label above the bar.

namespace {

constexpr TTextEntry GermanEntries[] = {
    {5880, "Fortschritt"},
};

constexpr TTextEntry EnglishEntries[] = {
    {5880, "Progress"},
};

} // namespace

constinit const TBuiltinTextGroup ProgressTexts = {GermanEntries, EnglishEntries};
