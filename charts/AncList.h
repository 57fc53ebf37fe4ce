#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "charts/GraphList.h"

// The ancestor table: the start person (number 1), then generation by
// generation under a heading ("Parents", "Grand-Parents", ...) the fathers
// (2n) and mothers (2n + 1) of the previous generation, in ascending numbers.
// Only the first parent family of a person is followed; a common ancestor is
// listed under each of his numbers, with his ancestors under each.
//
// A build always ends: a person who is his own ancestor is listed again on his
// line but his ancestors are not, generations beyond MaxGenerations are left
// out and no table passes MaxEntries entries. Notice tells what was left out.
class TAncList : public TGraphList {
public:
    static constexpr int MaxGenerations = 100;
    static constexpr std::size_t MaxEntries = 100000;

    explicit TAncList(TIndividual* StartIndi) : TGraphList(StartIndi) {}
    ~TAncList() override = default;

    void Build(const QPaintDevice& Device) override;
    std::string Caption() const override;
    std::string Notice() const override;
    // A person one line, a heading three.
    void CalcSize(TIndiRep& Entry) override;
    void RenderIndi(const TIndiRep& Entry, QPainter& Canvas, double Scale) override;
    // A person's description, right of the number column; a heading does not wrap.
    double TextLeft(const TIndiRep&) const override { return NumberColumn; }

private:
    // Whether the person of entry Index already stands on the line from it down
    // to the start person.
    bool OnOwnLine(std::size_t Index) const;

    std::vector<std::int64_t> ChildOf; // per entry, the entry whose parent it is; -1 for none
    bool Loop = false, GenerationsCut = false, TooManyEntries = false;
    // mm from an entry's x to its text: the width of the highest number, the last one, and a gap.
    double NumberColumn = 0;
};

// The ancestor number of a person's father (2 n) or mother (2 n + 1) from the
// person's number n, all as decimal text of any length.
std::string ParentNumber(std::string_view Child, bool Mother);
// The heading in front of the parents of generation G (1 the start person).
std::string AncestorHeading(int G);
