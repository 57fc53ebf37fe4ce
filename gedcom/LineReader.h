#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gedcom/ImportReport.h"
#include "gedcom/Progress.h"
#include "gedcom/TagTable.h"

// One line of a GEDCOM file, split. The views point into the text the line
// reader was given and stay valid as long as that text.
struct TGedcomLine {
    std::int32_t Level = 0;
    std::string_view Tag;
    std::string_view Value; // at level 0 with an identifier: the identifier, '@I12@'
    std::string_view Text;  // the text on the first line of a note record ('0 @N1@ NOTE Text')
    TTagCode Code = Tag::Unknown;
};

// Where a block of lines lies in the reader's text: its first line from
// Begin, the lines below it from SubBegin, up to End.
struct TBlockRange {
    std::size_t Begin, SubBegin, End;
    bool Continued; // the first line's value goes on in "CONC" or "CONT" lines

    bool HasSubLines() const { return SubBegin < End; }
};

// Delivers a GEDCOM text line by line, with one line of push-back, and
// skips blocks no reader handles. The text is split in place: reading a
// line allocates nothing.
class TGedcomLineReader {
public:
    // Text: the whole file as UTF-8. Utf16Ends: the file was UTF-16, whose
    // reading ends with its last unit (8-bit text ends only when a read
    // finds nothing more, so a line end after the last line yields one more,
    // empty, line there). Progress, when given, follows the share read.
    TGedcomLineReader(std::string_view Text, bool Utf16Ends, TImportReport& Report,
                      TProgressSink* Progress = nullptr);

    // Whether the file has been read to its end and no line of it waits,
    // pushed back, to be read again.
    bool AtEnd() const { return EndReached && (!PushedBack || CurrentPastEnd); }
    // The next line, or the one pushed back. Past the end: empty level-0 lines.
    // The "CONC" and "CONT" lines right below a value are part of it (joined,
    // and a line break for "CONT"), except below notes and addresses, whose
    // readers keep their lines apart; such a value stays valid until the next read.
    // The line is the reader's own, and changes with the next read: a caller
    // that reads on keeps a copy.
    const TGedcomLine& ReadGedcomLine();
    // The next read returns the line last returned again (once, however often this is called).
    void UngetGedcomLine() { PushedBack = true; }
    // Drops the line last returned and every following deeper line; the first
    // line that is not deeper is pushed back. A dropped block with sub-lines
    // is reported once. Gives where the block lay, for a reader that keeps it.
    TBlockRange SkipGedcomBlock() { return SkipBlock(false); }
    // The same for a line whose value a reader has read: its own
    // continuation lines were read with it and count as read, not skipped.
    TBlockRange FinishReadBlock() { return SkipBlock(true); }
    // Where the line before the one last returned ended: once a reader has
    // read a block and the line after it, where the block ended.
    std::size_t PreviousEnd() const { return PreviousLineEnd; }
    // The line last returned, without the lines below it.
    TBlockRange LineRange() const { return {CurrentBegin, CurrentEnd, CurrentEnd, JoinedLines > 0}; }
    // The text of the file from Begin to End, as the reader was given it.
    std::string_view Text(std::size_t Begin, std::size_t End) const {
        return Data.substr(Begin, End - Begin);
    }
    std::string_view Text(const TBlockRange& Range) const { return Text(Range.Begin, Range.End); }

    // The text not read yet, a line pushed back with it.
    std::string_view Unread() const { return Data.substr(PushedBack ? CurrentBegin : Pos); }
    std::int64_t LinesRead() const { return Lines; }
    std::int64_t SkippedLines() const { return Skipped; }
    TImportReport& Report() const { return ErrorReport; }

private:
    TBlockRange SkipBlock(bool LineRead);
    std::string_view ReadRawLine();
    // Raw from its level on, which begins at LevelStart, into Line: no copy
    // of a split line on its way.
    static void Split(std::string_view Raw, std::size_t LevelStart, TGedcomLine& Line);
    void ShowProgress();
    // Whether the next line is '<Level> CONC ...' or '<Level> CONT ...',
    // told from its first bytes: most lines are followed by none, and the
    // next line is then split only when it is read.
    bool ContinuationFollows(std::int32_t Level) const;
    void JoinContinuations();

    std::string_view Data;
    std::size_t Pos = 0;
    bool Utf16;
    bool EndReached;
    TImportReport& ErrorReport;
    TProgressSink* Progress;
    std::size_t NextProgressPos = 0;
    int LastBar = -1;

    TGedcomLine Current;
    std::string Joined;           // the value of Current when continuation lines were joined to it
    std::string SkippedValue;     // the joined value of a block being skipped, for its report
    std::int64_t JoinedLines = 0; // how many: a skipped block counts them as its lines
    std::size_t CurrentBegin = 0, CurrentEnd = 0; // where Current lies in Data, continuations included
    std::size_t PreviousLineEnd = 0;
    bool CurrentPastEnd = false; // read after the end had been reached
    bool PushedBack = false;
    std::int64_t Lines = 0; // wide enough for any file
    std::int64_t Skipped = 0;
};
