#pragma once

#include "charts/GraphList.h"

// The list of all persons of the open family tree, one line each, by sort name
// in the user's collation without regard to case; persons with equal sort
// names keep the tree's order. It has no start person.
class TIndiList : public TGraphList {
public:
    explicit TIndiList(TIndividual* StartIndi = nullptr) : TGraphList(StartIndi) {}
    ~TIndiList() override = default;

    void Build(const QPaintDevice& Device) override;
    std::string Caption() const override;
    void CalcSize(TIndiRep& Entry) override;
    void RenderIndi(const TIndiRep& Entry, QPainter& Canvas, double Scale) override;
    // The description.
};
