/*
 * Reads one submitter record of a GEDCOM file into a new TSubmitter and keeps the file's own lines
 * beside it. ReadSubmitter takes the lines below the record's first line one by one, and each
 * branch reads its line's block to the end before the next line is asked for. The lines of the
 * name and of the contact data are gathered in TValueLines and kept after the loop, when the
 * values that their fingerprints are made of are complete.
 */
#include <algorithm>
#include <array>

#include "gedcom/RecordReaders.h"
#include "model/FamTree.h"
#include "model/KeptValues.h"

namespace {

bool IsAddressPart(std::string_view Tag) {
    static constexpr std::array<std::string_view, 7> parts = {"CONT", "ADR1", "ADR2", "CITY",
                                                              "STAE", "POST", "CTRY"};
    return std::find(parts.begin(), parts.end(), Tag) != parts.end();
}

void ReportUnknown(TGedcomLoad& Load, std::string_view Path, std::string_view Value) {
    Load.Report(Severity::Warning, "unbekannter Eintrag im Verfasser (SUBM): ", Path, Value);
}

// The lines below "ADDR": its further lines and a phone. What else stands
// there stays in the address's lines.
void ReadAddress(TGedcomLoad& Load, TSubmitter& Submitter, std::int32_t AddressLevel) {
    TGedcomLine line;
    while (ReadLineBelow(Load.File, AddressLevel, line)) {
        const bool part = IsAddressPart(line.Tag);
        if (part || line.Tag == "PHON") {
            (part ? Submitter.Address : Submitter.Phone).emplace_back(line.Value);
            Load.File.FinishReadBlock();
        } else {
            // The prefix tells where the line stood: an unknown "XYZ" below an address is reported
            // as "ADDR.XYZ", one directly below the record as "XYZ".
            ReportUnknown(Load, "ADDR." + std::string(line.Tag), line.Value);
            Load.File.SkipGedcomBlock();
        }
    }
}

} // namespace

void ReadSubmitter(TGedcomLoad& Load) {
    TGedcomLineReader& file = Load.File;
    const TGedcomLine first = ReadFirstLine(file);
    auto* submitter = FamTree->New<TSubmitter>(std::string(first.Value)); // owned by the tree
    TChangeDate change;
    TValueLines name, contact;
    TGedcomLine line;
    while (ReadLineBelow(file, first.Level, line)) {
        // Taken before a branch reads on, because BlockOf needs the start of this line once the
        // reader stands at the end of its block.
        const TBlockRange head = file.LineRange();
        if (line.Code == Tag::COMM) {
            // The notes linked so far go along so that a repeated link to one record gets its own
            // number. A note without text gives nothing and is not linked.
            if (std::optional<std::string> id =
                    ReadNote(Load, submitter, {submitter->IDNotes.begin(), submitter->IDNotes.end()}))
                submitter->IDNotes.push_back(std::move(*id));
            continue;
        }
        const std::string_view tag = line.Tag;
        if (tag == "NAME") {
            submitter->Name = line.Value;
            // A second NAME replaces the first in the model, but both lines are gathered; Count is
            // then 2, so KeepIn keeps them.
            name.Add(file.FinishReadBlock(), line.Value);
        } else if (tag == "ADDR") {
            submitter->Address.emplace_back(line.Value);
            ReadAddress(Load, *submitter, line.Level);
            // ReadAddress has read past the address by now, so the block runs from head to the
            // last line it read, phones and unknown tags included.
            contact.Add(Load.BlockOf(head), {});
        } else if (tag == "PHON") {
            submitter->Phone.emplace_back(line.Value);
            contact.Add(file.FinishReadBlock(), line.Value);
        } else if (tag == "CHAN") {
            change = ReadChange(Load);
            Load.Keep(*submitter, TKeptPlace::Record, Load.BlockOf(head));
        } else {
            // "LANG" and "FAX" are not read either, but they are no fault.
            if (tag != "LANG" && tag != "FAX")
                ReportUnknown(Load, tag, line.Value);
            Load.Keep(*submitter, TKeptPlace::Record, file.SkipGedcomBlock());
        }
    }
    ApplyChange(Load, submitter->Modification, change);
    // A single NAME line with nothing below it and no continuation is not kept, as the writer
    // makes it again from the model.
    name.KeepIn(
        Load, *submitter, TKeptPlace::SubmitterName, [] { return true; },
        [&] { return ValueFingerprint(*submitter, TKeptPlace::SubmitterName); });
    // An address takes many forms: it is kept as the file wrote it.
    contact.KeepIn(Load, *submitter, TKeptPlace::SubmitterContact, NeverAsRead,
                   [&] { return ValueFingerprint(*submitter, TKeptPlace::SubmitterContact); });
}
