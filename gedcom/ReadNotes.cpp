#include <algorithm>

#include "gedcom/RecordReaders.h"
#include "gedcom/TextTrim.h"
#include "model/FamTree.h"

namespace {

bool IsBlankLine(const std::string& S) {
    return std::all_of(S.begin(), S.end(), IsBlankOrControl);
}

// Leading and trailing lines without text go; the lines between stay.
void TrimBlankLines(TStringList& Text) {
    auto last = std::find_if_not(Text.rbegin(), Text.rend(), IsBlankLine).base();
    Text.erase(last, Text.end());
    Text.erase(Text.begin(), std::find_if_not(Text.begin(), Text.end(), IsBlankLine));
}

} // namespace

std::optional<std::string> ReadNote(TGedcomLoad& Load, TRecord* Owner, std::span<const std::string> Earlier) {
    TGedcomLineReader& file = Load.File;
    const TGedcomLine first = ReadFirstLine(file);
    const TBlockRange head = file.LineRange();
    std::string id;
    TStringList text;
    bool pointer = false;
    const bool record = first.Level == 0 && (first.Code == Tag::NOTE || first.Code == Tag::COMM);
    if (record) {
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

    // The lines that are no text: below a pointer they stay with its owner,
    // who keeps the whole block, below a note with the note, once it is made.
    TKeptLines kept;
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
            const TBlockRange block = file.SkipGedcomBlock();
            if (!pointer)
                Load.Keep(kept, TKeptPlace::Record, block);
        }
    }
    if (pointer) {
        if (const TBlockRange block = Load.BlockOf(head); Owner && block.HasSubLines())
            Load.Keep(*Owner, TKeptPlace::NoteLink, block, LinkKeyAfter(Earlier, id), true);
        return id;
    }

    TrimBlankLines(text);
    if (text.empty()) {
        // A note without text names nothing: the owner links none, and the
        // lines stay where they stood.
        if (Owner)
            Load.Keep(*Owner, TKeptPlace::Record, Load.BlockOf(head));
        else if (record)
            Load.Keep(FamTree->Kept.Records, TKeptPlace::Record, Load.BlockOf(head), id);
        return std::nullopt;
    }
    // Made only now that it has text: a note without text would have to leave
    // the tree's list again, which costs a search through all notes.
    auto* note = FamTree->New<TNote>(id); // owned by the tree
    note->Text = std::move(text);
    if (!kept.Empty())
        note->Kept = std::make_unique<TKeptLines>(std::move(kept));
    return id;
}
