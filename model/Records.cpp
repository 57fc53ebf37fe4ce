/*
 * Frees what events and sources own, takes records out of the open tree, and builds the texts
 * shown for events and sources. The destructors of notes, multimedia, sources and submitters call
 * the tree's Remove while a tree is set; events and citations are in no list of the tree, so their
 * owners free them through the two FreeOwned functions. An event's date text can come from its
 * kept file lines or from date, and description, emptiness test and setter all go through
 * GetDateStr to agree on which.
 */
#include "model/Records.h"

#include "model/FamTree.h"
#include "model/Resolve.h"
#include "model/TextTools.h"
#include "texts/LanguageTexts.h"

namespace {
std::string Trim(const std::string& S) {
    return std::string(TrimBlanks(S));
}
} // namespace

TRecord::TRecord(std::string_view XRef) : XRef(XRef) {}

TKeptLines& TRecord::KeptLines() {
    if (!Kept)
        Kept = std::make_unique<TKeptLines>();
    return *Kept;
}

TRecord::~TRecord() = default;

void FreeOwnedEvents(TEvents& Events) {
    for (TEvent* e : Events)
        delete e;
    Events.Clear();
}

void FreeOwnedCitations(TSourceCits& Citations) {
    for (TSourceCit* c : Citations)
        delete c;
    Citations.Clear();
}

TEvent::TEvent() = default;

TEvent::~TEvent() {
    FreeOwnedCitations(SourceCits);
}

// The file's text is shown only while the fingerprint stored with it equals that of date, so a
// change made directly to date retires it too.
std::string TEvent::GetDateStr() const {
    if (Kept)
        if (const auto Block = Kept->Find(TKeptPlace::Date);
            Block && Block->NotHeld && Block->Fingerprint == Fingerprint(date))
            return std::string(LastValueOf(Block->Lines, "DATE"));
    return date.GetStr();
}

void TEvent::SetDateStr(std::string_view Text) {
    // Compared with the shown text, not with date: writing back an unedited phrase keeps the
    // file's lines and leaves the tree unmodified.
    if (Text == GetDateStr())
        return;
    if (Kept)
        Kept->Remove(TKeptPlace::Date);
    date.SetStr(Text);
    SetModified();
}

std::string TEvent::GetDescription() const {
    std::string s = GetDateStr();
    if (!s.empty())
        s += ": ";
    if (EventKind != EventKind::Other)
        s += GetText(EventNameTextBase + EventKind) + " " + Description;
    else
        s += Description;
    // An event with a kind name but no description ends in a blank here; it must go before the
    // place adds its own.
    s = Trim(s);
    if (!Place.Name.empty())
        s += " " + GetText(5049) + " " + Place.Name;
    return s;
}

bool TEvent::Empty() const {
    return GetDateStr().empty() && Place.Name.empty() && Description.empty() && notes.Empty() &&
           multimedias.Empty() && Cause.empty();
}

// Needs FamTree set and its note and multimedia lists filled. Resolving empties the identifiers,
// so a second call adds no link and raises no RefCount again.
void TEvent::XREF(const TMissingLinks* Missing) {
    ResolveCounted(IDnotes, FamTree->NOTEs, notes, TellMissing(Missing, *this, TKeptPlace::NoteLink, "NOTE"));
    ResolveCounted(IDmultimedias, FamTree->Multimedias, multimedias,
                   TellMissing(Missing, *this, TKeptPlace::ObjectLink, "OBJE"));
}

TNote::TNote(std::string XRef) : TRecord(std::move(XRef)) {}

TNote::~TNote() {
    if (FamTree)
        FamTree->Remove(this);
}

TMultimedia::TMultimedia(std::string XRef) : TRecord(std::move(XRef)) {}

TMultimedia::~TMultimedia() {
    if (FamTree)
        FamTree->Remove(this);
}

TSource::TSource() = default;

TSource::~TSource() {
    FreeOwnedEvents(DataEvents);
    if (FamTree)
        FamTree->Remove(this);
}

std::string TSource::name() const {
    if (!Abbreviation.empty())
        return Abbreviation;
    if (!Title.empty())
        return Title.front();
    return GetText(8110);
}

TSourceCit::TSourceCit() = default;

TSubmitter::TSubmitter(std::string XRef) : TRecord(std::move(XRef)) {}

TSubmitter::~TSubmitter() {
    if (FamTree)
        FamTree->Remove(this);
}
