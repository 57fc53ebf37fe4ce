/*
 * Joins the text groups of the program's parts into one table per language and finds texts in them
 * by id. Both public functions go through Table, whose first call builds both tables, whichever
 * language is asked for.
 */
#include "texts/BuiltinTexts.h"

#include "texts/TextIndex.h"

namespace {

// The tables are these groups one after the other.
const TBuiltinTextGroup* const BuiltinTextGroups[] = {
    &CoreTexts,         &WindowTexts,      &MainWindowTexts,   &ProgressTexts,   &ImportReportTexts,
    &PersonDialogTexts, &SetupTexts,       &PersonWindowTexts, &DateEditorTexts, &MultimediaEditorTexts,
    &SubmitterTexts,    &EventEditorTexts, &PlacesTexts,       &ChartTexts,      &ChartWindowTexts,
    &LayoutEditorTexts, &ListTexts};

struct TBuiltinTable {
    std::vector<TTextEntry> Entries;
    TTextIndex Index;
};

TBuiltinTable MakeTable(TLanguageId Lang) {
    TBuiltinTable Table;
    for (const TBuiltinTextGroup* Group : BuiltinTextGroups) {
        // Every language other than German gets the English texts, here as in Table.
        auto Entries = Lang == LanguageGerman ? Group->German : Group->English;
        Table.Entries.insert(Table.Entries.end(), Entries.begin(), Entries.end());
    }
    // The index is made from the entries, so this has to wait until the last group is in.
    Table.Index = TTextIndex(Table.Entries);
    return Table;
}

// Built on first use, so that a lookup from any static initialiser finds them.
const TBuiltinTable& Table(TLanguageId Lang) {
    static const TBuiltinTable German = MakeTable(LanguageGerman);
    static const TBuiltinTable English = MakeTable(LanguageEnglish);
    return Lang == LanguageGerman ? German : English;
}

} // namespace

const std::vector<TTextEntry>& BuiltinTexts(TLanguageId Lang) {
    return Table(Lang).Entries;
}

std::optional<std::string_view> FindBuiltinText(TLanguageId Lang, TTextId Id) {
    return Table(Lang).Index.Find(Id);
}
