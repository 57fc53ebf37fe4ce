/*
 * Builds two persons and a family once, while no tree is open, and hands out plain pointers to
 * them. A guard sets the global FamTree aside while the records are made, and again while they are
 * freed at the end of the program.
 */
#include "charts/SampleCouple.h"

#include <memory>

#include "model/FamTree.h"
#include "model/IndiRep.h"

namespace {
// Records join, and mark modified, the tree that is open while they are made or
// freed; the sample couple is made and freed while none is.
class TNoOpenTree {
public:
    TNoOpenTree() : Open(FamTree) { FamTree = nullptr; }
    ~TNoOpenTree() { FamTree = Open; }
    // A copy would put the same tree back a second time, perhaps after another one was opened.
    TNoOpenTree(const TNoOpenTree&) = delete;
    TNoOpenTree& operator=(const TNoOpenTree&) = delete;

private:
    TFamTree* Open;
};

void SetEvent(TEvents& Events, TEventKind Kind, const std::string& Place, const std::string& GedDate) {
    Events.SetFirstLocation(Kind, Place);
    // SetFirstLocation has to come first: the result of FindFirst is used unchecked, so the event
    // must exist by now.
    Events.FindFirst(Kind)->date.SetGEDstr(GedDate);
}

std::unique_ptr<TIndividual> MakePerson(const char* SexText) {
    auto person = std::make_unique<TIndividual>("ID");
    person->SetGEDName("/Nachname/ Vorname Zweitname");
    person->SetSexStr(SexText);
    SetEvent(person->Events, EventKind::Birth, "Geburtsort", "10 OCT 1900");
    SetEvent(person->Events, EventKind::Death, "Sterbeort", "11 NOV 1900");
    return person;
}

struct TOwnedSampleCouple {
    TOwnedSampleCouple() {
        TNoOpenTree detached;
        Male = MakePerson("M");
        Female = MakePerson("F");
        Family = std::make_unique<TFamily>("ID");
        SetEvent(Family->events, EventKind::Marriage, "Heiratsort", "12 DEC 1920");
        MaleRep.reset(Male->NewRep());
        FemaleRep.reset(Female->NewRep());
        // The view owns nothing; its pointers live as long as this struct.
        View = {Male.get(), Female.get(), Family.get(), MaleRep.get(), FemaleRep.get()};
    }
    ~TOwnedSampleCouple() {
        TNoOpenTree detached;
        // Freed here because the members' own destructors run after the guard has put the open
        // tree back.
        MaleRep.reset();
        FemaleRep.reset();
        Family.reset();
        Female.reset();
        Male.reset();
    }

    std::unique_ptr<TIndividual> Male, Female;
    std::unique_ptr<TFamily> Family;
    std::unique_ptr<TIndiRep> MaleRep, FemaleRep;
    TSampleCouple View{};
};
} // namespace

const TSampleCouple& SampleCouple() {
    static TOwnedSampleCouple couple;
    return couple.View;
}
