#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "model/Age.h"
#include "model/CompactString.h"
#include "model/Date.h"
#include "model/KeptLines.h"
#include "model/Lists.h"
#include "model/RecordPool.h"
#include "model/TimeStamp.h"
#include "model/UnresolvedTexts.h"

// Base of every record. A record joins a tree's list only through the tree
// (TFamTree::New, Add); one that is freed leaves the open tree's list, which
// marks the tree modified when the record was in it.
class TRecord {
public:
    virtual ~TRecord();
    TRecord(const TRecord&) = delete;
    TRecord& operator=(const TRecord&) = delete;

    TCompactString XRef; // GEDCOM identifier with its at signs; "NEW" for records made in the windows
    TTimeStamp Creation;
    TTimeStamp Modification;
    // Owning: what the record's file held that the model does not; null when nothing.
    std::unique_ptr<TKeptLines> Kept;
    // Kept, made when the first line is kept.
    TKeptLines& KeptLines();

protected:
    explicit TRecord(std::string_view XRef = {});
};

class TMissingLinks;

struct TPlace {
    std::string Name;
};

// An event or attribute of a person, family or source. It is not listed in the
// tree; the owner whose list holds it frees it.
class TEvent : public TRecord, public TPooled<TEvent> {
public:
    TEvent();
    ~TEvent() override;

    // The kind, the date and the identifiers first: resolving a loaded file
    // reads just the kind and the identifiers of every family event, and
    // they share a cache line.
    TEventKind EventKind = 0;
    TDate date;
    TUnresolvedTexts IDnotes, IDmultimedias; // identifiers from a file, until resolved
    TPlace Place;
    TCompactString Description; // for an attribute its value
    TAge Age, HusbAge, WifeAge;
    TCompactString Agency;
    TCompactString Cause;
    TSourceCits SourceCits; // owned
    TMultimedias multimedias;
    TNotes notes;

    std::string GetDescription() const;
    // The date as the windows show it: the text of the file for a date the
    // model holds only in part (a phrase, a year before Christ), as long as
    // the date is unchanged; else the date's own display text.
    std::string GetDateStr() const;
    // Stores a display text the user typed: a text other than the one shown
    // replaces the date, and the file's text of it goes.
    void SetDateStr(std::string_view Text);
    bool Empty() const;
    void XREF(const TMissingLinks* Missing = nullptr);
};

// A note that several owners may link; RefCount counts the links.
class TNote : public TRecord {
public:
    explicit TNote(std::string XRef);
    ~TNote() override;

    std::int32_t RefCount = 0;
    TStringList Text;
    TSources Sources;
};

// A picture or sound file that several owners may link.
class TMultimedia : public TRecord {
public:
    explicit TMultimedia(std::string XRef);
    ~TMultimedia() override;

    std::string Form; // file type in capitals: "BMP", "JPEG", "WAV"
    std::string Title;
    std::string FileName;
    TNotes notes;
    TSources sources;
    std::int32_t RefCount = 0;
};

class TSource : public TRecord {
public:
    TSource();
    ~TSource() override;

    TEvents DataEvents; // owned
    TNotes DateNotes;
    TStringList Author, Title;
    std::string Abbreviation;
    TStringList PublicationFacts, Text;
    std::string Repository;
    TMultimedias Multimedias;
    TNotes Notes;
    TStringList IDMultimedias, IDNotes;

    std::string name() const;
};

// The citation of a source by a person, family or event; freed by its owner.
class TSourceCit : public TRecord {
public:
    TSourceCit();
    ~TSourceCit() override = default;

    TSource* source = nullptr;
    std::int32_t Page = 0;
    TDate created;
    TStringList Text;
    std::int32_t Quality = 0;
    TMultimedias Multimedias;
    TNotes Notes;
    TStringList IDMultimedias, IDNotes;
};

class TSubmitter : public TRecord {
public:
    explicit TSubmitter(std::string XRef);
    ~TSubmitter() override;

    std::string Name;
    TStringList Address;
    TStringList Phone;
    TNotes Notes;
    TUnresolvedTexts IDNotes; // identifiers from a file, until resolved
};

// Frees the events or citations of a list that owns them.
void FreeOwnedEvents(TEvents& Events);
void FreeOwnedCitations(TSourceCits& Citations);
