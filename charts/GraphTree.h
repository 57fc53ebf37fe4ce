#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "charts/GraphOutput.h"
#include "model/IndiRep.h"

// The box charts: the boxes in one row per generation (the start person's 0,
// ancestors above, descendants below), placed, drawn with the lines from
// children to parents, and found under a point. The builder decides which
// boxes exist and then calls Balance.
class TGraphTree : public TGraphOutput {
public:
    static constexpr int MinGeneration = -100, MaxGeneration = 100;

    explicit TGraphTree(TIndividual* StartIndi) : TGraphOutput(StartIndi) {}
    ~TGraphTree() override;

    void Throw() override;
    void Render(QPainter& Canvas, double Scale) override;
    void SelectIndi(TIndividual* Indi, double Scale) override;
    TIndividual* WhoIsAt(int Page, double X, double Y) const override;
    // The boxes and the three strokes of every connector.
    std::vector<TChartArea> DrawnAreas() const override;
    // One row of boxes.
    double ScrollStep() const override { return RowStep; }

    // Whether a box in the rows mingen to maxgen - 1 shows Indi.
    bool intree(const TIndividual* Indi) const;
    // The boxes of generation Gen, left to right.
    const std::vector<std::unique_ptr<TIndiRep>>& Row(int Gen) const { return genlists[Gen - MinGeneration]; }
    int BoxCount() const { return Boxes; }
    // The lowest bottom edge of the boxes of generation Gen, in mm.
    double RowBottom(int Gen) const;
    // Where the connectors from generation Gen to its parents run across: half
    // way between the row's top edge and the lowest bottom edge of the row
    // above, so that boxes of different heights share one line.
    double ConnectorLevel(int Gen) const;

    // The layout steps: first placement, pushing boxes apart, centring couples
    // and children, and all of it with its 100 passes.
    void TreeCalcFirst(const QPaintDevice& Device);
    void RemoveOverlaps();
    void BalanceGeneration(int Gen);
    void Balance(const QPaintDevice& Device);

    std::int32_t mingen = 0; // the rows that hold boxes; 0 and 0 while empty
    std::int32_t maxgen = 0;

protected:
    // Widens the rows in use to Gen.
    void UseGeneration(int Gen);
    // Puts the box at the right end of row Gen, which owns it from now on.
    TIndiRep* AppendToRow(int Gen, std::unique_ptr<TIndiRep> Box);

private:
    std::vector<std::unique_ptr<TIndiRep>>& RowAt(int Gen) { return genlists[Gen - MinGeneration]; }
    void RemoveRowOverlaps(int Gen);
    // For every box of the rows mingen to maxgen - 1, the boxes of the next row
    // that have it as father or mother, found once per layout.
    struct TChildIndex {
        std::vector<int> Start; // per box of the row, where its children begin; one more at the end
        std::vector<TIndiRep*> Children;
    };
    void IndexChildren();

    std::array<std::vector<std::unique_ptr<TIndiRep>>, MaxGeneration - MinGeneration + 1> genlists;
    std::unordered_map<const TIndividual*, int>
        LowestGenerationOf; // of the rows that hold a box of the person
    int Boxes = 0;
    double RowStep = 0;                  // mm from one row's top to the next, as the last layout measured it
    std::vector<TChildIndex> ChildIndex; // per row from mingen; empty when stale
};
