#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <utility>

#include <sys/resource.h>

#include "BenchFolder.h"
#include "gedcom/GedcomReader.h"
#include "model/FamTree.h"
#include "support/TreeGenerator.h"

namespace {

using TreeGenerator::TChanges;

// One generated file per size and kind, written once per run.
const std::string& TreeFile(int Persons, TChanges Changes = TChanges::None) {
    static std::map<std::pair<int, TChanges>, std::string> files;
    auto& name = files[{Persons, Changes}];
    if (name.empty()) {
        const std::string kind = Changes == TChanges::None ? "" : "-chan";
        name = (BenchFolder() / (std::to_string(Persons) + kind + ".ged")).string();
        TreeGenerator::WriteFile(name, Persons, 1, Changes);
    }
    return name;
}

// The peak resident memory of this process so far, in KB.
double PeakResidentKB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss);
}

void ReadTreeFile(benchmark::State& State, TChanges Changes) {
    const int persons = static_cast<int>(State.range(0));
    const std::string& file = TreeFile(persons, Changes);
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(file));
    // Taken once: the benchmark calls this function again for its measured runs.
    static const double peakBefore = PeakResidentKB();
    for (auto _ : State) {
        if (!ReadGedcomFile(file))
            State.SkipWithError("cannot read the generated file");
        benchmark::DoNotOptimize(FamTree->INDIviduals.Count());
    }
    State.SetBytesProcessed(State.iterations() * bytes);
    State.SetItemsProcessed(State.iterations() * persons);
    State.counters["persons"] = FamTree->INDIviduals.Count();
    State.counters["MB"] = static_cast<double>(bytes) / 1e6;
    // The growth of the peak since before the first load: the file, its text and
    // the tree at once (the row of the largest tree shows its own).
    State.counters["KB_per_person"] = (PeakResidentKB() - peakBefore) / persons;
    SetFamTree(nullptr);
}

void BM_ReadGedcomFile(benchmark::State& State) {
    ReadTreeFile(State, TChanges::None);
}
BENCHMARK(BM_ReadGedcomFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Every record with a change date, as in most real files: its lines are kept.
void BM_ReadGedcomFileWithChanges(benchmark::State& State) {
    ReadTreeFile(State, TChanges::OnEveryRecord);
}
BENCHMARK(BM_ReadGedcomFileWithChanges)->Arg(100000)->Unit(benchmark::kMillisecond);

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
