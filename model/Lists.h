#pragma once

#include <string>

#include "model/RecordList.h"
#include "model/Vocabulary.h"

class TDate;
class TEvent;
class TFamily;
class TIndividual;
class TMultimedia;
class TNote;
class TSource;
class TSourceCit;
class TSubmitter;

// The typed record lists of the tree and of every record. None of them frees
// the records it holds.
using TFamilies = TIndexedRecordList<TFamily>;
using TIndividuals = TIndexedRecordList<TIndividual>;
using TMultimedias = TIndexedRecordList<TMultimedia>;
using TNotes = TIndexedRecordList<TNote>;
using TSources = TRecordList<TSource>;
using TSourceCits = TRecordList<TSourceCit>;

class TSubmitters : public TRecordList<TSubmitter> {
public:
    // The first submitter whose identifier is exactly XRef (no index: files have one or two).
    TSubmitter* GetXRefID(const std::string& XRef) const;
};

// The events of a person, family or source, with access to the first event of a kind.
class TEvents : public TRecordList<TEvent> {
public:
    TEvent* FindFirst(TEventKind Kind) const;
    std::string GetFirstLocation(TEventKind Kind) const;
    std::string GetFirstDateStr(TEventKind Kind) const;
    // The year of the first event of the kind; 0 without one, or without a year.
    int FirstYear(TEventKind Kind) const;
    // Store a place or display date in the first event of the kind, creating the
    // event when needed and freeing it when it becomes empty. A text equal to
    // the one shown is not parsed again, so an unedited date keeps its parts.
    void SetFirstLocation(TEventKind Kind, const std::string& Place);
    void SetFirstDateStr(TEventKind Kind, const std::string& Text);
    // Orders by date, then kind. The comparison treats unknown parts as equal to
    // everything and so is not a strict ordering; the sort stays safe with it.
    void SortByDate();

private:
    TEvent* FirstOrNew(TEventKind Kind);
    void FreeIfEmpty(TEvent* Event);
};

int CompareDates(const TDate& A, const TDate& B);
int CompareEvents(const TEvent& A, const TEvent& B);
