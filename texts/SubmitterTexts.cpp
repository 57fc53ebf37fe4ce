#include "texts/BuiltinTexts.h"

// The submitter dialog; its OK button is the OK of every dialog.

namespace {

constexpr TTextEntry GermanEntries[] = {
    {5850, "Verfasser"},
    {5851, "Name"},
    {5852, "Adresse"},
    {5853, "Telefon"},
};

constexpr TTextEntry EnglishEntries[] = {
    {5850, "Submitter"},
    {5851, "Name"},
    {5852, "Address"},
    {5853, "Phone"},
};

} // namespace

constinit const TBuiltinTextGroup SubmitterTexts = {GermanEntries, EnglishEntries};
