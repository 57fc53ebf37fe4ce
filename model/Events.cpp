#include "model/FamTree.h"
#include "model/FreeRecords.h"

TSubmitter* TSubmitters::GetXRefID(const std::string& XRef) const {
    for (TSubmitter* s : Items)
        if (s->XRef == XRef)
            return s;
    return nullptr;
}

TEvent* TEvents::FindFirst(TEventKind Kind) const {
    for (TEvent* e : Items)
        if (e->EventKind == Kind)
            return e;
    return nullptr;
}

std::string TEvents::GetFirstLocation(TEventKind Kind) const {
    const TEvent* e = FindFirst(Kind);
    return e ? e->Place.Name : std::string();
}

std::string TEvents::GetFirstDateStr(TEventKind Kind) const {
    const TEvent* e = FindFirst(Kind);
    return e ? e->GetDateStr() : std::string();
}

int TEvents::FirstYear(TEventKind Kind) const {
    const TEvent* e = FindFirst(Kind);
    return e ? e->date.Dates[0].Year : 0;
}

TEvent* TEvents::FirstOrNew(TEventKind Kind) {
    TEvent* e = FindFirst(Kind);
    if (!e) {
        e = new TEvent;
        Add(e);
    }
    e->EventKind = Kind;
    return e;
}

void TEvents::FreeIfEmpty(TEvent* Event) {
    if (!Event->Empty())
        return;
    FreeEvent(*this, Event);
    SetModified();
}

void TEvents::SetFirstLocation(TEventKind Kind, const std::string& Place) {
    if (!Place.empty()) {
        TEvent* e = FirstOrNew(Kind);
        if (e->Place.Name != Place) {
            e->Place.Name = Place;
            SetModified();
        }
    } else if (TEvent* e = FindFirst(Kind)) {
        if (!e->Place.Name.empty()) {
            e->Place.Name.clear();
            SetModified();
        }
        FreeIfEmpty(e);
    }
}

void TEvents::SetFirstDateStr(TEventKind Kind, const std::string& Text) {
    if (!Text.empty()) {
        FirstOrNew(Kind)->SetDateStr(Text); // a new event marks the tree modified as it is made
    } else if (TEvent* e = FindFirst(Kind)) {
        e->SetDateStr(Text);
        FreeIfEmpty(e);
    }
}

namespace {
// -1 when B's part is greater, 1 when smaller, 0 when equal or either is unknown;
// Decided tells whether the comparison ends here.
int ComparePart(std::uint16_t A, std::uint16_t B, bool& Decided) {
    Decided = true;
    if (A == 0 || B == 0)
        return 0;
    if (A < B)
        return -1;
    if (A > B)
        return 1;
    Decided = false;
    return 0;
}
} // namespace

int CompareDates(const TDate& A, const TDate& B) {
    const TDateTriple& a = A.Dates[0];
    const TDateTriple& b = B.Dates[0];
    bool decided;
    int r = ComparePart(a.Year, b.Year, decided);
    if (decided)
        return r;
    r = ComparePart(a.Month, b.Month, decided);
    if (decided)
        return r;
    return ComparePart(a.Day, b.Day, decided);
}

int CompareEvents(const TEvent& A, const TEvent& B) {
    int r = CompareDates(A.date, B.date);
    if (r != 0)
        return r;
    return A.EventKind < B.EventKind ? -1 : A.EventKind > B.EventKind ? 1 : 0;
}

void TEvents::SortByDate() {
    // Insertion sort: it only ever compares neighbours and moves an event past
    // those that sort strictly after it, so it is well defined for a
    // comparison that is not a strict weak ordering. A person has few events.
    for (std::size_t i = 1; i < Items.size(); ++i) {
        TEvent* e = Items[i];
        std::size_t j = i;
        while (j > 0 && CompareEvents(*e, *Items[j - 1]) < 0) {
            Items[j] = Items[j - 1];
            --j;
        }
        Items[j] = e;
    }
}
