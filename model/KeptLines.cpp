/*
 * Packs blocks of GEDCOM lines into one string, each behind a header of fixed size that gives the
 * lengths of its key and lines. Blocks are found by stepping from header to header, and they come
 * back as views that end with the next change to the string. The free functions work on the lines
 * themselves: they split them, shift their levels, build and take apart link keys, tell pointers
 * from text and compute fingerprints.
 */
#include "model/KeptLines.h"

#include <algorithm>
#include <cstring>

#include "model/Date.h"
#include "model/TextTools.h"

namespace {

// A block's header: place, flags, fingerprint, key size, lines size.
constexpr std::size_t HeaderBytes = 1 + 1 + 8 + 4 + 4;

template <class T> void Put(std::string& Out, T Value) {
    char Bytes[sizeof(T)];
    std::memcpy(Bytes, &Value, sizeof(T));
    Out.append(Bytes, sizeof(T));
}

template <class T> T Get(const std::string& From, std::size_t& Pos) {
    T Value;
    std::memcpy(&Value, From.data() + Pos, sizeof(T));
    Pos += sizeof(T);
    return Value;
}

// Appends one line of file text in the kept form, when it is a GEDCOM line,
// to the lines that begin at Out[Begin].
void AppendFileLine(std::string& Out, std::size_t Begin, std::string_view Line) {
    std::size_t I = 0;
    while (I < Line.size() && (Line[I] == ' ' || Line[I] == '\t'))
        ++I;
    const std::size_t LevelStart = I;
    while (I < Line.size() && IsDigit(Line[I]))
        ++I;
    if (I == LevelStart)
        return; // no level: the load has reported it
    std::string_view Level = Line.substr(LevelStart, I - LevelStart);
    // Leading zeros go, but the last digit stays: '00' becomes '0'. With the blanks cut to one, '
    // 01  NAME Anna' is kept as '1 NAME Anna'; SplitKeptLine relies on this, as it skips one
    // character after the level.
    while (Level.size() > 1 && Level.front() == '0')
        Level.remove_prefix(1);
    while (I < Line.size() && Line[I] == ' ')
        ++I;
    if (Out.size() > Begin && Out.back() != '\n')
        Out += '\n';
    Out.append(Level).append(" ").append(Line.substr(I));
}

} // namespace

void TKeptLines::Add(const TKeptBlock& Block) {
    // Key and Lines must not be views into Data, which may move as it grows. The fields are
    // written in the order in which ReadFrom takes them.
    Data.reserve(Data.size() + HeaderBytes + Block.Key.size() + Block.Lines.size());
    Data += static_cast<char>(Block.Place);
    Data += static_cast<char>(Block.NotHeld ? 1 : 0);
    Put(Data, Block.Fingerprint);
    Put(Data, static_cast<std::uint32_t>(Block.Key.size()));
    Put(Data, static_cast<std::uint32_t>(Block.Lines.size()));
    Data.append(Block.Key).append(Block.Lines);
}

void TKeptLines::AddFirst(const TKeptBlock& Block) {
    // Headers hold sizes, not positions, so the old blocks can move behind the new one unchanged.
    // Find then meets the new one first.
    std::string Rest;
    Rest.swap(Data);
    Add(Block);
    Data += Rest;
}

void TKeptLines::AddFileText(TKeptBlock Block, std::string_view FileText) {
    // Straight into Data, the header first with no lines, their size set
    // once they are there.
    const std::size_t Start = Data.size();
    Data.reserve(Start + HeaderBytes + Block.Key.size() + FileText.size());
    Block.Lines = {};
    Add(Block);
    const std::size_t LinesStart = Data.size();
    while (!FileText.empty()) {
        // A carriage return with a line feed gives an empty piece between the two, which
        // AppendFileLine drops, so either character or both may end a line.
        const std::size_t End = FileText.find_first_of("\r\n");
        AppendFileLine(Data, LinesStart, FileText.substr(0, End));
        FileText = End == std::string_view::npos ? std::string_view() : FileText.substr(End + 1);
    }
    if (Data.size() == LinesStart) {
        Data.resize(Start);
        return;
    }
    const auto LinesSize = static_cast<std::uint32_t>(Data.size() - LinesStart);
    // The lines size is the header's last field, right before the key. With a key of 4 bytes the
    // lines begin 22 bytes after Start, and the size lies at 22 - 4 - 4 = 14.
    std::memcpy(Data.data() + LinesStart - Block.Key.size() - sizeof LinesSize, &LinesSize, sizeof LinesSize);
}

// Pos must stand at a block's header and is left at the end of that block, where the next one
// begins.
TKeptBlock TKeptLines::ReadFrom(const std::string& From, std::size_t& Pos) {
    TKeptBlock Block;
    Block.Place = static_cast<TKeptPlace>(From[Pos]);
    Block.NotHeld = From[Pos + 1] != 0;
    Pos += 2;
    Block.Fingerprint = Get<std::uint64_t>(From, Pos);
    const auto KeySize = Get<std::uint32_t>(From, Pos);
    const auto LinesSize = Get<std::uint32_t>(From, Pos);
    Block.Key = std::string_view(From).substr(Pos, KeySize);
    Pos += KeySize;
    Block.Lines = std::string_view(From).substr(Pos, LinesSize);
    Pos += LinesSize;
    return Block;
}

std::optional<TKeptBlock> TKeptLines::Find(TKeptPlace Place, std::string_view Key) const {
    for (std::size_t Pos = 0; Pos < Data.size();) {
        const TKeptBlock Block = Read(Pos);
        if (Block.Place == Place && Block.Key == Key)
            return Block;
    }
    return std::nullopt;
}

void TKeptLines::Remove(TKeptPlace Place, std::string_view Key) {
    // Key may be a view into Data, for instance from Find, so a copy is compared while the blocks
    // are rewritten.
    const std::string Gone(Key);
    Rewrite([&](const TKeptBlock& Block) { return Block.Place != Place || Block.Key != Gone; });
}

TKeptLine SplitKeptLine(std::string_view Line) {
    TKeptLine R;
    std::size_t I = 0;
    while (I < Line.size() && IsDigit(Line[I])) {
        // Stops growing at nine digits, which still fit an int; further digits are skipped.
        R.Level = R.Level < 100000000 ? R.Level * 10 + (Line[I] - '0') : R.Level;
        ++I;
    }
    std::string_view Rest = Line.substr(I < Line.size() ? I + 1 : I);
    // '0 @I1@ INDI' gives the tag INDI: the identifier in front is passed over. On deeper lines
    // the tag is taken right after the level.
    if (R.Level == 0 && Rest.starts_with('@')) {
        const std::size_t Blank = Rest.find(' ');
        Rest = Blank == std::string_view::npos ? std::string_view() : Rest.substr(Blank + 1);
    }
    const std::size_t Blank = Rest.find(' ');
    R.Tag = Rest.substr(0, Blank);
    if (Blank != std::string_view::npos)
        R.Value = Rest.substr(Blank + 1);
    return R;
}

int TopLevelOf(std::string_view Lines) {
    int Top = -1;
    ForEachKeptLine(Lines, [&](std::string_view Line) {
        const int Level = SplitKeptLine(Line).Level;
        Top = Top < 0 ? Level : std::min(Top, Level);
    });
    return std::max(Top, 0);
}

std::string RelevelKeptLines(std::string_view Lines, int Base) {
    std::string R;
    // The lowest level lands on Base and the others keep their distance: levels 2 and 3 with Base
    // 1 become 1 and 2.
    const int Shift = Base - TopLevelOf(Lines);
    ForEachKeptLine(Lines, [&](std::string_view Line) {
        if (!R.empty())
            R += '\n';
        R += std::to_string(SplitKeptLine(Line).Level + Shift);
        R += Line.substr(Line.find(' ') == std::string_view::npos ? Line.size() : Line.find(' '));
    });
    return R;
}

std::string_view LastValueOf(std::string_view Lines, std::string_view Tag) {
    std::string_view Value;
    int Base = -1;
    ForEachKeptLine(Lines, [&](std::string_view Line) {
        const TKeptLine L = SplitKeptLine(Line);
        // The first line sets the level that counts: of '2 TYPE a', '3 TYPE b' and '2 TYPE c' the
        // value is 'c'. An empty result means a missing tag or an empty value.
        if (Base < 0)
            Base = L.Level;
        if (L.Level == Base && L.Tag == Tag)
            Value = L.Value;
    });
    return Value;
}

std::string LinkKey(std::string_view Id, int Nth) {
    std::string Key(Id);
    // The second link to '@N1@' gets that identifier, a line break and 2 as its key. The first has
    // the bare identifier, which is why SplitLinkKey answers 1 when there is no break.
    if (Nth > 1)
        Key.append("\n").append(std::to_string(Nth));
    return Key;
}

TLinkKey SplitLinkKey(std::string_view Key) {
    const std::size_t Break = Key.find('\n');
    if (Break == std::string_view::npos)
        return {Key, 1};
    int N = 0;
    for (char C : Key.substr(Break + 1))
        N = IsDigit(C) && N < 1000000 ? N * 10 + (C - '0') : N;
    return {Key.substr(0, Break), N};
}

bool IsRecordPointer(std::string_view Value) {
    // '@I1@' passes, while '@#' opens an escape such as '@#DJULIAN@'. The length test comes first,
    // so Value[1] lies inside the text.
    if (Value.size() < 3 || Value.front() != '@' || Value.back() != '@' || Value[1] == '#')
        return false;
    return Value.substr(1, Value.size() - 2).find_first_of("@ ") == std::string_view::npos;
}

bool MayNameARecord(std::string_view Tag) {
    static constexpr std::string_view Texts[] = {
        "CONC", "CONT", "NAME", "GIVN",  "SURN", "NICK", "NPFX", "NSFX", "SPFX", "DATE", "TIME", "PLAC",
        "TITL", "TEXT", "PAGE", "TYPE",  "AUTH", "PUBL", "ABBR", "ADDR", "ADR1", "ADR2", "CITY", "STAE",
        "POST", "CTRY", "PHON", "EMAIL", "FAX",  "WWW",  "AGE",  "AGNC", "CAUS", "RELA", "ROLE", "FILE",
        "FORM", "LANG", "VERS", "CORP",  "CALN", "MEDI", "RIN",  "RFN",  "REFN", "AFN",  "QUAY", "STAT",
        "TEMP", "PEDI", "SEX",  "LATI",  "LONG", "EVEN", "DSCR", "OCCU", "EDUC", "RELI", "NATI", "CAST"};
    for (std::string_view T : Texts)
        if (T == Tag)
            return false;
    // A tag not listed, such as a program's own, may hold a pointer, so the answer leans to true.
    return true;
}

std::uint64_t Fingerprint(std::initializer_list<std::string_view> Parts) {
    // FNV-1a, with the length of each part mixed in, so that ('ab', 'c')
    // and ('a', 'bc') differ.
    std::uint64_t H = 14695981039346656037ull;
    auto Mix = [&H](unsigned char C) {
        H ^= C;
        H *= 1099511628211ull;
    };
    for (std::string_view Part : Parts) {
        for (char C : Part)
            Mix(static_cast<unsigned char>(C));
        for (int Shift = 0; Shift < 64; Shift += 8)
            Mix(static_cast<unsigned char>(Part.size() >> Shift));
    }
    return H;
}

std::uint64_t Fingerprint(const TDate& Date) {
    // One byte for the type and two for each day, month and year of two dates. Copying the struct
    // whole could bring padding bytes into the hash and give equal dates different fingerprints.
    char Bytes[1 + 6 * 2];
    Bytes[0] = static_cast<char>(Date.DateType);
    std::size_t I = 1;
    for (const TDateTriple& T : Date.Dates)
        for (std::uint16_t Part : {T.Day, T.Month, T.Year}) {
            Bytes[I++] = static_cast<char>(Part & 0xFF);
            Bytes[I++] = static_cast<char>(Part >> 8);
        }
    return Fingerprint({std::string_view(Bytes, sizeof Bytes)});
}
