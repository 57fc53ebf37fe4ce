/*
 * Builds a man, a woman and a family with fixed names, places and dates on the first call of
 * SampleCouple and returns the same couple afterwards. TOwnedSampleCouple owns all five objects,
 * while its View holds plain pointers to them for the callers, who must not delete them.
 */
#include "charts/SampleCouple.h"

#include <memory>

#include "model/FamTree.h"
#include "model/IndiRep.h"

namespace {
// The fields are filled in directly: the model's setters would mark the tree
// that is open, to which the couple does not belong.
void AddEvent(TEvents& Events, TEventKind Kind, const std::string& Place, TDateTriple Date) {
    auto* event = new TEvent;
    event->EventKind = Kind;
    event->Place.Name = Place;
    event->date.Dates[0] = Date;
    Events.Add(event);
}

std::unique_ptr<TIndividual> MakePerson(TSexCode Sex) {
    auto person = std::make_unique<TIndividual>("ID");
    person->Surname = "Nachname";
    person->GivenNames = "Vorname Zweitname";
    person->Sex = Sex;
    AddEvent(person->Events, EventKind::Birth, "Geburtsort", {10, 10, 1900});
    AddEvent(person->Events, EventKind::Death, "Sterbeort", {11, 11, 1900});
    return person;
}

struct TOwnedSampleCouple {
    TOwnedSampleCouple() {
        Male = MakePerson(Sex::Male);
        Female = MakePerson(Sex::Female);
        Family = std::make_unique<TFamily>("ID");
        AddEvent(Family->events, EventKind::Marriage, "Heiratsort", {12, 12, 1920});
        MaleRep.reset(Male->NewRep());
        FemaleRep.reset(Female->NewRep());
        // Filled last, when all five pointers exist; it stays valid because none of the owners is
        // reset before the destructor.
        View = {Male.get(), Female.get(), Family.get(), MaleRep.get(), FemaleRep.get()};
    }
    ~TOwnedSampleCouple() {
        // The representations go before the persons whose NewRep made them.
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
