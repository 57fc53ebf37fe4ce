// The places window's list over the generated tree of 100,000 persons: every
// event's place found among the places, then the places sorted by the user's
// collation; and the person list of the largest place as it is shown.

#include <benchmark/benchmark.h>

#include <QLocale>

#include <algorithm>

#include "editing/lists/LocationsPlaceList.h"
#include "gedcom/GedcomReader.h"
#include "model/FamTree.h"
#include "support/TreeGenerator.h"

namespace {
constexpr int Persons = 100000;

void LoadTree() {
    if (FamTree && FamTree->INDIviduals.Count() == Persons)
        return;
    ReadGedcomBytes(TreeGenerator::Generate(Persons));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void CollectAllPlaces(benchmark::State& State) {
    LoadTree();
    for (auto _ : State)
        benchmark::DoNotOptimize(CollectLocations(*FamTree));
}
BENCHMARK(CollectAllPlaces)->Unit(benchmark::kMillisecond);

void SortLargestPlace(benchmark::State& State) {
    LoadTree();
    const std::vector<TLocation> places = CollectLocations(*FamTree);
    const TLocation& largest =
        *std::max_element(places.begin(), places.end(),
                          [](const auto& a, const auto& b) { return a.People.size() < b.People.size(); });
    State.counters["persons"] = static_cast<double>(largest.People.size());
    for (auto _ : State)
        benchmark::DoNotOptimize(largest.SortedPeople());
}
BENCHMARK(SortLargestPlace)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
