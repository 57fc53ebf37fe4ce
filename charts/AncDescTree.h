#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "charts/GraphTree.h"

// The four box charts, by mode: 0 the ancestors, 1 the descendants, 2 both,
// 3 the parents and children of the start person (4, inside a build: the box
// alone). Every appearance of a person gets a box of its own, linked to the
// boxes of its parents and partner.
//
// A build always ends: generations beyond 100 before or after the start person
// are left out, a person met again on the line being built (a loop in the
// data) gets a box without relatives, and no chart passes MaxBoxes boxes.
// Notice tells what was left out.
class TAncDescTree : public TGraphTree {
public:
    static constexpr int MaxBoxes = 50000;
    static constexpr std::uint8_t BoxOnly = 4;

    TAncDescTree(TIndividual* StartIndi, std::uint8_t Mode) : TGraphTree(StartIndi), mode(Mode) {}
    ~TAncDescTree() override = default;

    void Build(const QPaintDevice& Device) override;
    std::string Caption() const override;
    std::string Notice() const override;

    // Makes the boxes of Indi at generation Gen and, by Mode, of its relatives;
    // gives the first box made for Indi, nothing when none could be made.
    TIndiRep* Add(int Gen, TIndividual* Indi, std::uint8_t Mode);

    std::uint8_t mode;

private:
    std::unique_ptr<TIndiRep> NewBox(TIndividual* Indi);
    void AddAncestors(int Gen, TIndividual* Indi, std::uint8_t ParentMode, TIndiRep*& Result);
    void AddDescendants(int Gen, TIndividual* Indi, std::uint8_t ChildMode, TIndiRep*& Result);

    std::unordered_set<const TIndividual*> OnLine; // the persons of the Add calls in progress
    int Made = 0;
    bool GenerationsCut = false;
    bool TooManyBoxes = false;
};
