#pragma once

// Small family trees and a plain chart layout for the chart tests.

#include <QImage>
#include <QStringList>
#include <memory>

#include "../TreeBuilding.h"
#include "charts/AncDescTree.h"
#include "charts/ChartLayout.h"
#include "model/FamTree.h"

namespace ChartTest {

using namespace TreeBuilding;

// The device texts are measured on: an image of 96 dots per inch.
inline const QImage& Device() {
    static const QImage image(16, 16, QImage::Format_RGB32);
    return image;
}
inline double Factor() { return Device().logicalDpiX() / 25.4; }

// Boxes without texts, 10 mm wide and 8 mm high, and marriage boxes 0 mm
// high: every row is 8 - 1 + 0 + 3 = 10 mm high, whatever fonts there are.
inline void UsePlainLayout() {
    LoadLayout(CurrentLayout, "Normal");
    CurrentLayout.NameStyle = 9;
    CurrentLayout.BirthStyle = 0;
    CurrentLayout.DeathStyle = 0;
    CurrentLayout.MarriageStyle = 0;
    for (TPersonBoxStyle* s : {&CurrentLayout.Male, &CurrentLayout.Female}) {
        s->SpaceBLeft = s->SpaceBRight = 5;
        s->SpaceBTop = s->SpaceBBottom = 4;
    }
    CurrentLayout.BackSpaceBTop = CurrentLayout.BackSpaceBBottom = 0;
    CurrentLayout.BackSpaceBLeft = CurrentLayout.BackSpaceBRight = 0;
}

inline TIndividual* Person(const std::string& Given, const char* SexText, const std::string& Surname = "Berg") {
    auto* p = new TIndividual("NEW");
    p->GivenNames = Given;
    p->Surname = Surname;
    p->SetSexStr(SexText);
    return p;
}

// A family of the two with the children, linked on both sides.
inline TFamily* Family(TIndividual* Husband, TIndividual* Wife, std::initializer_list<TIndividual*> Children = {}) {
    TFamily* f = Marry(Husband, Wife);
    for (TIndividual* c : Children)
        AddChild(f, c);
    return f;
}

inline std::unique_ptr<TAncDescTree> Built(TIndividual* Start, std::uint8_t Mode) {
    auto chart = std::make_unique<TAncDescTree>(Start, Mode);
    chart->xfactor = chart->yfactor = Factor();
    chart->Build(Device());
    return chart;
}

// The given names of a row's boxes, left to right.
inline QString Names(const TGraphTree& Chart, int Gen) {
    QStringList names;
    for (const auto& box : Chart.Row(Gen))
        names << QString::fromStdString(box->indi->GivenNames);
    return names.join(' ');
}

inline QList<double> Xs(const TGraphTree& Chart, int Gen) {
    QList<double> xs;
    for (const auto& box : Chart.Row(Gen))
        xs << box->x;
    return xs;
}

inline TIndiRep* Box(const TGraphTree& Chart, int Gen, int Index) { return Chart.Row(Gen)[Index].get(); }

} // namespace ChartTest
