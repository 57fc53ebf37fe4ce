#pragma once

#include "texts/LanguageTexts.h"

#include <optional>
#include <span>
#include <string_view>

// The built-in texts of one part of the program in both languages, each part in
// a source file of its own (CoreTexts.cpp, ...). The two languages need not hold
// the same ids, but within one table no id may occur twice. A new group is
// declared here and listed in BuiltinTextGroups (BuiltinTexts.cpp).
struct TBuiltinTextGroup {
    std::span<const TTextEntry> German;
    std::span<const TTextEntry> English;
};

extern const TBuiltinTextGroup CoreTexts;
extern const TBuiltinTextGroup WindowTexts;
extern const TBuiltinTextGroup MainWindowTexts;
extern const TBuiltinTextGroup ProgressTexts;
extern const TBuiltinTextGroup ImportReportTexts;
extern const TBuiltinTextGroup PersonWindowTexts;
extern const TBuiltinTextGroup PersonDialogTexts;
extern const TBuiltinTextGroup SetupTexts;
extern const TBuiltinTextGroup DateEditorTexts;
extern const TBuiltinTextGroup MultimediaEditorTexts;
extern const TBuiltinTextGroup SubmitterTexts;
extern const TBuiltinTextGroup EventEditorTexts;
extern const TBuiltinTextGroup PlacesTexts;
extern const TBuiltinTextGroup ChartTexts;
extern const TBuiltinTextGroup ChartWindowTexts;
extern const TBuiltinTextGroup LayoutEditorTexts;
extern const TBuiltinTextGroup ListTexts;

// The stored text of Id in the built-in table of Lang, nullopt when it lacks it.
std::optional<std::string_view> FindBuiltinText(TLanguageId Lang, TTextId Id);
