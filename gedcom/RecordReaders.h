#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gedcom/LineReader.h"
#include "model/ConvertError.h"
#include "model/RecordList.h"

class TEvent;
class TFamily;
class TIndividual;
class TTimeStamp;

// The links of persons that are resolved once every record is read, kept
// by the load instead of by each person: a tree of a hundred thousand
// persons then makes and frees no list of identifiers per person.
struct TPendingLinks {
    struct TFamilyLink {
        TIndividual* Person;
        std::uint32_t Offset, Length; // the family's identifier in FamilyIds
        bool AsChild;                 // 'FAMC', else 'FAMS'
    };
    std::vector<TFamilyLink> FamilyLinks; // in the order of the file
    std::string FamilyIds;
    // The persons, and the persons' events, that name notes or objects: the
    // only ones whose identifiers are left to resolve.
    std::vector<TIndividual*> PersonsWithLinks;
    std::vector<TEvent*> PersonEventsWithLinks;
    // The identifiers of the persons and families as they were made: their
    // indexes are built from these, without reading every record again.
    std::vector<std::pair<std::string, TIndividual*>> PersonKeys;
    std::vector<std::pair<std::string, TFamily*>> FamilyKeys;

    void AddFamilyLink(TIndividual* Person, std::string_view Id, bool AsChild) {
        FamilyLinks.push_back({Person, static_cast<std::uint32_t>(FamilyIds.size()),
                               static_cast<std::uint32_t>(Id.size()), AsChild});
        FamilyIds.append(Id);
    }
    std::string_view FamilyId(const TFamilyLink& Link) const {
        return std::string_view(FamilyIds).substr(Link.Offset, Link.Length);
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
    // The children of the family being read, with their relations; kept
    // here between families, so that each family's lists are made once at
    // their size.
    TStringList ChildIds{}, ChildFRels{}, ChildMRels{};
    std::vector<TEvent*> PersonEvents{}; // the same for the events of the person being read
    TPendingLinks Pending{};

    void Report(TReportSeverity Severity, std::string_view Message, std::string_view Tag, std::string_view Value) {
        File.Report().AddErrorReportLine(Severity, Message, Tag, Value);
    }
};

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
// The identifier the owner links: a note record's or pointer's, that of a
// new inline note, or "###REMOVED###" for a note without text.
std::string ReadNote(TGedcomLoad& Load);
std::string ReadMultimedia(TGedcomLoad& Load);
TChangeDate ReadChange(TGedcomLoad& Load);
// Citations are not read: the block is skipped.
void ReadSourceCitation(TGedcomLoad& Load);

// The sub-records persons, families and events share: a note, an object, a
// citation (skipped) or a change date. Reads Line's block and gives true when
// Line is one of them; the identifiers go to Notes and Objects.
bool ReadSharedSubRecord(TGedcomLoad& Load, const TGedcomLine& Line, TStringList& Notes, TStringList& Objects,
                         TChangeDate& Change);

// Sets Stamp from a record's pending change date and time, also when they
// are empty.
void ApplyChange(TGedcomLoad& Load, TTimeStamp& Stamp, const TChangeDate& Change);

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
