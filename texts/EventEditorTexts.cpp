#include "texts/BuiltinTexts.h"

// The event editor. Its date label's German text lives with the window texts.
// 8530 is the hint of a date field whose text reads as no date, there and in
// the person window.

namespace {

constexpr TTextEntry GermanEntries[] = {
    {4150, "Datumseditor"},
    {5101, "Ort"},
    {5401, "Ereignis"},
    {5420, "zuständiges Amt"},
    {5430, "Ursache"},
    {5440, "Alter"},
    {5441, "genau"},
    {5442, "älter als"},
    {5443, "jünger als"},
    {5444, "J."},
    {5445, "M."},
    {5446, "T."},
    {8530, "„%1“ ist kein Datum."},
};

constexpr TTextEntry EnglishEntries[] = {
    {4150, "Date Editor"}, {5101, "Location"},
    {5401, "Event"},       {5410, "Date"},
    {5420, "Agency"},      {5430, "Cause"},
    {5440, "Age"},         {5441, "exactly"},
    {5442, "older than"},  {5443, "younger than"},
    {5444, "y"},           {5445, "m"},
    {5446, "d"},           {8530, "\"%1\" is not a date."},
};

} // namespace

constinit const TBuiltinTextGroup EventEditorTexts = {GermanEntries, EnglishEntries};
