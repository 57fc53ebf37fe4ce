#pragma once

#include <gtest/gtest.h>

#include "model/FamTree.h"

// Every test gets a fresh open tree, released (with its records) afterwards.
class TreeTest : public ::testing::Test {
protected:
    void SetUp() override { SetFamTree(std::make_unique<TFamTree>()); }
    void TearDown() override { SetFamTree(nullptr); }

    static TEvent* AddEvent(TEvents& Events, TEventKind Kind, std::uint16_t Year, std::string Place = {}) {
        auto* e = new TEvent;
        e->EventKind = Kind;
        e->date.Dates[0].Year = Year;
        e->Place.Name = std::move(Place);
        Events.Add(e);
        return e;
    }

    // A family of the given spouses, linked on both sides.
    static TFamily* Marry(TIndividual* Husband, TIndividual* Wife) {
        auto* f = new TFamily("NEW");
        f->Husband = Husband;
        f->Wife = Wife;
        if (Husband)
            Husband->FAMS.Add(f);
        if (Wife)
            Wife->FAMS.Add(f);
        return f;
    }

    static void AddChild(TFamily* Family, TIndividual* Child) {
        Family->Children.Add(Child, 1, 1);
        Child->FAMC.Add(Family);
    }
};
