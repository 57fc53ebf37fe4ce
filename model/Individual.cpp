/*
 * Fills a person's fields from file texts, builds display texts from them and answers questions
 * about relatives. SetGEDName and SetSexStr mark the tree as modified only when a value really
 * changes. Links read from a file start as identifiers and become pointers in XREF, so parents,
 * partners and child relations can be asked for after that. The relation to a parent is stored in
 * the family's child list, not in the person.
 */
#include "model/Individual.h"

#include "model/FamTree.h"
#include "model/IndiRep.h"
#include "model/Resolve.h"
#include "model/TextTools.h"

namespace {
std::string Trim(std::string_view S) {
    return std::string(TrimBlanks(S));
}

// Before and After joined, without blanks at either end. Joined holds the
// text when both are given; most names have nothing after the surname.
std::string_view TrimmedJoin(std::string_view Before, std::string_view After, std::string& Joined) {
    // Nothing is copied in this case, and the view returned points into Before; otherwise it may
    // point into Joined, which the caller has to keep until the value is stored.
    if (After.empty())
        return TrimBlanks(Before);
    Joined.assign(Before).append(After);
    return TrimBlanks(Joined);
}

void StoreIfChanged(TCompactString& Field, std::string_view Value) {
    if (Field != Value) {
        Field = Value;
        SetModified();
    }
}
} // namespace

std::string RemoveUnderscores(std::string_view S) {
    std::string r;
    r.reserve(S.size());
    for (char c : S)
        if (c != '_')
            r += c;
    return r;
}

TIndividual::TIndividual(std::string_view XRef) : TRecord(XRef) {}

TIndividual::~TIndividual() {
    // The person frees what it owns; families, notes and objects are only links. Without a tree
    // there is no list to leave.
    FreeOwnedEvents(Events);
    FreeOwnedCitations(SourceCits);
    if (FamTree)
        FamTree->Remove(this);
}

void TIndividual::SetGEDName(std::string_view S) {
    auto p = S.find('/');
    if (p == std::string_view::npos) {
        StoreIfChanged(Surname, {});
        StoreIfChanged(GivenNames, TrimBlanks(S));
        return;
    }
    const std::string_view before = S.substr(0, p);
    const std::string_view rest = S.substr(p + 1);
    // The surname ends at the last slash: slashes between belong to it, so
    // the given names never hold one, and the writer's 'given /surname/'
    // reads back to the same two ('Gerald R/Jr/Ford/').
    auto q = rest.rfind('/');
    std::string joined;
    // A single slash marks no surname: 'Anna /Meyer' gives the given names 'Anna Meyer'.
    if (q == std::string_view::npos) {
        StoreIfChanged(Surname, {});
        StoreIfChanged(GivenNames, TrimmedJoin(before, rest, joined));
        return;
    }
    StoreIfChanged(Surname, rest.substr(0, q));
    // Text after the surname joins the given names: 'Anna /Meyer/ Maria' stores 'Meyer' and 'Anna
    // Maria', with the blanks from both sides of the surname.
    StoreIfChanged(GivenNames, TrimmedJoin(before, rest.substr(q + 1), joined));
}

// 'Johann _Friedrich_ Wilhelm' becomes 'J. Friedrich W.': the marked call name stays whole and the
// others shrink to initials. Without marks the first name takes its place: 'Johann Friedrich
// Wilhelm' becomes 'Johann F. W.'. A single name is returned whole.
std::string TIndividual::GetShortGivenNames() const {
    std::string plain = RemoveUnderscores(GivenNames);
    if (plain.find(' ') == std::string::npos)
        return plain;
    std::string r;
    std::string_view rest = GivenNames;
    if (GivenNames.find('_') == std::string::npos) {
        // A blank is sure to be found: without underscores plain equals GivenNames, and plain has
        // one.
        auto blank = rest.find(' ');
        r = std::string(rest.substr(0, blank + 1)); // the first name stays whole
        rest.remove_prefix(blank + 1);
    }
    while (!rest.empty()) {
        char c = rest.front();
        if (c == ' ') {
            rest.remove_prefix(1);
        } else if (c == '_') {
            rest.remove_prefix(1);
            auto close = rest.find('_');
            if (close == std::string_view::npos) {
                r += ' ';
            } else {
                r += std::string(rest.substr(0, close)) + ' ';
                rest.remove_prefix(close + 1);
            }
        } else {
            // Takes the whole first character, so that 'Ö' with its two bytes is not cut; the
            // minimum keeps n inside a text that ends too early.
            std::size_t n = std::min(Utf8CharLength(static_cast<unsigned char>(c)), rest.size());
            r += std::string(rest.substr(0, n)) + ". ";
            auto blank = rest.find(' ');
            rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
        }
    }
    while (!r.empty() && r.back() == ' ')
        r.pop_back();
    return r;
}

void TIndividual::SetSexStr(const std::string& S) {
    // Only the first byte counts, and only as a capital: 'f' gives Unknown. Before '::' the
    // language passes over variables, so Sex::Male is the code although the member is named Sex
    // too.
    TSexCode code = S.empty()     ? Sex::Unknown
                    : S[0] == 'F' ? Sex::Female
                    : S[0] == 'M' ? Sex::Male
                                  : Sex::Unknown;
    if (Sex != code) {
        Sex = code;
        SetModified();
    }
}

std::string TIndividual::GetDescriptionWithPlaces() const {
    std::string bp = Trim(GetBirthDateStr() + " " + Events.GetFirstLocation(EventKind::Birth));
    std::string dp = Trim(GetDeathDateStr() + " " + Events.GetFirstLocation(EventKind::Death));
    std::string p = bp.empty() && dp.empty() ? std::string() : " ( " + bp + " - " + dp + " )";
    return Surname + ", " + RemoveUnderscores(GivenNames) + " " + p;
}

std::string TIndividual::GetNameWithDates() const {
    std::string b = GetBirthDateStr();
    std::string d = GetDeathDateStr();
    std::string s = GetSortName();
    // One date is enough for the brackets, and the hyphen tells which it is: '(1900-)' is a birth,
    // '(-1950)' a death.
    if (!b.empty() || !d.empty())
        s += " (" + b + "-" + d + ")";
    return s;
}

std::string TIndividual::GetSortName() const {
    return Surname + ", " + RemoveUnderscores(GivenNames);
}

std::string TIndividual::GetFullName() const {
    return GivenNames + " " + Surname;
}

std::string TIndividual::GetPlainFullName() const {
    return RemoveUnderscores(GetFullName());
}

std::string TIndividual::GetSexStr() const {
    return Sex == Sex::Female ? "F" : Sex == Sex::Male ? "M" : "-";
}

std::string TIndividual::GetNumberStr() const {
    return std::to_string(Number);
}

std::string TIndividual::GetBirthDateStr() const {
    return Events.GetFirstDateStr(EventKind::Birth);
}

std::string TIndividual::GetDeathDateStr() const {
    return Events.GetFirstDateStr(EventKind::Death);
}

TIndividual* TIndividual::GetFather() const {
    return !FAMC.Empty() && FAMC.GetItem(0) ? FAMC.GetItem(0)->Husband : nullptr;
}

TIndividual* TIndividual::GetMother() const {
    return !FAMC.Empty() && FAMC.GetItem(0) ? FAMC.GetItem(0)->Wife : nullptr;
}

TIndividual* TIndividual::GetPartner(int i) const {
    // These tests let callers loop over FAMS without checks of their own. The result is also
    // nullptr when the family has no other spouse.
    if (i < 0 || i >= FAMS.Count() || !FAMS.GetItem(i))
        return nullptr;
    const TFamily* f = FAMS.GetItem(i);
    return f->Husband == this ? f->Wife : f->Husband;
}

namespace {
// The child record index of Indi in its i-th child-of family, or -1.
int ChildIndex(const TIndividual& Indi, int i, TFamily*& Family) {
    // i counts the person's families, the result counts the family's children: for the third child
    // of its first family, i is 0 and the result 2. When i is out of range Family becomes nullptr
    // and the result -1, so a caller may use Family once the index is not negative.
    Family = i >= 0 && i < Indi.FAMC.Count() ? Indi.FAMC.GetItem(i) : nullptr;
    return Family ? Family->Children.IndexOf(&Indi) : -1;
}
} // namespace

// A person missing from the child list of its own child-of family has
// unknown relations there, and setting them changes nothing.
std::uint8_t TIndividual::GetFRel(int i) const {
    TFamily* f;
    int k = ChildIndex(*this, i, f);
    return k < 0 ? Relation::Unknown : f->Children.GetFRel(k);
}

std::uint8_t TIndividual::GetMRel(int i) const {
    TFamily* f;
    int k = ChildIndex(*this, i, f);
    return k < 0 ? Relation::Unknown : f->Children.GetMRel(k);
}

void TIndividual::SetFRel(int i, std::uint8_t Rel) {
    TFamily* f;
    int k = ChildIndex(*this, i, f);
    if (k >= 0)
        f->Children.SetFRel(k, Rel);
}

void TIndividual::SetMRel(int i, std::uint8_t Rel) {
    TFamily* f;
    int k = ChildIndex(*this, i, f);
    if (k >= 0)
        f->Children.SetMRel(k, Rel);
}

TIndiRep* TIndividual::NewRep() {
    return new TIndiRep(this);
}

void TIndividual::XREF() {
    XREFOwnLinks();
    for (TEvent* e : Events)
        e->XREF();
}

void TIndividual::XREFOwnLinks(const TMissingLinks* Missing) {
    // An identifier may name a record further down the file, so the records have to be in the
    // tree's lists before this runs.
    Resolve(IDFamc, FamTree->FAMilies, FAMC, TellMissing(Missing, *this, TKeptPlace::FamilyChild, "FAMC"));
    Resolve(IDFams, FamTree->FAMilies, FAMS, TellMissing(Missing, *this, TKeptPlace::FamilySpouse, "FAMS"));
    ResolveCounted(IDnotes, FamTree->NOTEs, Notes, TellMissing(Missing, *this, TKeptPlace::NoteLink, "NOTE"));
    ResolveCounted(IDMultimedias, FamTree->Multimedias, Multimedias,
                   TellMissing(Missing, *this, TKeptPlace::ObjectLink, "OBJE"));
}
