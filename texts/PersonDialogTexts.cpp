#include "texts/BuiltinTexts.h"

// The person dialog (choose or create a person); its name labels and the
// Cancel button share their texts with other windows.

namespace {

constexpr TTextEntry GermanEntries[] = {
    {3001, "Abbruch"}, // the Cancel button of every dialog
    {3010, "Anlegen"},     {3011, "Auswählen"},        {3012, "Suchen"},
    {5011, "Nachname"},    {5012, "Vorname(n)"},       {5800, "Personenstamm"},
    {5810, "Neue Person"}, {5820, "Person auswählen"}, {5821, "Personen"},
};

constexpr TTextEntry EnglishEntries[] = {
    {3001, "&Cancel"}, // the Cancel button of every dialog
    {3010, "Create"},     {3011, "Select"},        {3012, "Search"},
    {5011, "Last Name:"}, {5012, "First Name(s)"}, {5800, "Persons"},
    {5810, "New Person"}, {5820, "Select Person"}, {5821, "Persons"},
};

} // namespace

constinit const TBuiltinTextGroup PersonDialogTexts = {GermanEntries, EnglishEntries};
