/*
 * Opens a tree before each test and closes it afterwards through SetFamTree, while the static
 * helpers pass straight on to TreeBuilding, so that test bodies can build families and events with
 * short, unqualified calls.
 */
#pragma once

#include <gtest/gtest.h>

#include "../TreeBuilding.h"
#include "model/FamTree.h"

// Every test gets a fresh open tree, released (with its records) afterwards.
class TreeTest : public ::testing::Test {
protected:
    void SetUp() override { SetFamTree(std::make_unique<TFamTree>()); }
    void TearDown() override { SetFamTree(nullptr); }

    static TEvent* AddEvent(TEvents& Events, TEventKind Kind, std::uint16_t Year, std::string Place = {}) {
        return TreeBuilding::AddEvent(Events, Kind, Year, std::move(Place));
    }
    static TFamily* Marry(TIndividual* Husband, TIndividual* Wife) {
        return TreeBuilding::Marry(Husband, Wife);
    }
    static void AddChild(TFamily* Family, TIndividual* Child) { TreeBuilding::AddChild(Family, Child); }
};
