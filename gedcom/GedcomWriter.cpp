#include "gedcom/GedcomWriter.h"

#include <ctime>

#include "gedcom/AnsiEncoding.h"
#include "gedcom/WriteRecords.h"
#include "model/FamTree.h"

namespace {

constexpr std::size_t MaxLineLength = 253; // characters of level, blank and text; CR LF follow

bool IsContinuationByte(char C) { return (static_cast<unsigned char>(C) & 0xC0) == 0x80; }

void AppendLevel(std::string& Out, int Level) {
    if (Level >= 0 && Level < 10)
        Out += static_cast<char>('0' + Level);
    else
        Out += std::to_string(Level);
    Out += ' ';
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

// find_first_of would search the set once for every character of the text.
std::size_t FindLineBreak(std::string_view Text) {
    for (std::size_t i = 0; i < Text.size(); ++i)
        if (Text[i] == '\n' || Text[i] == '\r')
            return i;
    return std::string_view::npos;
}

// One line of the text, followed by as many "CONC" lines as its length needs.
void WriteSplitLine(std::string& Out, int Level, std::string_view Tag, std::string_view Value,
                    int ContinuationLevel) {
    for (;;) {
        const std::size_t Start = Out.size();
        AppendLevel(Out, Level);
        Out += Tag;
        const std::size_t Used = Out.size() - Start;
        const std::size_t Room = Used < MaxLineLength ? MaxLineLength - Used : 1;
        const std::size_t Cut = Value.size() <= Room ? Value.size() : CutPoint(Value, Room);
        Out.append(Value.substr(0, Cut));
        Out += "\r\n";
        if (Cut == Value.size())
            return;
        Value.remove_prefix(Cut);
        Level = ContinuationLevel;
        Tag = "CONC ";
    }
}

void WriteHeader(std::string& Out, const std::string& FileName, const TWriterSettings& Settings,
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
    CharLineStart = Out.size();
    WriteGedcomLine(Out, 1, "CHAR ANSI");
    WriteGedcomLine(Out, 1, "SUBM @SUBM@");
    WriteTagLine(Out, 1, "FILE ", FileName);
    WriteGedcomLine(Out, 1, "GEDC");
    WriteGedcomLine(Out, 2, "VERS 5.5");
    WriteGedcomLine(Out, 2, "FORM LINEAGE-LINKED");
}

// The file's submitter always has the identifier '@SUBM@', whatever it has in the tree.
void WriteSubmitter(std::string& Out, const TSubmitter* Submitter) {
    WriteGedcomLine(Out, 0, "@SUBM@ SUBM");
    if (!Submitter) {
        WriteGedcomLine(Out, 1, "NAME unknown");
        return;
    }
    WriteTagLine(Out, 1, "NAME ", Submitter->Name);
    for (std::size_t i = 0; i < Submitter->Address.size(); ++i)
        WriteTagLine(Out, i == 0 ? 1 : 2, i == 0 ? "ADDR " : "CONT ", Submitter->Address[i]);
    for (const std::string& Phone : Submitter->Phone)
        WriteTagLine(Out, 1, "PHON ", Phone);
}

template <class List>
void Renumber(List& Records, const char* Prefix) {
    int i = 0;
    for (auto* Record : Records)
        Record->XRef = Prefix + std::to_string(i++) + "@";
}

} // namespace

void WriteTagLine(std::string& Out, int Level, std::string_view Tag, std::string_view Value) {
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

void WriteGedcomLine(std::string& Out, int Level, std::string_view Text) {
    const std::size_t Blank = Text.find(' ');
    if (Blank == std::string_view::npos)
        WriteTagLine(Out, Level, Text, {});
    else
        WriteTagLine(Out, Level, Text.substr(0, Blank + 1), Text.substr(Blank + 1));
}

TDateTriple LocalToday() {
    std::time_t Now = std::time(nullptr);
    std::tm Local{};
    localtime_r(&Now, &Local);
    return {static_cast<std::uint16_t>(Local.tm_mday), static_cast<std::uint16_t>(Local.tm_mon + 1),
            static_cast<std::uint16_t>(Local.tm_year + 1900)};
}

void RenumberRecords(TFamTree& Tree) {
    Renumber(Tree.INDIviduals, "@I");
    Renumber(Tree.FAMilies, "@F");
    Renumber(Tree.NOTEs, "@N");
    Renumber(Tree.Multimedias, "@O");
}

std::string RenderGedcomFile(TFamTree& Tree, const std::string& FileName, const TWriterSettings& Settings,
                             const TDateTriple& Today) {
    RenumberRecords(Tree);
    std::string Out;
    Out.reserve(200 * static_cast<std::size_t>(Tree.INDIviduals.Count() + Tree.FAMilies.Count()) + 1024);
    std::size_t CharLineStart = 0;
    WriteHeader(Out, FileName, Settings, Today, CharLineStart);
    WriteSubmitter(Out, Tree.FileSubmitter);
    for (const TIndividual* Indi : Tree.INDIviduals)
        WriteIndividual(Out, *Indi);
    for (const TFamily* Family : Tree.FAMilies)
        WriteFamily(Out, *Family);
    for (const TNote* Note : Tree.NOTEs)
        WriteNote(Out, *Note);
    for (const TMultimedia* Object : Tree.Multimedias)
        WriteMultimedia(Out, *Object);
    WriteGedcomLine(Out, 0, "TRLR");

    if (FitsWindows1252(Out)) {
        EncodeWindows1252(Out);
    } else {
        const std::string_view Ansi = "1 CHAR ANSI\r\n";
        Out.replace(CharLineStart, Ansi.size(), "1 CHAR UTF-8\r\n");
    }
    return Out;
}

TSaveResult WriteGedcomFile(const std::string& FileName, const TWriterSettings& Settings,
                            const TTodayFunction& Today) {
    if (!FamTree)
        return TSaveResult::Failure("no family tree is open");
    try {
        TSaveResult Result = SaveFileSafely(FileName, RenderGedcomFile(*FamTree, FileName, Settings, Today()));
        if (Result)
            FamTree->Modified = false;
        return Result;
    } catch (const std::exception& Error) {
        return TSaveResult::Failure(FileName + ": " + Error.what());
    }
}
