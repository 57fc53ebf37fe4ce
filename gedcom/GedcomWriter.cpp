#include "gedcom/GedcomWriter.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gedcom/AnsiEncoding.h"
#include "gedcom/RenumberKept.h"
#include "gedcom/TextEncoding.h"
#include "gedcom/WriteRecords.h"
#include "model/FamTree.h"
#include "model/Records.h"

namespace {

constexpr std::size_t MaxLineLength = 253; // characters of level, blank and text; CR LF follow

bool IsContinuationByte(char C) {
    return (static_cast<unsigned char>(C) & 0xC0) == 0x80;
}

void AppendLevel(TGedcomText& Out, int Level) {
    if (Level >= 0 && Level < 10)
        Out.Add(static_cast<char>('0' + Level));
    else
        Out.Add(std::to_string(Level));
    Out.Add(' ');
}

// The byte length of the longest start of Value with at most Room characters.
// When that is not all of it, the cut moves back to a place between two
// non-blanks, so that readers which trim their lines lose no blank; where
// there is none, the cut stays.
std::size_t CutPoint(std::string_view Value, std::size_t Room) {
    std::size_t Cut = 0;
    for (std::size_t Chars = 0; Cut < Value.size() && Chars < Room; ++Chars)
        do
            ++Cut;
        while (Cut < Value.size() && IsContinuationByte(Value[Cut]));
    if (Cut == Value.size())
        return Cut;
    for (std::size_t C = Cut; C > 0;) {
        if (Value[C - 1] != ' ' && Value[C] != ' ')
            return C;
        do
            --C;
        while (C > 0 && IsContinuationByte(Value[C]));
    }
    return Cut;
}

// Whether a byte of the word is below 14, as CR and LF are.
template <class Word> bool HasControl(Word Bytes) {
    constexpr Word Ones = static_cast<Word>(0x0101010101010101ull);
    return ((Bytes - Ones * 14) & ~Bytes & Ones * 0x80) != 0;
}

// The first CR or LF of the text. Every value of the file passes through here,
// most a few bytes long: words of them without a control character are
// skipped in one test, the last one overlapping the word before.
std::size_t FindLineBreak(std::string_view Text) {
    const char* Bytes = Text.data();
    const std::size_t Size = Text.size();
    std::size_t Suspect = 0;
    if (Size >= 8) {
        std::uint64_t Word;
        for (; Suspect + 8 <= Size; Suspect += 8) {
            std::memcpy(&Word, Bytes + Suspect, 8);
            if (HasControl(Word))
                break;
        }
        if (Suspect + 8 > Size) {
            std::memcpy(&Word, Bytes + Size - 8, 8);
            if (!HasControl(Word))
                return std::string_view::npos;
            Suspect = Size - 8;
        }
    } else if (Size >= 4) {
        std::uint32_t Head, Tail;
        std::memcpy(&Head, Bytes, 4);
        std::memcpy(&Tail, Bytes + Size - 4, 4);
        if (!HasControl(Head) && !HasControl(Tail))
            return std::string_view::npos;
    }
    for (std::size_t i = Suspect; i < Size; ++i)
        if (Bytes[i] == '\n' || Bytes[i] == '\r')
            return i;
    return std::string_view::npos;
}

// Whether Tag and Value go out as one line as they stand (TGedcomText::AddLine):
// no byte of them needs a continuation, so the line is written without measuring
// characters.
bool FitsOneLine(int Level, std::size_t Bytes) {
    return Level >= 0 && Level < 10 && Bytes + 2 <= MaxLineLength;
}

// One line of the text, followed by as many "CONC" lines as its length needs.
void WriteSplitLine(TGedcomText& Out, int Level, std::string_view Tag, std::string_view Value,
                    int ContinuationLevel) {
    for (;;) {
        const std::size_t Start = Out.Size();
        AppendLevel(Out, Level);
        Out.Add(Tag);
        const std::size_t Used = Out.Size() - Start;
        const std::size_t Room = Used < MaxLineLength ? MaxLineLength - Used : 1;
        const std::size_t Cut = Value.size() <= Room ? Value.size() : CutPoint(Value, Room);
        Out.Add(Value.substr(0, Cut));
        Out.Add("\r\n");
        if (Cut == Value.size())
            return;
        Value.remove_prefix(Cut);
        Level = ContinuationLevel;
        Tag = "CONC ";
    }
}

void WriteHeader(TGedcomText& Out, const std::string& FileName, const TWriterSettings& Settings,
                 const TDateTriple& Today, std::size_t& CharLineStart) {
    TDate Day;
    Day.Dates[0] = Today;
    WriteGedcomLine(Out, 0, "HEAD");
    WriteGedcomLine(Out, 1, "SOUR TIRU");
    WriteGedcomLine(Out, 2, "VERS 1.00");
    WriteGedcomLine(Out, 2, "NAME Velk Tiru!");
    WriteTagLine(Out, 2, "CORP ", Settings.CompanyName);
    WriteTagLine(Out, 3, "ADDR ", Settings.Address[0]);
    WriteTagLine(Out, 4, "CONT ", Settings.Address[1]);
    WriteTagLine(Out, 4, "CONT ", Settings.Address[2]);
    WriteGedcomLine(Out, 1, "DEST TIRU");
    WriteTagLine(Out, 1, "DATE ", Day.GetGEDstr());
    CharLineStart = Out.Size();
    WriteGedcomLine(Out, 1, "CHAR ANSI");
    WriteGedcomLine(Out, 1, "SUBM @SUBM@");
    WriteTagLine(Out, 1, "FILE ", FileName);
    WriteGedcomLine(Out, 1, "GEDC");
    WriteGedcomLine(Out, 2, "VERS 5.5");
    WriteGedcomLine(Out, 2, "FORM LINEAGE-LINKED");
}

// The file's submitter comes first, with the identifier '@SUBM@'; a tree
// without one names an unknown submitter.
void WriteSubmitters(TGedcomText& Out, const TFamTree& Tree) {
    if (!Tree.FileSubmitter) {
        WriteGedcomLine(Out, 0, "@SUBM@ SUBM");
        WriteGedcomLine(Out, 1, "NAME unknown");
    } else {
        WriteSubmitter(Out, *Tree.FileSubmitter);
    }
    for (const TSubmitter* Submitter : Tree.SUBMitters)
        if (Submitter != Tree.FileSubmitter)
            WriteSubmitter(Out, *Submitter);
}

// Records lie scattered over the heap, and the lines of a record name others
// (a family its members, a person its families and notes): waiting for each of
// them in turn takes longer than writing them. So the loops ask for the records
// some steps ahead: first the record itself, once it has come, those it names.
constexpr std::size_t Ahead = 16;

void Prefetch(const void* Address) {
    __builtin_prefetch(Address);
}

template <class List> void PrefetchXRefs(const List& Records) {
    for (const auto* Record : Records)
        Prefetch(&Record->XRef);
}

void PrefetchRecord(const TIndividual& Indi) {
    Prefetch(&Indi.FAMC);
    Prefetch(&Indi.Notes);
}
void PrefetchNamed(const TIndividual& Indi) {
    PrefetchXRefs(Indi.FAMC);
    PrefetchXRefs(Indi.FAMS);
    PrefetchXRefs(Indi.Notes);
}

void PrefetchRecord(const TFamily& Family) {
    Prefetch(&Family.Children);
    Prefetch(&Family.Wife);
}
void PrefetchNamed(const TFamily& Family) {
    if (Family.Husband)
        Prefetch(&Family.Husband->XRef);
    if (Family.Wife)
        Prefetch(&Family.Wife->XRef);
    for (int i = 0; i < Family.Children.count(); ++i)
        Prefetch(&Family.Children.GetIndi(i)->XRef);
}

template <class List, class Write> void WriteEach(TGedcomText& Out, const List& Records, Write WriteRecord) {
    const auto First = Records.begin();
    const auto Count = static_cast<std::size_t>(Records.end() - First);
    for (std::size_t i = 0; i < Count; ++i) {
        if (i + 2 * Ahead < Count)
            PrefetchRecord(*First[i + 2 * Ahead]);
        if (i + Ahead < Count)
            PrefetchNamed(*First[i + Ahead]);
        WriteRecord(Out, *First[i]);
    }
}

// Assigns in place: the identifiers stay within the strings' own storage.
// An identifier that kept lines name for a record the model does not hold is
// passed over.
template <class List> void Renumber(List& Records, char Letter, const TKeptFileLines& Kept) {
    char XRef[16] = {'@', Letter};
    const auto First = Records.begin();
    const auto Count = static_cast<std::size_t>(Records.end() - First);
    std::size_t Number = 0;
    for (std::size_t i = 0; i < Count; ++i) {
        if (i + Ahead < Count)
            Prefetch(&First[i + Ahead]->XRef);
        char* End;
        do {
            End = std::to_chars(XRef + 2, XRef + sizeof XRef - 1, Number++).ptr;
            *End++ = '@';
        } while (!Kept.ForeignIds.empty() && Kept.IsForeign(std::string_view(XRef, End - XRef)));
        First[i]->XRef.assign(XRef, End);
    }
}

// The file's submitter is '@SUBM@', the others '@SUBM1@', '@SUBM2@' ...
void RenumberSubmitters(TFamTree& Tree) {
    int Number = 1;
    for (TSubmitter* Submitter : Tree.SUBMitters) {
        std::string XRef = "@SUBM@";
        if (Submitter != Tree.FileSubmitter)
            do
                XRef = "@SUBM" + std::to_string(Number++) + "@";
            while (Tree.Kept.IsForeign(XRef));
        Submitter->XRef = XRef;
    }
}

// The sources made in the sources window, after the other records: the file
// is the only place they are kept. GEDCOM 5.5 names a source's repository by
// a pointer, so each repository named is a record of its own, one for
// sources that name the same.
void WriteSources(TGedcomText& Out, const TFamTree& Tree) {
    std::vector<std::pair<std::string_view, std::string>> Repositories; // name, identifier
    std::size_t Number = 0;
    for (const TSource* Source : Tree.SOURces) {
        std::string_view RepositoryXRef;
        if (const std::string& Name = Source->Repository; !Name.empty()) {
            auto Known = std::find_if(Repositories.begin(), Repositories.end(),
                                      [&Name](const auto& Repository) { return Repository.first == Name; });
            if (Known == Repositories.end()) {
                std::string XRef;
                do
                    XRef = "@R" + std::to_string(Number++) + "@";
                while (Tree.Kept.IsForeign(XRef));
                Known = Repositories.insert(Repositories.end(), {Name, std::move(XRef)});
            }
            RepositoryXRef = Known->second;
        }
        WriteSource(Out, *Source, RepositoryXRef);
    }
    for (const auto& [Name, XRef] : Repositories) {
        WriteJoinedLine(Out, 0, XRef, {" REPO"});
        WriteTagLine(Out, 1, "NAME ", Name);
    }
}

} // namespace

void WriteTagLine(TGedcomText& Out, int Level, std::string_view Tag, std::string_view Value) {
    if (FitsOneLine(Level, Tag.size() + Value.size()) && FindLineBreak(Value) == std::string_view::npos) {
        Out.AddLine(static_cast<char>('0' + Level), Tag, Value);
        return;
    }
    // The continuation of a "CONT" line stands beside it, as in a note; that
    // of any other line below it.
    const int ContinuationLevel = Tag == "CONT " || Tag == "CONC " ? Level : Level + 1;
    for (bool First = true;; First = false) {
        const std::size_t Break = FindLineBreak(Value);
        WriteSplitLine(Out, First ? Level : ContinuationLevel, First ? Tag : "CONT ", Value.substr(0, Break),
                       ContinuationLevel);
        if (Break == std::string_view::npos)
            return;
        Value.remove_prefix(Break + (Value.substr(Break, 2) == "\r\n" ? 2 : 1));
    }
}

// Kept lines go out as the file had them, only their levels moved: they were
// read that way, and another program wrote them so. A line the file put
// above the block's first ('2 FORM' after its record line, then '1 TITL')
// stays at the block's level, inside the record it was read in.
void WriteKeptLines(TGedcomText& Out, int Level, std::string_view Lines) {
    int Shift = 0;
    bool First = true;
    ForEachKeptLine(Lines, [&](std::string_view Line) {
        const std::size_t Blank = Line.find(' ');
        const TKeptLine Split = SplitKeptLine(Line);
        if (First) {
            // A continuation that no line took (a file's own stray one) must
            // not land right below a line, which would then take it.
            const int Top = TopLevelOf(Lines);
            if ((Split.Tag == "CONC" || Split.Tag == "CONT") && Split.Level == Top &&
                Out.LevelBeforeContinuations(Level) == Level - 1)
                ++Level;
            Shift = Level - Top;
        }
        First = false;
        AppendLevel(Out, Split.Level + Shift);
        if (Blank != std::string_view::npos)
            Out.Add(Line.substr(Blank + 1));
        Out.Add("\r\n");
    });
}

void WriteJoinedLine(TGedcomText& Out, int Level, std::string_view Tag,
                     std::initializer_list<std::string_view> Value) {
    std::size_t Bytes = Tag.size();
    bool Breaks = false;
    for (std::string_view Piece : Value) {
        Bytes += Piece.size();
        Breaks = Breaks || FindLineBreak(Piece) != std::string_view::npos;
    }
    if (FitsOneLine(Level, Bytes) && !Breaks) {
        Out.AddLine(static_cast<char>('0' + Level), Tag, Value);
        return;
    }
    std::string Joined;
    Joined.reserve(Bytes);
    for (std::string_view Piece : Value)
        Joined.append(Piece);
    WriteTagLine(Out, Level, Tag, Joined);
}

void WriteTextLines(TGedcomText& Out, int Level, std::string_view Tag,
                    const std::vector<std::string>& Lines) {
    for (std::size_t i = 0; i < Lines.size(); ++i)
        WriteTagLine(Out, i == 0 ? Level : Level + 1, i == 0 ? Tag : "CONT ", Lines[i]);
}

void WriteNumberLine(TGedcomText& Out, int Level, std::string_view Tag, int Value) {
    char Digits[12];
    const char* End = std::to_chars(Digits, Digits + sizeof Digits, Value).ptr;
    WriteTagLine(Out, Level, Tag, std::string_view(Digits, static_cast<std::size_t>(End - Digits)));
}

void WriteGedcomLine(TGedcomText& Out, int Level, std::string_view Text) {
    const std::size_t Blank = Text.find(' ');
    if (Blank == std::string_view::npos)
        WriteTagLine(Out, Level, Text, {});
    else
        WriteTagLine(Out, Level, Text.substr(0, Blank + 1), Text.substr(Blank + 1));
}

void WriteGedcomLine(std::string& Out, int Level, std::string_view Text) {
    TGedcomText Lines(std::move(Out));
    WriteGedcomLine(Lines, Level, Text);
    Out = Lines.Take();
}

TGedcomText::TGedcomText(std::string Start, std::size_t Expected)
    : Text(std::move(Start)), Used(Text.size()) {
    Text.resize(Used + Expected);
}

int TGedcomText::LevelBeforeContinuations(int Level) const {
    std::size_t End = Used; // of the line looked at, before its CR LF
    while (End >= 2) {
        std::size_t Start = End - 2;
        while (Start > 0 && Text[Start - 1] != '\n')
            --Start;
        int LineLevel = 0;
        std::size_t I = Start;
        for (; I < End && Text[I] >= '0' && Text[I] <= '9'; ++I)
            LineLevel = LineLevel * 10 + (Text[I] - '0');
        const std::string_view Tag = std::string_view(Text).substr(I + 1, 4);
        if (LineLevel != Level || (Tag != "CONC" && Tag != "CONT"))
            return LineLevel;
        End = Start;
    }
    return -1;
}

void TGedcomText::Grow(std::size_t Bytes) {
    Text.resize(std::max(2 * Text.size(), Used + Bytes));
}

std::string TGedcomText::Take() {
    Text.resize(Used);
    Used = 0;
    return std::move(Text);
}

TDateTriple LocalToday() {
    std::time_t Now = std::time(nullptr);
    std::tm Local{};
    localtime_r(&Now, &Local);
    return {static_cast<std::uint16_t>(Local.tm_mday), static_cast<std::uint16_t>(Local.tm_mon + 1),
            static_cast<std::uint16_t>(Local.tm_year + 1900)};
}

void RenumberRecords(TFamTree& Tree) {
    // Only the kept lines of a file name records by their identifiers: a
    // tree whose kept lines name none needs no record of the old ones.
    if (Tree.Kept.Any)
        DropStaleKeptLines(Tree);
    std::optional<TFormerIdentifiers> Former;
    if (Tree.Kept.NamesRecords)
        Former.emplace(Tree);
    Renumber(Tree.INDIviduals, 'I', Tree.Kept);
    Renumber(Tree.FAMilies, 'F', Tree.Kept);
    Renumber(Tree.NOTEs, 'N', Tree.Kept);
    Renumber(Tree.Multimedias, 'O', Tree.Kept);
    // No kept line can name a source made in this session.
    Renumber(Tree.SOURces, 'S', Tree.Kept);
    RenumberSubmitters(Tree);
    if (Former)
        RenumberKeptLines(Tree, *Former);
}

std::string RenderGedcomFile(TFamTree& Tree, const std::string& FileName, const TWriterSettings& Settings,
                             const TDateTriple& Today) {
    RenumberRecords(Tree);
    TGedcomText Out({},
                    200 * static_cast<std::size_t>(Tree.INDIviduals.Count() + Tree.FAMilies.Count()) + 1024);
    std::size_t CharLineStart = 0;
    WriteHeader(Out, FileName, Settings, Today, CharLineStart);
    WriteKeptBlocks(Out, 1, &Tree.Kept.Header, TKeptPlace::Record);
    WriteSubmitters(Out, Tree);
    WriteEach(Out, Tree.INDIviduals, WriteIndividual);
    WriteEach(Out, Tree.FAMilies, WriteFamily);
    for (const TNote* Note : Tree.NOTEs)
        WriteNote(Out, *Note);
    for (const TMultimedia* Object : Tree.Multimedias)
        WriteMultimedia(Out, *Object);
    WriteSources(Out, Tree);
    Tree.Kept.Records.ForEach([&Out](const TKeptBlock& Record) { WriteKeptLines(Out, 0, Record.Lines); });
    WriteGedcomLine(Out, 0, "TRLR");

    std::string File = Out.Take();
    if (EncodeWindows1252(File)) {
        // Bytes that happen to form UTF-8 ('Ã©') are read as UTF-8 whatever
        // the header says, so such a tree is written in UTF-8 too.
        if (DetectEncoding(File) != TGedcomEncoding::Utf8)
            return File;
        File = DecodeGedcomText(std::move(File), TGedcomEncoding::Ansi);
    }
    const std::string_view Ansi = "1 CHAR ANSI\r\n";
    File.replace(CharLineStart, Ansi.size(), "1 CHAR UTF-8\r\n");
    return File;
}

TSaveResult WriteGedcomFile(const std::string& FileName, const TWriterSettings& Settings,
                            const TTodayFunction& Today) {
    if (!FamTree)
        return TSaveResult::Failure("no family tree is open");
    try {
        TSaveResult Result =
            SaveFileSafely(FileName, RenderGedcomFile(*FamTree, FileName, Settings, Today()));
        if (Result)
            FamTree->Modified = false;
        return Result;
    } catch (const std::exception& Error) {
        return TSaveResult::Failure(FileName + ": " + Error.what());
    }
}
