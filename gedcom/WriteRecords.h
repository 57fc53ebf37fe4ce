#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/KeptLines.h"

class TEvent;
class TFamily;
class TIndividual;
class TMultimedia;
class TNote;
class TSource;
class TSubmitter;

// The writer's own building blocks, shared by its two source files.

// The file's text as the writer makes it. Room is made in large steps, so that
// a line costs no more than copying its bytes.
class TGedcomText {
public:
    // Goes on after Start, with room for about Expected bytes more.
    explicit TGedcomText(std::string Start = {}, std::size_t Expected = 0);

    void Add(char C) {
        *Room(1) = C;
        ++Used;
    }
    void Add(std::string_view Piece) {
        Copy(Room(Piece.size()), Piece);
        Used += Piece.size();
    }
    // A whole line: the level's digit, a blank, the tag, the value, CR LF.
    void AddLine(char Level, std::string_view Tag, std::string_view Value) {
        const std::size_t Bytes = 2 + Tag.size() + Value.size() + 2;
        char* To = Room(Bytes);
        To[0] = Level;
        To[1] = ' ';
        Copy(To + 2, Tag);
        Copy(To + 2 + Tag.size(), Value);
        To[Bytes - 2] = '\r';
        To[Bytes - 1] = '\n';
        Used += Bytes;
    }
    // The same with the value in pieces.
    void AddLine(char Level, std::string_view Tag, std::initializer_list<std::string_view> Value) {
        std::size_t Bytes = 2 + Tag.size() + 2;
        for (std::string_view Piece : Value)
            Bytes += Piece.size();
        char* To = Room(Bytes);
        To[0] = Level;
        To[1] = ' ';
        Copy(To + 2, Tag);
        To += 2 + Tag.size();
        for (std::string_view Piece : Value) {
            Copy(To, Piece);
            To += Piece.size();
        }
        To[0] = '\r';
        To[1] = '\n';
        Used += Bytes;
    }
    std::size_t Size() const { return Used; }
    // The level of the last line written that is no "CONC" or "CONT" line of
    // Level; -1 when there is none. A continuation of Level written next
    // would continue it when it is of Level - 1.
    int LevelBeforeContinuations(int Level) const;
    // The text written; the writer is empty after it.
    std::string Take();

private:
    char* Room(std::size_t Bytes) {
        if (Text.size() - Used < Bytes)
            Grow(Bytes);
        return Text.data() + Used;
    }
    void Grow(std::size_t Bytes);
    // Most pieces are a few bytes long: copied without a call to memcpy, in
    // two loads that may overlap.
    static void Copy(char* To, std::string_view Piece) {
        const char* From = Piece.data();
        const std::size_t Size = Piece.size();
        if (Size >= 16) {
            std::memcpy(To, From, Size);
        } else if (Size >= 8) {
            CopyEnds<std::uint64_t>(To, From, Size);
        } else if (Size >= 4) {
            CopyEnds<std::uint32_t>(To, From, Size);
        } else if (Size > 0) {
            To[0] = From[0];
            To[Size / 2] = From[Size / 2];
            To[Size - 1] = From[Size - 1];
        }
    }
    template <class Word> static void CopyEnds(char* To, const char* From, std::size_t Size) {
        Word Head, Tail;
        std::memcpy(&Head, From, sizeof(Word));
        std::memcpy(&Tail, From + Size - sizeof(Word), sizeof(Word));
        std::memcpy(To, &Head, sizeof(Word));
        std::memcpy(To + Size - sizeof(Word), &Tail, sizeof(Word));
    }

    std::string Text; // the bytes written, then room for more
    std::size_t Used = 0;
};

// WriteGedcomLine, into the file's text.
void WriteGedcomLine(TGedcomText& Out, int Level, std::string_view Text);
// Appends Tag and Value as one line, continued as WriteGedcomLine describes;
// Tag carries its trailing blank when a value follows.
void WriteTagLine(TGedcomText& Out, int Level, std::string_view Tag, std::string_view Value);
// The same for a value in pieces, which are joined only when the line needs continuing.
void WriteJoinedLine(TGedcomText& Out, int Level, std::string_view Tag,
                     std::initializer_list<std::string_view> Value);
// Lines as one text: the first with Tag, the others continuing it. No
// lines, no line.
void WriteTextLines(TGedcomText& Out, int Level, std::string_view Tag, const std::vector<std::string>& Lines);
// The same for a number as its decimal digits.
void WriteNumberLine(TGedcomText& Out, int Level, std::string_view Tag, int Value);

// Writes the kept lines with their first line at Level.
void WriteKeptLines(TGedcomText& Out, int Level, std::string_view Lines);
void WriteKeptBlocksOf(TGedcomText& Out, int Level, const TKeptLines& Kept, TKeptPlace Place,
                       std::string_view Key);
bool WriteKeptValueOf(TGedcomText& Out, int Level, const TKeptLines& Kept, TKeptPlace Place,
                      std::string_view Key);

// Most records keep nothing: for them these cost a test of the pointer.
// Writes every block of Kept (which may be null) at Place with Key, each at Level.
inline void WriteKeptBlocks(TGedcomText& Out, int Level, const TKeptLines* Kept, TKeptPlace Place,
                            std::string_view Key = {}) {
    if (Kept)
        WriteKeptBlocksOf(Out, Level, *Kept, Place, Key);
}
// Writes the lines of a value as the file gave them, when Kept holds them;
// else gives false, and the writer writes the value from the model.
inline bool WriteKeptValue(TGedcomText& Out, int Level, const TKeptLines* Kept, TKeptPlace Place,
                           std::string_view Key = {}) {
    return Kept && WriteKeptValueOf(Out, Level, *Kept, Place, Key);
}

void WriteEvent(TGedcomText& Out, int Level, const TEvent& Event);
void WriteIndividual(TGedcomText& Out, const TIndividual& Indi);
void WriteFamily(TGedcomText& Out, const TFamily& Family);
void WriteNote(TGedcomText& Out, const TNote& Note);
void WriteMultimedia(TGedcomText& Out, const TMultimedia& Object);
void WriteSubmitter(TGedcomText& Out, const TSubmitter& Submitter);
// A source made in the sources window; its repository, when it names one,
// is the record RepositoryXRef.
void WriteSource(TGedcomText& Out, const TSource& Source, std::string_view RepositoryXRef);
