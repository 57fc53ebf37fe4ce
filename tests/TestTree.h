#pragma once

// Small family trees for the tests of the person filters, the person dialog and
// the person commands: an open tree for the test's lifetime and helpers that link
// persons and families on both sides.

#include <memory>
#include <string>

#include "TreeBuilding.h"
#include "model/FamTree.h"

class TTestTree {
public:
    TTestTree() { SetFamTree(std::make_unique<TFamTree>()); }
    ~TTestTree() { SetFamTree(nullptr); }
    TTestTree(const TTestTree&) = delete;
    TTestTree& operator=(const TTestTree&) = delete;

    static TEvent* AddEvent(TEvents& Events, TEventKind Kind, std::uint16_t Year,
                            std::string Description = {}) {
        TEvent* e = TreeBuilding::AddEvent(Events, Kind, Year);
        e->Description = std::move(Description);
        return e;
    }

    // Sex "M", "F" or "-"; a birth year of 0 records no birth.
    static TIndividual* Person(const std::string& GivenNames, const std::string& Surname,
                               const char* Sex = "-", std::uint16_t BirthYear = 0) {
        auto* p = FamTree->New<TIndividual>("NEW");
        p->GivenNames = GivenNames;
        p->Surname = Surname;
        p->SetSexStr(Sex);
        if (BirthYear)
            AddEvent(p->Events, EventKind::Birth, BirthYear);
        return p;
    }

    static TFamily* Marry(TIndividual* Husband, TIndividual* Wife) {
        return TreeBuilding::Marry(Husband, Wife);
    }
    static void AddChild(TFamily* Family, TIndividual* Child) { TreeBuilding::AddChild(Family, Child); }

    // Layers persons per generation, Width persons each, no dates; the parents
    // of each layer are the next layer, and the last layer's parents are the
    // first, so every person is among his own ancestors and the ancestry of
    // anyone reaches the whole tree. Half the persons are men.
    static void BuildCycle(int Layers, int Width) {
        std::vector<std::vector<TIndividual*>> layer(Layers);
        for (int l = 0; l < Layers; ++l)
            for (int i = 0; i < Width; ++i)
                layer[l].push_back(
                    Person("P" + std::to_string(i), "L" + std::to_string(l), i % 2 ? "F" : "M"));
        for (int l = 0; l < Layers; ++l) {
            const auto& parents = layer[(l + 1) % Layers];
            std::vector<TFamily*> families;
            for (int j = 0; j + 1 < Width; j += 2)
                families.push_back(Marry(parents[j], parents[j + 1]));
            for (int i = 0; i < Width; ++i)
                AddChild(families[static_cast<std::size_t>(i) % families.size()], layer[l][i]);
        }
    }
};
