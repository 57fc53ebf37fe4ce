// Building and balancing the box charts: the descendants chart of a generated
// tree with about 10,000 boxes and the ancestors chart of 12 full generations
// (4,095 boxes), measured on an image of 96 dots per inch with the default layout.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "ChartTrees.h"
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

void BM_DescendantsChart(benchmark::State& State) {
    SetFamTree(std::make_unique<TFamTree>());
    Measure(State, ChartTrees::DescendantsTree(), 1);
    SetFamTree(nullptr);
}
BENCHMARK(BM_DescendantsChart)->Unit(benchmark::kMillisecond);

// Every person of 11 generations above the start person has both parents, and
// no ancestor comes twice.
void BM_AncestorsChart(benchmark::State& State) {
    SetFamTree(std::make_unique<TFamTree>());
    std::vector<TIndividual*> generation = {FamTree->New<TIndividual>("NEW")};
    TIndividual* start = generation.front();
    for (int g = 1; g < 12; ++g) {
        std::vector<TIndividual*> parents;
        for (TIndividual* child : generation) {
            auto* father = FamTree->New<TIndividual>("NEW");
            auto* mother = FamTree->New<TIndividual>("NEW");
            father->SetGEDName("Hans /Berg/");
            father->SetSexStr("M");
            mother->SetGEDName("Anna /Wolf/");
            mother->SetSexStr("F");
            auto* family = FamTree->New<TFamily>("NEW");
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
