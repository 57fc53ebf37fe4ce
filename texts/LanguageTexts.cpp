/*
 * Holds the shared language state and turns text ids into shown texts, from the language file or a
 * built-in table.
 */
#include "texts/LanguageTexts.h"

#include "texts/BuiltinTexts.h"
#include "texts/TextIndex.h"

TLanguageId CurrentLanguage = LanguageGerman;
// 0 matches no stamp of ApplyStartLanguage, which sets 1 to 3.
std::int32_t LanguageStamp = 0;
std::string LanguageFileName;
std::filesystem::path LanguageFolder;

std::string GetText(TTextId Id) {
    return CurrentLanguage == LanguageExternal ? GetExternalText(Id) : GetBuiltinText(CurrentLanguage, Id);
}

std::string GetBuiltinText(TLanguageId Lang, TTextId Id) {
    if (auto Stored = FindBuiltinText(Lang, Id))
        return ShownText(*Stored);
    return "<" + std::to_string(Id) + ">";
}

std::string GedFileFilter() {
    return GetText(8610) + "|*.ged|" + GetText(8600) + "|*.*";
}

std::string MediaFileFilter() {
    // The first pattern combines those of the three media entries after it, so a new type belongs
    // in both places.
    return GetText(8620) + "|*.bmp;*.jpg;*.jpeg;*.wav|" + GetText(8621) + "|*.bmp|" + GetText(8622) +
           "|*.jpeg;*.jpg|" + GetText(8623) + "|*.wav|" + GetText(8600) + "|*.*";
}

int HexDigitValue(char C) {
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return 0;
}
