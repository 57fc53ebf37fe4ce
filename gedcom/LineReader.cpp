#include "gedcom/LineReader.h"

#include <cstdint>

#include "gedcom/TextTrim.h"

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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
    while (Pos < size && !IsLineEnd(Data[Pos]))
        ++Pos;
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

TGedcomLine TGedcomLineReader::ReadGedcomLine() {
    if (PushedBack) {
        PushedBack = false;
        return Current;
    }
    CurrentPastEnd = EndReached;
    for (;;) {
        ++Lines;
        std::string_view raw = ReadRawLine();
        ShowProgress();
        std::size_t p = raw.find_first_not_of(" \t");
        if (p == std::string_view::npos) { // empty, or blanks only
            if (!EndReached)
                continue;
            raw = {};
        } else if (!IsDigit(raw[p])) {
            ErrorReport.AddErrorReportLine(Severity::Error, "indentation Fault", {}, raw);
            if (!EndReached)
                continue;
            raw = {};
        }
        Parse(raw);
        return Current;
    }
}

void TGedcomLineReader::Parse(std::string_view Raw) {
    Current = TGedcomLine{};
    std::size_t i = Raw.find_first_not_of(" \t");
    if (i == std::string_view::npos)
        return;
    std::int32_t level = 0;
    for (; i < Raw.size() && IsDigit(Raw[i]); ++i)
        level = level >= MaxLevel ? MaxLevel : level * 10 + (Raw[i] - '0');
    Current.Level = level;
    while (i < Raw.size() && Raw[i] == ' ')
        ++i;
    std::size_t end = Raw.find(' ', i);
    Current.Tag = Raw.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i);
    if (end != std::string_view::npos)
        Current.Value = Raw.substr(end + 1);

    std::string_view tag = Current.Tag;
    if (level == 0 && tag.size() >= 3 && tag.front() == '@' && tag.back() == '@') {
        std::string_view rest = Current.Value;
        while (!rest.empty() && IsBlankOrControl(rest.front()))
            rest.remove_prefix(1);
        Current.Value = tag;
        if (rest.substr(0, 5) == "NOTE ") {
            Current.Tag = rest.substr(0, 4);
            Current.Text = rest.substr(5);
        } else {
            Current.Tag = TrimBlanksAndControls(rest);
        }
    }
    Current.Code = TagCode(Current.Tag);
}

void TGedcomLineReader::SkipGedcomBlock() {
    UngetGedcomLine();
    const TGedcomLine head = ReadGedcomLine();
    std::int64_t count = 0;
    for (;;) {
        TGedcomLine line = ReadGedcomLine();
        ++count;
        if (line.Level <= head.Level)
            break;
        if (count == 1)
            ErrorReport.AddErrorReportLine(Severity::Warning, "Ignoring Block ", head.Tag, head.Value);
    }
    Skipped += count - 1;
    UngetGedcomLine();
}
