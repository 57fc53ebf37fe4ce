#include "gedcom/LineReader.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "gedcom/TextTrim.h"
#include "model/TextTools.h"

namespace {

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The first byte in memory is the lowest of the word on every machine.
std::uint64_t LittleEndian(std::uint64_t Word) {
    return std::endian::native == std::endian::little ? Word : __builtin_bswap64(Word);
}

// The position of the line end at or after Pos, or the size. Whole files
// pass through here, so it tests eight bytes at a time for one below 14,
// where CR and LF are; a tab among them is passed by.
std::size_t LineEndFrom(std::string_view Data, std::size_t Pos) {
    constexpr std::uint64_t Ones = 0x0101010101010101ull, High = 0x8080808080808080ull;
    for (;;) {
        for (; Pos + 8 <= Data.size(); Pos += 8) {
            std::uint64_t word;
            std::memcpy(&word, Data.data() + Pos, 8);
            word = LittleEndian(word);
            // The lowest marked byte is the first below 14; bytes above it
            // may be marked wrongly, so only that one is taken.
            if (const std::uint64_t below = (word - Ones * ('\r' + 1)) & ~word & High) {
                Pos += static_cast<std::size_t>(std::countr_zero(below)) / 8;
                break;
            }
        }
        while (Pos < Data.size() && static_cast<unsigned char>(Data[Pos]) > '\r')
            ++Pos;
        if (Pos == Data.size() || IsLineEnd(Data[Pos]))
            return Pos;
        ++Pos;
    }
}

// The position of the first character that is neither blank nor tab, or npos.
// Every line starts with one; the library's search would look each character
// up in the set of two.
std::size_t SkipIndent(std::string_view Raw) {
    std::size_t i = 0;
    while (i < Raw.size() && (Raw[i] == ' ' || Raw[i] == '\t'))
        ++i;
    return i < Raw.size() ? i : std::string_view::npos;
}

// Levels deeper than this read as this: deep enough for any file, far from overflow.
constexpr std::int32_t MaxLevel = 1000000;

// The progress bar shows reading as 0 to 90 %; the rest is resolution.
int BarPosition(std::uint64_t Percent) {
    std::uint64_t tenths = Percent * 9;
    std::uint64_t bar = tenths / 10, rest = tenths % 10;
    if (rest > 5 || (rest == 5 && bar % 2 == 1))
        ++bar; // halves to the even neighbour
    return static_cast<int>(bar);
}

} // namespace

TGedcomLineReader::TGedcomLineReader(std::string_view Text, bool Utf16Ends, TImportReport& Report,
                                     TProgressSink* Progress)
    : Data(Text), Utf16(Utf16Ends), EndReached(Text.empty()), ErrorReport(Report), Progress(Progress) {}

std::string_view TGedcomLineReader::ReadRawLine() {
    const std::size_t size = Data.size();
    while (Pos < size && IsLineEnd(Data[Pos]))
        ++Pos;
    std::size_t start = Pos;
    Pos = LineEndFrom(Data, Pos);
    std::string_view line = Data.substr(start, Pos - start);
    const bool ranToEnd = Pos == size;
    if (!ranToEnd)
        ++Pos; // the line end that completes the line
    // 8-bit text ends when a read finds nothing more, UTF-16 with its last unit.
    if (ranToEnd || (Utf16 && Pos == size))
        EndReached = true;
    return line;
}

void TGedcomLineReader::ShowProgress() {
    if (!Progress || Pos < NextProgressPos || Data.empty())
        return;
    std::uint64_t size = Data.size();
    std::uint64_t percent = Pos * std::uint64_t{100} / size;
    NextProgressPos = static_cast<std::size_t>(((percent + 1) * size + 99) / 100);
    int bar = BarPosition(percent);
    if (bar != LastBar) {
        LastBar = bar;
        Progress->Position(bar);
    }
}

const TGedcomLine& TGedcomLineReader::ReadGedcomLine() {
    if (PushedBack) {
        PushedBack = false;
        return Current;
    }
    CurrentPastEnd = EndReached;
    PreviousLineEnd = CurrentEnd;
    for (;;) {
        ++Lines;
        const std::string_view raw = ReadRawLine();
        ShowProgress();
        CurrentBegin = static_cast<std::size_t>(raw.data() - Data.data());
        CurrentEnd = CurrentBegin + raw.size();
        const std::size_t p = SkipIndent(raw);
        if (p != std::string_view::npos && IsDigit(raw[p])) {
            Split(raw, p, Current);
        } else {
            if (p != std::string_view::npos) // neither empty nor blanks only
                ErrorReport.AddErrorReportLine(Severity::Error, "indentation Fault", {}, raw);
            if (!EndReached)
                continue;
            Current = TGedcomLine{};
        }
        JoinContinuations();
        return Current;
    }
}

bool TGedcomLineReader::ContinuationFollows(std::int32_t Level) const {
    // The same reading as ReadRawLine, SkipIndent and Split, up to the tag.
    // A line without a level between is passed over, as every reading does.
    const char* p = Data.data() + Pos;
    const char* const end = Data.data() + Data.size();
    for (;;) {
        while (p < end && IsLineEnd(*p))
            ++p;
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        if (p == end || IsDigit(*p))
            break;
        while (p < end && !IsLineEnd(*p))
            ++p;
    }
    if (p == end)
        return false;
    std::int32_t level = 0;
    for (; p < end && IsDigit(*p); ++p)
        level = level >= MaxLevel ? MaxLevel : level * 10 + (*p - '0');
    // Blanks between level and tag are taken as Split takes them: none
    // ('2CONC x') or several.
    if (level != Level || p == end)
        return false;
    while (p < end && *p == ' ')
        ++p;
    // The tag itself, ended by a blank or the line's end.
    if (end - p < 4 || p[0] != 'C' || p[1] != 'O' || p[2] != 'N' || (p[3] != 'C' && p[3] != 'T'))
        return false;
    p += 4;
    return p == end || *p == ' ' || IsLineEnd(*p);
}

void TGedcomLineReader::JoinContinuations() {
    JoinedLines = 0;
    if (Current.Level == 0 || Current.Code == Tag::NOTE || Current.Code == Tag::COMM ||
        Current.Code == Tag::ADDR || Current.Code == Tag::CONC || Current.Code == Tag::CONT)
        return;
    const std::int32_t level = Current.Level + 1;
    if (EndReached || !ContinuationFollows(level))
        return;
    Joined.assign(Current.Value);
    do {
        const std::string_view raw = ReadRawLine();
        ++Lines;
        const std::size_t levelStart = SkipIndent(raw);
        if (levelStart == std::string_view::npos || !IsDigit(raw[levelStart])) {
            if (levelStart != std::string_view::npos) // blanks only go without a word
                ErrorReport.AddErrorReportLine(Severity::Error, "indentation Fault", {}, raw);
            continue;
        }
        CurrentEnd = static_cast<std::size_t>(raw.data() - Data.data()) + raw.size();
        TGedcomLine next;
        Split(raw, levelStart, next);
        ++JoinedLines;
        if (next.Code == Tag::CONT)
            Joined += '\n';
        Joined.append(next.Value);
    } while (!EndReached && ContinuationFollows(level));
    Current.Value = Joined;
}

void TGedcomLineReader::Split(std::string_view Raw, std::size_t LevelStart, TGedcomLine& Line) {
    TGedcomLine& line = Line;
    line.Value = line.Text = {};
    std::size_t i = LevelStart;
    const std::size_t size = Raw.size();
    std::int32_t level = 0;
    for (; i < size && IsDigit(Raw[i]); ++i)
        level = level >= MaxLevel ? MaxLevel : level * 10 + (Raw[i] - '0');
    line.Level = level;
    while (i < size && Raw[i] == ' ')
        ++i;
    // Tags are a few characters: a loop finds their end sooner than a search.
    std::size_t end = i;
    while (end < size && Raw[end] != ' ')
        ++end;
    line.Tag = Raw.substr(i, end - i);
    if (end < size)
        line.Value = Raw.substr(end + 1);

    std::string_view tag = line.Tag;
    if (level == 0 && tag.size() >= 3 && tag.front() == '@' && tag.back() == '@') {
        std::string_view rest = line.Value;
        while (!rest.empty() && IsBlankOrControl(rest.front()))
            rest.remove_prefix(1);
        line.Value = tag;
        if (rest.substr(0, 5) == "NOTE ") {
            line.Tag = rest.substr(0, 4);
            line.Text = rest.substr(5);
        } else {
            line.Tag = TrimBlanksAndControls(rest);
        }
    }
    line.Code = TagCode(line.Tag);
}

TBlockRange TGedcomLineReader::SkipBlock(bool LineRead) {
    PushedBack = false; // the block's first line is the one last returned
    TBlockRange range = LineRange();
    const std::int32_t level = Current.Level;
    const std::string_view tag = Current.Tag;
    std::string_view value = Current.Value;
    // A joined value lives in the buffer the next read joins into: the report
    // needs its own copy. Any other value stays in the text.
    if (JoinedLines > 0) {
        SkippedValue.assign(value);
        value = SkippedValue;
    }
    if (!LineRead)
        Skipped += JoinedLines;
    // Most blocks are one line: the next line tells, and waits for the caller.
    if (ReadGedcomLine().Level <= level) {
        UngetGedcomLine();
        return range;
    }
    ErrorReport.AddErrorReportLine(Severity::Warning, "Ignoring Block ", tag, value);
    do {
        ++Skipped;
        Skipped += JoinedLines;
    } while (ReadGedcomLine().Level > level);
    UngetGedcomLine();
    range.End = PreviousLineEnd;
    return range;
}
