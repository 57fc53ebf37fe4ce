#include <algorithm>

#include "gedcom/RecordReaders.h"
#include "gedcom/TextTrim.h"
#include "model/FamTree.h"

namespace {

bool IsBlankLine(const std::string& S) { return std::all_of(S.begin(), S.end(), IsBlankOrControl); }

// Leading and trailing lines without text go; the lines between stay.
void TrimBlankLines(TStringList& Text) {
    auto last = std::find_if_not(Text.rbegin(), Text.rend(), IsBlankLine).base();
    Text.erase(last, Text.end());
    Text.erase(Text.begin(), std::find_if_not(Text.begin(), Text.end(), IsBlankLine));
}

} // namespace

std::string ReadNote(TGedcomLoad& Load) {
    TGedcomLineReader& file = Load.File;
    const TGedcomLine first = ReadFirstLine(file);
    std::string id;
    TStringList text;
    bool pointer = false;
    if (first.Level == 0 && (first.Code == Tag::NOTE || first.Code == Tag::COMM)) {
        id = TrimBlanks(first.Value);
        text.emplace_back(first.Text); // a note record may begin its text on its first line
    } else if (TrimBlanksAndControls(first.Value).starts_with('@')) {
        id = TrimBlanksAndControls(first.Value);
        pointer = true;
    } else {
        id = "INLINENOTE" + std::to_string(Load.InlineNoteCounter++);
        if (!first.Value.empty())
            text.emplace_back(first.Value);
    }

    TGedcomLine line;
    while (ReadLineBelow(file, first.Level, line)) {
        if (line.Code == Tag::CONC && !pointer) {
            if (text.empty())
                text.emplace_back(line.Value);
            else
                text.back().append(line.Value);
        } else if (line.Code == Tag::CONT && !pointer) {
            text.emplace_back(line.Value);
        } else {
            Load.Report(Severity::Warning, "NOTE-Tag unknown:", line.Tag, line.Value);
            file.SkipGedcomBlock();
        }
    }
    if (pointer)
        return id;

    TrimBlankLines(text);
    if (text.empty())
        return "###REMOVED###"; // names no note, so the owner's link is dropped at resolution
    // Made only now that it has text: a note without text would have to leave
    // the tree's list again, which costs a search through all notes.
    auto* note = new TNote(id); // owned by the tree
    note->Text = std::move(text);
    return id;
}
