#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

#include "TreeGenerator.h"
#include "gedcom/GedcomReader.h"
#include "model/FamTree.h"

namespace {

// One generated file per size, written once per run.
const std::string& TreeFile(int Persons) {
    static std::map<int, std::string> files;
    auto& name = files[Persons];
    if (name.empty()) {
        name = (std::filesystem::temp_directory_path() / ("tiru-bench-" + std::to_string(Persons) + ".ged")).string();
        TreeGenerator::WriteFile(name, Persons);
    }
    return name;
}

void BM_ReadGedcomFile(benchmark::State& State) {
    const int persons = static_cast<int>(State.range(0));
    const std::string& file = TreeFile(persons);
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(file));
    for (auto _ : State) {
        if (!ReadGedcomFile(file))
            State.SkipWithError("cannot read the generated file");
        benchmark::DoNotOptimize(FamTree->INDIviduals.Count());
    }
    State.SetBytesProcessed(State.iterations() * bytes);
    State.SetItemsProcessed(State.iterations() * persons);
    State.counters["persons"] = FamTree->INDIviduals.Count();
    State.counters["MB"] = static_cast<double>(bytes) / 1e6;
    SetFamTree(nullptr);
}
BENCHMARK(BM_ReadGedcomFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The release of a loaded tree, which the next load pays for first.
void BM_ReleaseTree(benchmark::State& State) {
    const std::string& file = TreeFile(static_cast<int>(State.range(0)));
    for (auto _ : State) {
        State.PauseTiming();
        ReadGedcomFile(file);
        State.ResumeTiming();
        SetFamTree(nullptr);
    }
}
BENCHMARK(BM_ReleaseTree)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
