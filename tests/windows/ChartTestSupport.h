#pragma once

// Small family trees and a plain chart layout for the chart tests.

#include <QImage>
#include <QLineEdit>
#include <QStringList>
#include <memory>

#include "../TreeBuilding.h"
#include "charts/AncDescTree.h"
#include "charts/ChartLayout.h"
#include "charts/GraphForm.h"
#include "charts/PrintLayoutForm.h"
#include "model/FamTree.h"

namespace ChartTest {

using namespace TreeBuilding;

// The device texts are measured on: an image of 96 dots per inch.
inline const QImage& Device() {
    static const QImage image(16, 16, QImage::Format_RGB32);
    return image;
}
inline double Factor() {
    return Device().logicalDpiX() / 25.4;
}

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

// Margins of 10 mm on every side, taken over by the page setup; for init().
inline bool UseTenMillimetreMargins(TPrintLayoutForm& PageSetup) {
    for (QLineEdit* e :
         {PageSetup.TopMarginMM, PageSetup.LeftMarginMM, PageSetup.RightMarginMM, PageSetup.BottomMarginMM})
        e->setText("10");
    return PageSetup.Check(false);
}

// A chart window of Kind from Start, of Size, built and shown.
inline std::unique_ptr<TGraphForm> OpenChart(TIndividual* Start, TChartKind Kind, QSize Size) {
    auto form = std::make_unique<TGraphForm>();
    form->StartIndi = Start;
    form->resize(Size);
    form->CreateOutput(Kind);
    form->show();
    return form;
}

inline TIndividual* Person(const std::string& Given, const char* SexText,
                           const std::string& Surname = "Berg") {
    auto* p = FamTree->New<TIndividual>("NEW");
    p->GivenNames = Given;
    p->Surname = Surname;
    p->SetSexStr(SexText);
    return p;
}

// A family of the two with the children, linked on both sides.
inline TFamily* Family(TIndividual* Husband, TIndividual* Wife,
                       std::initializer_list<TIndividual*> Children = {}) {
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

inline TIndiRep* Box(const TGraphTree& Chart, int Gen, int Index) {
    return Chart.Row(Gen)[Index].get();
}

inline TIndividual* Dated(const std::string& Given, const char* SexText, const std::string& Surname, int Born,
                          const std::string& Place, int Died = 0) {
    TIndividual* p = Person(Given, SexText, Surname);
    TEvent* birth = AddEvent(p->Events, EventKind::Birth, static_cast<std::uint16_t>(Born), Place);
    birth->date.Dates[0].Day = 12;
    birth->date.Dates[0].Month = 3;
    if (Died) {
        TEvent* death = AddEvent(p->Events, EventKind::Death, static_cast<std::uint16_t>(Died), "Hamburg");
        death->date.DateType = DateKind::About;
    }
    return p;
}

// Three generations of ancestors and two of descendants, with a second marriage.
inline TIndividual* SampleTree() {
    TIndividual* start = Dated("Johann _Friedrich_", "M", "Berg", 1850, "Kiel", 1921);
    TIndividual* father = Dated("Heinrich", "M", "Berg", 1820, "Lübeck", 1880);
    TIndividual* mother = Dated("Anna Maria", "F", "Schröder", 1824, "Eutin", 1890);
    Family(father, mother, {start, Dated("Sophie", "F", "Berg", 1852, "Kiel")});
    Family(Dated("Peter", "M", "Berg", 1790, "Plön", 1850), Dated("Käthe", "F", "Wolf", 1795, "Husum"),
           {father});
    Family(Dated("Otto", "M", "Schröder", 1800, "Eutin"), Dated("Clara", "F", "Neumann", 1801, "Kiel"),
           {mother});
    TIndividual* son = Dated("Karl", "M", "Berg", 1876, "Kiel", 1950);
    Family(start, Dated("Elisabeth", "F", "Koch", 1853, "Rostock", 1880),
           {son, Dated("Margarethe", "F", "Berg", 1878, "Kiel")});
    Family(start, Dated("Louise", "F", "Meyer", 1860, "Bremen"),
           {Dated("Ernst", "M", "Berg", 1885, "Bremen")});
    Family(son, Dated("Frieda", "F", "Weber", 1880, "Hannover"),
           {Dated("Walter", "M", "Berg", 1905, "Kiel"), Dated("Ida", "F", "Berg", 1907, "Kiel")});
    return start;
}

// Generations of one line with long names and places, each son with a wife:
// the descendants list of the first runs deep and its lines wrap.
struct TLineOfGenerations {
    TIndividual* First;
    TIndividual* Last;
};
inline TLineOfGenerations LongLineOfGenerations(int Generations) {
    TIndividual* first = nullptr;
    TIndividual* last = nullptr;
    for (int g = 0; g < Generations; ++g) {
        TIndividual* p =
            Dated("Johann Friedrich Wilhelm " + std::to_string(g), "M", "Berg-Schröder-Neumann",
                  1000 + 25 * g, "Sankt Peter-Ording an der Nordsee, Schleswig-Holstein", 1070 + 25 * g);
        if (last)
            Family(last, Dated("Anna", "F", "Koch", 1000 + 25 * g, "Kiel"), {p});
        first = first ? first : p;
        last = p;
    }
    return {first, last};
}

} // namespace ChartTest
