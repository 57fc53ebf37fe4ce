#pragma once

#include <cstdint>

#include "charts/GraphList.h"

// The indented descendants list (mode 1): a person's numbered line, then for
// each of the person's families the partner's line ("+ ") and, one level
// deeper, the children, each with their own lines before the next child. Mode
// 0 lists a person's parents the same way instead. The number of a line is its
// level plus one.
//
// A person who already has a line (a partner who is also a descendant, or a
// loop in the data) gets a numbered line without relatives, so every build
// ends; the walk keeps its own stack, so a line of any depth does not overrun
// the program's.
class TAncDescList : public TGraphList {
public:
    TAncDescList(TIndividual* StartIndi, std::uint8_t Mode) : TGraphList(StartIndi), mode(Mode) {}
    ~TAncDescList() override = default;

    void Build(const QPaintDevice& Device) override;
    std::string Caption() const override;
    void CalcSize(TIndiRep& Entry) override;
    void RenderIndi(const TIndiRep& Entry, QPainter& Canvas, double Scale) override;
    // The description, after "+ " on a partner's line, beside the line's number.
    QString WrappingText(const TIndiRep& Entry) const override;
    double TextLeft(const TIndiRep& Entry) const override;

    // Lists Indi at Level and, by Mode, its relatives.
    void Add(int Level, TIndividual* Indi, std::uint8_t Mode);
    // The indent per level in mm: at most 10, and the indents of the deepest
    // level take at most a third of the printable width, so that two thirds
    // are left to its text.
    double Indent() const;

    std::uint8_t mode;
};
