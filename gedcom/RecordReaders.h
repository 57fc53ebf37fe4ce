#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gedcom/LineReader.h"
#include "model/ConvertError.h"
#include "model/Family.h"
#include "model/KeptLines.h"
#include "model/RecordList.h"

class TEvent;
class TFamily;
class TIndividual;
class TTimeStamp;

// The links of persons that are resolved once every record is read, kept
// by the load instead of by each person: a tree of a hundred thousand
// persons then makes and frees no list of identifiers per person.
struct TPendingLinks {
    struct TIdentifier {
        std::uint32_t Offset, Length; // in Identifiers
    };
    struct TFamilyLink {
        TIndividual* Person;
        TIdentifier Family;
        bool AsChild; // 'FAMC', else 'FAMS'
    };
    struct TChildLink {
        TFamily* Family;
        TIdentifier Child;
        TRelationCode FRel, MRel;
    };
    // In the order of the file.
    std::vector<TFamilyLink> FamilyLinks;
    std::vector<TChildLink> ChildLinks;
    std::string Identifiers;
    // The persons, and the persons' events, that name notes or objects: the
    // only ones whose identifiers are left to resolve.
    std::vector<TIndividual*> PersonsWithLinks;
    std::vector<TEvent*> PersonEventsWithLinks;
    // The identifiers of the persons and families as they were made: their
    // indexes are built from these copies side by side, without a look into
    // every record again.
    std::vector<std::pair<std::string, TIndividual*>> PersonKeys;
    std::vector<std::pair<std::string, TFamily*>> FamilyKeys;

    TIdentifier Keep(std::string_view Id) {
        const TIdentifier kept{static_cast<std::uint32_t>(Identifiers.size()),
                               static_cast<std::uint32_t>(Id.size())};
        Identifiers.append(Id);
        return kept;
    }
    std::string_view Id(TIdentifier Kept) const {
        return std::string_view(Identifiers).substr(Kept.Offset, Kept.Length);
    }
};

// What the record readers of one load share. Each reader is called right
// after its record's first line was read; it reads that line again, reads
// while the lines are deeper, and leaves the line that ends the record
// pushed back for its caller.
struct TGedcomLoad {
    TGedcomLineReader& File;
    std::int32_t InlineNoteCounter = 1;   // numbers the next 'INLINENOTE<n>'
    std::int32_t InlineObjectCounter = 1; // numbers the next 'INLINEOBJECT<n>' and 'PHOTO<n>'
    // The events of the person being read, kept here between persons, so
    // that each person's list is made once at its size.
    std::vector<TEvent*> PersonEvents{};
    TPendingLinks Pending{};

    void Report(TReportSeverity Severity, std::string_view Message, std::string_view Tag,
                std::string_view Value) {
        File.Report().AddErrorReportLine(Severity, Message, Tag, Value);
    }
    // Keeps the file's text of Range with the owner (the whole block, or
    // the sub-lines alone when Below is true), at Place.
    void Keep(TKeptLines& Owner, TKeptPlace Place, const TBlockRange& Range, std::string_view Key = {},
              bool Below = false);
    void Keep(TRecord& Owner, TKeptPlace Place, const TBlockRange& Range, std::string_view Key = {},
              bool Below = false);
    // The block of a line that a reader has just read to its end: from Head's
    // first line to the last line below it.
    TBlockRange BlockOf(const TBlockRange& Head) const {
        return {Head.Begin, Head.SubBegin, File.PreviousEnd(), Head.Continued};
    }
};

// The lines of the file that gave one value of the model, gathered while a
// record is read. Most values come from one line, as the writer writes it
// again: those are kept only when they have more.
struct TValueLines {
    // Only the count is set at first: an event has a few of these, and
    // most of its values have no line at all. The rest is set with the first line.
    std::uint32_t Count = 0;
    TBlockRange First;             // the first such line with the lines below it
    std::string_view FirstValue;   // its value, when it was not continued
    std::vector<TBlockRange> More; // further lines of the same value, which are rare

    TValueLines() {}
    void Add(const TBlockRange& Range, std::string_view Value) {
        if (Count++ == 0) {
            First = Range;
            FirstValue = Range.Continued ? std::string_view() : Value;
        } else {
            More.push_back(Range);
        }
    }
    // One line, as it stands: no lines below it, no continuation.
    bool Plain() const { return Count == 1 && !First.HasSubLines() && !First.Continued; }
    // Keeps the lines with Owner at Place unless WrittenAsRead() tells that
    // the writer makes them again from the model; Fingerprint() is the
    // model's value. Both are asked only when needed: most values are read
    // from a single line, and a load reads hundreds of thousands.
    template <class AsRead, class Print>
    void KeepIn(TGedcomLoad& Load, TRecord& Owner, TKeptPlace Place, AsRead&& WrittenAsRead,
                Print&& Fingerprint, bool NotHeld = false, std::string_view Key = {}) const {
        if (Count == 0 || (!NotHeld && Plain() && WrittenAsRead()))
            return;
        Keep(Load, Owner, Place, Fingerprint(), NotHeld, Key);
    }

private:
    void Keep(TGedcomLoad& Load, TRecord& Owner, TKeptPlace Place, std::uint64_t Fingerprint, bool NotHeld,
              std::string_view Key) const;
};

// For KeepIn: the writer never writes the lines as they stood.
inline bool NeverAsRead() {
    return false;
}

// The pending change date and time of a record, applied at its end.
struct TChangeDate {
    std::string Date, Time;
};

void ReadHeader(TGedcomLoad& Load);
void ReadSubmitter(TGedcomLoad& Load);
void ReadIndividual(TGedcomLoad& Load);
void ReadFamily(TGedcomLoad& Load);
// The event or attribute, for its owner's list (which then owns it).
TEvent* ReadEvent(TGedcomLoad& Load);
// The identifier the owner links: a note record's or pointer's, or that of
// a new inline note; nothing for a note without text, which the owner does
// not link. What the owner's line holds that no note takes (the lines below
// a pointer, a note without text) is kept with Owner; a note record has none.
// Earlier: the owner's links of the kind read before, which tell the how
// manieth link to its record this is.
std::optional<std::string> ReadNote(TGedcomLoad& Load, TRecord* Owner,
                                    std::span<const std::string> Earlier = {});
std::string ReadMultimedia(TGedcomLoad& Load, TRecord* Owner, std::span<const std::string> Earlier = {});
TChangeDate ReadChange(TGedcomLoad& Load);
// Citations are not read: the block is kept with its owner.
void ReadSourceCitation(TGedcomLoad& Load, TRecord& Owner);

// The sub-records persons, families and events share: a note, an object, a
// citation (kept) or a change date (read, and kept). Reads Line's block and
// gives true when Line is one of them; the identifiers go to Notes and Objects.
bool ReadSharedSubRecord(TGedcomLoad& Load, const TGedcomLine& Line, TRecord& Owner, TUnresolvedTexts& Notes,
                         TUnresolvedTexts& Objects, TChangeDate& Change);

// Sets Stamp from a record's pending change date and time, also when they
// are empty.
void ApplyChange(TGedcomLoad& Load, TTimeStamp& Stamp, const TChangeDate& Change);

// The key of the lines below a link to Id, whose earlier links are Earlier.
inline std::string LinkKeyAfter(std::span<const std::string> Earlier, std::string_view Id) {
    return LinkKey(Id, 1 + static_cast<int>(std::count(Earlier.begin(), Earlier.end(), Id)));
}

// Of an owner's links, the how manieth (from 1) to its record Links[Index]
// is: an owner's links lie side by side, in the order of the file.
template <class Link, class SameOwner, class SameRecord>
int NthLink(const std::vector<Link>& Links, std::size_t Index, SameOwner&& Owner, SameRecord&& Record) {
    int n = 1;
    for (std::size_t i = Index; i-- > 0 && Owner(Links[i]);)
        n += Record(Links[i]);
    return n;
}

// Reads the record's first line again: the start of every record reader.
inline TGedcomLine ReadFirstLine(TGedcomLineReader& File) {
    File.UngetGedcomLine();
    return File.ReadGedcomLine();
}

// The next line of a record at RecordLevel; false at the record's end, with
// the ending line pushed back.
inline bool ReadLineBelow(TGedcomLineReader& File, std::int32_t RecordLevel, TGedcomLine& Line) {
    Line = File.ReadGedcomLine();
    if (Line.Level > RecordLevel)
        return true;
    File.UngetGedcomLine();
    return false;
}

// Stores a value through Store; a value the model rejects as no valid number
// is reported with the model's message, and the load goes on.
template <class F>
void StoreChecked(TGedcomLoad& Load, std::string_view Tag, std::string_view Value, F Store) {
    try {
        Store();
    } catch (const EConvertError& e) {
        Load.Report(Severity::Error, e.what(), Tag, Value);
    }
}
