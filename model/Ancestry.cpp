#include "model/Ancestry.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "model/FamTree.h"

std::int32_t AncestryDepth = 0;

namespace {
constexpr int DepthLimit = 100;
constexpr int YoungestParent = 15; // youngest age at marriage and at a child's birth
constexpr int OldestParent = 100;  // oldest age at marriage and at a child's birth
constexpr int PartnerAgeGap = 25;  // largest age difference between partners
constexpr int OldestFather = 60;
constexpr int OldestMother = 45;
constexpr int NarrowRange = 10; // a range this narrow is not refined by the parents
constexpr int OpenRange = 9999;

struct DepthGuard {
    DepthGuard() { ++AncestryDepth; }
    ~DepthGuard() { --AncestryDepth; }
};

bool Cancelled(const std::atomic<bool>* Cancel) {
    return Cancel && Cancel->load(std::memory_order_relaxed);
}

// Visits each parent that the person's parent families name, until Visit
// answers true; whether one did.
template <class TVisit> bool AnyParent(const TIndividual& Person, TVisit Visit) {
    for (const TFamily* f : Person.FAMC)
        if (f)
            for (const TIndividual* parent : {f->Husband, f->Wife})
                if (parent && Visit(*parent))
                    return true;
    return false;
}

struct YearRange {
    int Lo = -OpenRange, Hi = OpenRange;
    void AtMost(int y) { Hi = std::min(Hi, y); }
    void AtLeast(int y) { Lo = std::max(Lo, y); }
};
} // namespace

// Walk stamps: every call takes a new stamp, and a person whose stamp equals
// it has been visited in this call. This keeps each walk linear in the number
// of ancestors even where the data holds cycles or pedigree collapse.
class TAncestryWalk {
public:
    explicit TAncestryWalk(const std::atomic<bool>* Cancel) : Stamp(++LastStamp), Cancel(Cancel) {}

    bool HasAncestor(const TIndividual& Start, const TIndividual* Target) {
        DepthGuard guard;
        // Breadth first, one generation per step: the generation at distance d
        // is compared while the depth counter would be below the limit there.
        std::vector<const TIndividual*> generation{&Start}, parents;
        Start.WalkStamp = Stamp;
        for (int depth = AncestryDepth; depth < DepthLimit && !generation.empty(); ++depth) {
            for (const TIndividual* person : generation)
                if (AnyParent(*person, [&](const TIndividual& Parent) {
                        if (&Parent == Target)
                            return true;
                        if (Parent.WalkStamp != Stamp) {
                            Parent.WalkStamp = Stamp;
                            parents.push_back(&Parent);
                        }
                        return false;
                    }))
                    return true;
            if (Cancelled(Cancel))
                return false;
            generation.swap(parents);
            parents.clear();
        }
        return false;
    }

    int EstimateBirthYear(const TIndividual& Person) {
        if (AncestryDepth > DepthLimit || Cancelled(Cancel))
            return 0;
        if (Person.WalkStamp == Stamp) // a person met again: its estimate, or unknown inside a cycle
            return Person.WalkInProgress ? 0 : Person.WalkEstimate;
        DepthGuard guard;
        Person.WalkStamp = Stamp;
        Person.WalkInProgress = true;
        Person.WalkEstimate = Estimate(Person);
        Person.WalkInProgress = false;
        return Person.WalkEstimate;
    }

private:
    int Estimate(const TIndividual& Person) {
        if (int y = Person.Events.FirstYear(EventKind::Birth))
            return y;
        if (int y = Person.Events.FirstYear(EventKind::Christening))
            return y;
        YearRange r;
        for (int i = 0; i < Person.FAMS.Count(); ++i) {
            const TFamily* f = Person.FAMS.GetItem(i);
            if (!f)
                continue;
            if (int m = f->events.FirstYear(EventKind::Marriage)) {
                r.AtMost(m - YoungestParent);
                r.AtLeast(m - OldestParent);
            }
            if (const TIndividual* partner = Person.GetPartner(i))
                if (int p = partner->Events.FirstYear(EventKind::Birth)) {
                    r.AtMost(p + PartnerAgeGap);
                    r.AtLeast(p - PartnerAgeGap);
                }
            for (int k = 0; k < f->Children.count(); ++k)
                if (const TIndividual* child = f->Children.GetIndi(k))
                    if (int c = child->Events.FirstYear(EventKind::Birth)) {
                        r.AtMost(c - YoungestParent);
                        r.AtLeast(c - OldestParent);
                    }
        }
        if (r.Lo < r.Hi && r.Hi - r.Lo > NarrowRange)
            for (const TFamily* f : Person.FAMC) {
                if (!f)
                    continue;
                if (f->Husband)
                    if (int y = EstimateBirthYear(*f->Husband)) {
                        r.AtLeast(y + YoungestParent);
                        r.AtMost(y + OldestFather);
                    }
                if (f->Wife)
                    if (int y = EstimateBirthYear(*f->Wife)) {
                        r.AtLeast(y + YoungestParent);
                        r.AtMost(y + OldestMother);
                    }
            }
        return (r.Lo + r.Hi) / 2;
    }

    static inline std::uint32_t LastStamp = 0;
    std::uint32_t Stamp;
    const std::atomic<bool>* Cancel;
};

bool TIndividual::HasAncestor(const TIndividual* Target, const std::atomic<bool>* Cancel) const {
    return TAncestryWalk(Cancel).HasAncestor(*this, Target);
}

int TIndividual::EstimateBirthYear(const std::atomic<bool>* Cancel) const {
    return TAncestryWalk(Cancel).EstimateBirthYear(*this);
}

namespace {
// The date of the first event of the first kind whose first event has a year;
// an empty date when none has.
TDate FirstDateWithYear(const TEvents& Events, std::initializer_list<TEventKind> Kinds) {
    for (TEventKind kind : Kinds)
        if (const TEvent* e = Events.FindFirst(kind); e && e->date.Dates[0].Year != 0)
            return e->date;
    return {};
}
} // namespace

std::pair<TDate, TDate> TIndividual::CalcLifeSpan() const {
    return {FirstDateWithYear(Events, {EventKind::Birth, EventKind::Christening}),
            FirstDateWithYear(Events, {EventKind::Death, EventKind::Burial, EventKind::Cremation})};
}

bool IsAncestorOf(const TIndividual& Ancestor, const TIndividual& Person) {
    std::unordered_set<const TIndividual*> seen{&Person};
    std::vector<const TIndividual*> open{&Person};
    while (!open.empty()) {
        const TIndividual* person = open.back();
        open.pop_back();
        if (AnyParent(*person, [&](const TIndividual& Parent) {
                if (&Parent == &Ancestor)
                    return true;
                if (seen.insert(&Parent).second)
                    open.push_back(&Parent);
                return false;
            }))
            return true;
    }
    return false;
}

bool LinkWouldLoop(const TIndividual& Parent, const TIndividual& Child) {
    return &Parent == &Child || IsAncestorOf(Child, Parent);
}
