// Building and balancing the box charts: the descendants chart of a generated
// tree with about 10,000 boxes and the ancestors chart of 12 full generations
// (4,095 boxes), measured on an image of 96 dots per inch with the default layout.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "TreeGenerator.h"
#include "charts/AncDescTree.h"
#include "charts/ChartLayout.h"
#include "model/FamTree.h"

namespace {
const QImage& Device() {
    static const QImage image(16, 16, QImage::Format_RGB32);
    return image;
}

void Measure(benchmark::State& State, TIndividual* Start, std::uint8_t Mode) {
    LoadLayout(CurrentLayout, "Normal");
    TAncDescTree chart(Start, Mode);
    chart.xfactor = chart.yfactor = Device().logicalDpiX() / 25.4;
    for (auto _ : State) {
        chart.Throw();
        chart.Build(Device());
        benchmark::DoNotOptimize(chart.totalwidth);
    }
    State.counters["boxes"] = chart.BoxCount();
    State.counters["generations"] = chart.maxgen - chart.mingen + 1;
}

TIndividual* NewPerson(TreeGenerator::TRandom& R, bool Male, const char* Surname, int Born) {
    auto* p = new TIndividual("NEW");
    p->GivenNames = Male ? TreeGenerator::MaleNames[R.Next(16)] : TreeGenerator::FemaleNames[R.Next(16)];
    p->Surname = Surname;
    p->SetSexStr(Male ? "M" : "F");
    auto* birth = new TEvent;
    birth->EventKind = EventKind::Birth;
    birth->date.SetGEDstr(std::to_string(1 + R.Next(28)) + " " + TreeGenerator::Months[R.Next(12)] + " " +
                          std::to_string(Born));
    birth->Place.Name = TreeGenerator::Places[R.Next(12)];
    p->Events.Add(birth);
    return p;
}

// Descendants of one couple over ten generations: every child marries a
// partner from outside and has from none to four children of its own.
TIndividual* DescendantsTree() {
    TreeGenerator::TRandom r(7);
    TIndividual* root = NewPerson(r, true, "Berg", 1600);
    std::vector<TIndividual*> generation = {root};
    for (int g = 1; g <= 10; ++g) {
        std::vector<TIndividual*> children;
        for (TIndividual* p : generation) {
            const bool male = p->Sex == Sex::Male;
            TIndividual* partner = NewPerson(r, !male, TreeGenerator::Surnames[r.Next(16)], 1600 + 25 * g);
            auto* family = new TFamily("NEW");
            family->Husband = male ? p : partner;
            family->Wife = male ? partner : p;
            p->FAMS.Add(family);
            partner->FAMS.Add(family);
            const int count = g == 1 ? 4 : static_cast<int>(r.Next(5));
            for (int c = 0; c < count; ++c) {
                TIndividual* child = NewPerson(r, r.Next(2) == 0, family->Husband->Surname.c_str(), 1625 + 25 * g);
                family->Children.Add(child, 1, 1);
                child->FAMC.Add(family);
                children.push_back(child);
            }
        }
        generation = std::move(children);
    }
    return root;
}

void BM_DescendantsChart(benchmark::State& State) {
    SetFamTree(std::make_unique<TFamTree>());
    Measure(State, DescendantsTree(), 1);
    SetFamTree(nullptr);
}
BENCHMARK(BM_DescendantsChart)->Unit(benchmark::kMillisecond);

// Every person of 11 generations above the start person has both parents, and
// no ancestor comes twice.
void BM_AncestorsChart(benchmark::State& State) {
    SetFamTree(std::make_unique<TFamTree>());
    std::vector<TIndividual*> generation = {new TIndividual("NEW")};
    TIndividual* start = generation.front();
    for (int g = 1; g < 12; ++g) {
        std::vector<TIndividual*> parents;
        for (TIndividual* child : generation) {
            auto* father = new TIndividual("NEW");
            auto* mother = new TIndividual("NEW");
            father->SetGEDName("Hans /Berg/");
            father->SetSexStr("M");
            mother->SetGEDName("Anna /Wolf/");
            mother->SetSexStr("F");
            auto* family = new TFamily("NEW");
            family->Husband = father;
            family->Wife = mother;
            father->FAMS.Add(family);
            mother->FAMS.Add(family);
            family->Children.Add(child, 1, 1);
            child->FAMC.Add(family);
            parents.push_back(father);
            parents.push_back(mother);
        }
        generation = std::move(parents);
    }
    Measure(State, start, 0);
    SetFamTree(nullptr);
}
BENCHMARK(BM_AncestorsChart)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
