#include "gedcom/GedcomReader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "gedcom/DuplicateIds.h"
#include "gedcom/KeptLinks.h"
#include "gedcom/LevelStack.h"
#include "gedcom/RecordReaders.h"
#include "gedcom/TextEncoding.h"
#include "gedcom/Utf8.h"
#include "model/FamTree.h"

namespace {

// The whole file, read at once; nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& FileName) {
    std::error_code error;
    if (std::filesystem::is_directory(FileName, error))
        return std::nullopt;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(FileName.c_str(), "rb"), &std::fclose);
    if (!f)
        return std::nullopt;
    // Straight into the string, at the size the file has; a file that grows
    // meanwhile is read on in blocks.
    std::string bytes;
    auto size = std::filesystem::file_size(FileName, error);
    if (!error) {
        bytes.resize(static_cast<std::size_t>(size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f.get()));
    }
    char block[65536];
    while (std::size_t n = std::fread(block, 1, sizeof block, f.get()))
        bytes.append(block, n);
    if (std::ferror(f.get()))
        return std::nullopt;
    return bytes;
}

void StartLoad() {
    ImportReport.Clear();
    if (ProgressSink) {
        ProgressSink->Position(0);
        ProgressSink->Show();
    }
    SetFamTree(std::make_unique<TFamTree>());
}

void SetProgress(int Percent) {
    if (ProgressSink)
        ProgressSink->Position(Percent);
}

// Whether a level-0 line is a GEDCOM record, one this reader knows or any
// other with an identifier ('0 @R1@ REPO').
bool IsRecordLine(const TGedcomLine& Line) {
    switch (Line.Code) {
    case Tag::HEAD:
    case Tag::SUBM:
    case Tag::INDI:
    case Tag::FAM:
    case Tag::NOTE:
    case Tag::OBJE:
    case Tag::SOUR:
    case Tag::SUBN:
    case Tag::TRLR:
        return true;
    default:
        return Line.Value.starts_with('@') && !Line.Tag.empty();
    }
}

// A file cut short (a download or copy that stopped) loads without its last
// records; its next save would write a whole file, and the loss would show
// nowhere. The report says so.
void ReportAnEarlyEnd(TGedcomLoad& Load, std::string_view Text) {
    Load.Report(Severity::Error, "the file ends without its last line \"0 TRLR\": it may be cut short", {},
                {});
    const std::size_t LastLineEnd = Text.find_last_of("\r\n");
    const std::string_view Last = Text.substr(LastLineEnd == std::string_view::npos ? 0 : LastLineEnd + 1);
    if (!Last.empty())
        Load.Report(Severity::Error, "its last line has no line end:", {}, Last);
}

// Lines after the end record are not read, but not without a word.
void ReportLinesAfterTheEnd(TGedcomLoad& Load, std::string_view Rest) {
    std::int64_t lines = 0, records = 0;
    while (!Rest.empty()) {
        const std::size_t End = Rest.find_first_of("\r\n");
        std::string_view Line = Rest.substr(0, End);
        Rest = End == std::string_view::npos ? std::string_view() : Rest.substr(End + 1);
        while (!Line.empty() && (Line.front() == ' ' || Line.front() == '\t'))
            Line.remove_prefix(1);
        if (Line.empty())
            continue;
        ++lines;
        records += Line.size() > 1 && Line[0] == '0' && Line[1] == ' ';
    }
    if (lines > 0)
        Load.Report(records > 0 ? Severity::Error : Severity::Warning,
                    "lines after the file's last line \"0 TRLR\" were not read:", {},
                    std::to_string(lines) + (lines == 1 ? " line, " : " lines, ") + std::to_string(records) +
                        (records == 1 ? " of them a record" : " of them records"));
}

// Reads every record; whether there was any.
bool ReadRecords(TGedcomLoad& Load, std::string_view Text) {
    TGedcomLineReader& file = Load.File;
    TLevelStack paths;
    bool trailer = false;
    bool anyRecord = false;
    while (!file.AtEnd() && !trailer) {
        TGedcomLine line = file.ReadGedcomLine();
        paths.Enter(line);
        if (line.Level != 0) {
            Load.Report(Severity::Error, "indentation Fault", paths.Path(0), line.Value);
            continue;
        }
        anyRecord = anyRecord || IsRecordLine(line);
        switch (line.Code) {
        case Tag::HEAD:
            ReadHeader(Load);
            break;
        case Tag::SUBM:
            ReadSubmitter(Load);
            break;
        case Tag::INDI:
            ReadIndividual(Load);
            break;
        case Tag::FAM:
            ReadFamily(Load);
            break;
        case Tag::NOTE:
            ReadNote(Load, nullptr);
            break;
        case Tag::OBJE:
            ReadMultimedia(Load, nullptr);
            break;
        case Tag::TRLR:
            file.SkipGedcomBlock();
            trailer = true;
            break;
        default: {
            // Sources, submissions and records of kinds the program does not
            // know are not read, but kept as they stand.
            if (line.Code != Tag::SOUR && line.Code != Tag::SUBN)
                Load.Report(Severity::Error, "unknown 0-Record:", line.Tag, line.Value);
            const std::string id(line.Value);
            Load.Keep(FamTree->Kept.Records, TKeptPlace::Record, file.SkipGedcomBlock(), id);
        }
        }
    }
    if (!trailer && anyRecord)
        ReportAnEarlyEnd(Load, Text);
    else if (trailer)
        ReportLinesAfterTheEnd(Load, file.Unread());
    return anyRecord;
}

// Each in a loop of its own: most files' links each name one record, and
// a load of a large tree passes through here hundreds of thousands of times.
void ResolveFamilyLinks(const TFamTree& Tree, const TPendingLinks& Pending, const TDuplicateIds& Duplicates) {
    for (std::size_t k = 0; k < Pending.FamilyLinks.size(); ++k) {
        const TPendingLinks::TFamilyLink& link = Pending.FamilyLinks[k];
        const std::string_view id = Pending.Id(link.Family);
        TFamily* family = Duplicates.Any() ? Duplicates.FamilyOf(*link.Person, id, link.AsChild) : nullptr;
        if (family || (family = Tree.FAMilies.GetXRefID(id)))
            (link.AsChild ? link.Person->FAMC : link.Person->FAMS).Add(family);
        else
            KeepDanglingLink(*link.Person, link.AsChild ? TKeptPlace::FamilyChild : TKeptPlace::FamilySpouse,
                             link.AsChild ? "FAMC" : "FAMS", id,
                             NthLink(
                                 Pending.FamilyLinks, k,
                                 [&](const auto& Earlier) { return Earlier.Person == link.Person; },
                                 [&](const auto& Earlier) {
                                     return Earlier.AsChild == link.AsChild &&
                                            Pending.Id(Earlier.Family) == id;
                                 }));
    }
}

void ResolveChildLinks(const TFamTree& Tree, const TPendingLinks& Pending, const TDuplicateIds& Duplicates) {
    for (std::size_t k = 0; k < Pending.ChildLinks.size(); ++k) {
        const TPendingLinks::TChildLink& link = Pending.ChildLinks[k];
        const std::string_view id = Pending.Id(link.Child);
        TIndividual* child = Duplicates.Any() ? Duplicates.ChildOf(*link.Family, id) : nullptr;
        if (child || (child = Tree.INDIviduals.GetXRefID(id)))
            link.Family->Children.Add(child, link.FRel, link.MRel);
        else
            KeepDanglingChild(*link.Family, id,
                              NthLink(
                                  Pending.ChildLinks, k,
                                  [&](const auto& Earlier) { return Earlier.Family == link.Family; },
                                  [&](const auto& Earlier) { return Pending.Id(Earlier.Child) == id; }),
                              link.FRel, link.MRel);
    }
}

// Turns the identifiers the records kept as text into links, through
// indexes built once for the whole tree.
void ResolveIdentifiers(TFamTree& Tree, const TPendingLinks& Pending) {
    // The readers made every person and family of this new tree.
    Tree.FAMilies.Hash(Pending.FamilyKeys);
    Tree.INDIviduals.Hash(Pending.PersonKeys);
    Tree.NOTEs.Hash();
    Tree.Multimedias.Hash();
    const TDuplicateIds duplicates(Tree, Pending, ImportReport);
    SetProgress(90);
    ResolveFamilyLinks(Tree, Pending, duplicates);
    ResolveChildLinks(Tree, Pending, duplicates);
    const TKeepMissingLinks missing;
    for (TIndividual* person : Pending.PersonsWithLinks)
        person->XREFOwnLinks(&missing);
    for (TEvent* event : Pending.PersonEventsWithLinks)
        event->XREF(&missing);
    // A submitter's notes ("COMM") are linked like those of persons, so that
    // a save writes them with their submitter again.
    for (TSubmitter* submitter : Tree.SUBMitters)
        ResolveCounted(submitter->IDNotes, Tree.NOTEs, submitter->Notes,
                       TellMissing(&missing, *submitter, TKeptPlace::NoteLink, "COMM"));
    SetProgress(95);
    for (TFamily* family : Tree.FAMilies) {
        family->XREF(&missing);
        if (duplicates.Any()) {
            if (TIndividual* husband = duplicates.SpouseOf(*family, family->IDHusband))
                family->Husband = husband;
            if (TIndividual* wife = duplicates.SpouseOf(*family, family->IDWife))
                family->Wife = wife;
        }
    }
    SetProgress(100);
    // A header without "SUBM" leaves the file's first submitter record as the
    // file's, so that a save keeps it.
    Tree.FileSubmitter = Tree.SubmitterID.empty() && Tree.SUBMitters.Count() > 0
                             ? Tree.SUBMitters.GetItem(0)
                             : Tree.SUBMitters.GetXRefID(Tree.SubmitterID);
    if (Tree.Kept.Any)
        CollectForeignIds(Tree);
    Tree.INDIviduals.ReleaseIndex();
    Tree.FAMilies.ReleaseIndex();
    Tree.NOTEs.ReleaseIndex();
    Tree.Multimedias.ReleaseIndex(); // nothing looks objects up by identifier after the load
}

// Says which set the text was read in when the header names another one (or
// none) and the choice mattered: the text is more than ASCII.
void ReportCharacterSet(TGedcomLoad& Load, TGedcomEncoding Encoding, std::string_view Text) {
    const std::string_view declared = DeclaredCharacterSet(Text);
    if (DeclaresEncoding(declared, Encoding) || SkipAscii(Text, 0) == Text.size())
        return;
    Load.Report(Severity::Information, "character set read as", EncodingName(Encoding),
                declared.empty() ? std::string("(the header names none)")
                                 : "(the header says " + std::string(declared) + ")");
}

struct TTextRead {
    bool AnyRecord; // else the text is no family tree
    bool Skipped;   // sub-lines were skipped: the summary is reported
    TPendingLinks Pending;
};

// Reads the records and reports the summary.
TTextRead ReadText(std::string Bytes) {
    TGedcomEncoding encoding = DetectEncoding(Bytes);
    const std::string text = DecodeGedcomText(std::move(Bytes), encoding);
    bool utf16 = encoding == TGedcomEncoding::Utf16BE || encoding == TGedcomEncoding::Utf16LE;
    TGedcomLineReader file(text, utf16, ImportReport, ProgressSink);
    TGedcomLoad load{file};
    ReportCharacterSet(load, encoding, text);
    if (!ReadRecords(load, text) && !text.empty())
        return {false, false, {}};
    if (file.SkippedLines() == 0)
        return {true, false, std::move(load.Pending)};
    load.Report(Severity::Information, "------------------", {}, {});
    load.Report(Severity::Information, "total # lines" + std::to_string(file.LinesRead()), {}, {});
    load.Report(Severity::Information, "skipped#lines" + std::to_string(file.SkippedLines()), {}, {});
    return {true, true, std::move(load.Pending)};
}

void HideProgress() {
    if (ProgressSink) {
        ProgressSink->Position(100);
        ProgressSink->Hide();
    }
}

bool LoadBytes(std::string Bytes) {
    // The records keep copies of what they need, so the text is gone before
    // the indexes of the resolution take their memory.
    const TTextRead read = ReadText(std::move(Bytes));
    if (!read.AnyRecord) {
        // Not a family tree (random bytes, a picture): as for a file that
        // cannot be opened, the tree and the report stay empty.
        ImportReport.Clear();
        SetFamTree(std::make_unique<TFamTree>());
        HideProgress();
        return false;
    }
    if (read.Skipped)
        ImportReport.AddErrorReportLine(Severity::Information, "updating pointers", {}, {});
    ResolveIdentifiers(*FamTree, read.Pending);
    if (read.Skipped)
        ImportReport.AddErrorReportLine(Severity::Information, "done.", {}, {});
    HideProgress();
    FamTree->Modified = false;
    return true;
}

} // namespace

bool ReadGedcomFile(const std::string& FileName) {
    StartLoad();
    std::optional<std::string> bytes = ReadWholeFile(FileName);
    if (!bytes) {
        if (ProgressSink)
            ProgressSink->Hide();
        return false;
    }
    return LoadBytes(std::move(*bytes));
}

bool ReadGedcomBytes(std::string Bytes) {
    StartLoad();
    return LoadBytes(std::move(Bytes));
}
