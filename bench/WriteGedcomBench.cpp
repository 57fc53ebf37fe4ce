#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchFolder.h"
#include "gedcom/GedcomReader.h"
#include "gedcom/GedcomWriter.h"
#include "model/FamTree.h"
#include "support/TreeGenerator.h"

namespace {

constexpr TDateTriple Today{15, 12, 2026};

using TreeGenerator::TChanges;

// The generated tree of the given size and kind becomes the open tree.
void LoadTree(int Persons, TChanges Changes = TChanges::None) {
    static TChanges loaded = TChanges::None;
    if (!FamTree || FamTree->INDIviduals.Count() != Persons || loaded != Changes)
        ReadGedcomBytes(TreeGenerator::Generate(Persons, 1, Changes));
    loaded = Changes;
}

// The file's text in memory: renumbering, every record, the character set.
void RenderTree(benchmark::State& State, TChanges Changes) {
    LoadTree(static_cast<int>(State.range(0)), Changes);
    std::size_t Bytes = 0;
    for (auto _ : State) {
        std::string File = RenderGedcomFile(*FamTree, "bench.ged", {}, Today);
        Bytes = File.size();
        benchmark::DoNotOptimize(File.data());
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * Bytes));
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.counters["MB"] = static_cast<double>(Bytes) / 1e6;
}

void BM_RenderGedcomFile(benchmark::State& State) {
    RenderTree(State, TChanges::None);
}
BENCHMARK(BM_RenderGedcomFile)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Every record with a change date: the kept lines are written back, and
// renumbered first.
void BM_RenderGedcomFileWithChanges(benchmark::State& State) {
    RenderTree(State, TChanges::OnEveryRecord);
}
BENCHMARK(BM_RenderGedcomFileWithChanges)->Arg(100000)->Unit(benchmark::kMillisecond);

// The new identifiers alone, and the kept lines that name records told of them.
void BM_RenumberRecords(benchmark::State& State) {
    LoadTree(static_cast<int>(State.range(0)), static_cast<TChanges>(State.range(1)));
    for (auto _ : State)
        RenumberRecords(*FamTree);
    State.SetItemsProcessed(State.iterations() * State.range(0));
}
BENCHMARK(BM_RenumberRecords)
    ->ArgNames({"persons", "changes"})
    ->Args({100000, static_cast<int>(TChanges::None)})
    ->Args({100000, static_cast<int>(TChanges::OnEveryRecord)})
    ->Unit(benchmark::kMillisecond);

// The whole save: the text, the temporary file flushed to the disk, the rename.
void BM_WriteGedcomFile(benchmark::State& State) {
    LoadTree(static_cast<int>(State.range(0)));
    const std::string Name = (BenchFolder() / ("write-" + std::to_string(State.range(0)) + ".ged")).string();
    for (auto _ : State) {
        TSaveResult Result = WriteGedcomFile(Name, {}, [] { return Today; });
        if (!Result)
            State.SkipWithError(Result.Message.c_str());
    }
    const auto Bytes = static_cast<std::int64_t>(std::filesystem::file_size(Name));
    State.SetBytesProcessed(State.iterations() * Bytes);
    State.SetItemsProcessed(State.iterations() * State.range(0));
    State.counters["MB"] = static_cast<double>(Bytes) / 1e6;
    std::filesystem::remove(Name);
}
BENCHMARK(BM_WriteGedcomFile)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
