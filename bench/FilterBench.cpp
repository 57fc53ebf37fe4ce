// The person dialog's search over the generated tree of 100,000 persons: what
// a pause in typing costs until the new list is complete (filters, names with
// dates, collation), in the search thread and as the dialog receives it.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLocale>

#include <chrono>
#include <thread>

#include "editing/persondialog/FilterThread.h"
#include "gedcom/GedcomReader.h"
#include "model/FamTree.h"
#include "model/IndiFilters.h"
#include "support/TreeGenerator.h"

namespace {
constexpr int Persons = 100000;

// The generated tree, read once per run.
void LoadTree() {
    if (FamTree && FamTree->INDIviduals.Count() == Persons)
        return;
    ReadGedcomBytes(TreeGenerator::Generate(Persons));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

struct TSearch {
    const char* Name;
    TIndiFilter Filter1, Filter2;
    const char *LastName, *FirstName;
};

// Arg: 0 every person, 1 a surname, 2 surname and given-name prefix,
// 3 the plausible fathers of a person, 4 a surname no one has.
const TSearch Searches[] = {
    {"all", nullptr, nullptr, "", ""},
    {"surname", nullptr, MatchesSearch, "Müller", ""},
    {"surname+prefix", nullptr, MatchesSearch, "schmidt", "jo*"},
    {"plausible fathers", IsPlausibleFather, nullptr, "", ""},
    {"no match", nullptr, MatchesSearch, "Nemo", ""},
};

const TSearch& Prepare(benchmark::State& State) {
    LoadTree();
    const TSearch& s = Searches[State.range(0)];
    SearchLastName = s.LastName;
    SearchFirstName = s.FirstName;
    RefPerson = FamTree->INDIviduals.GetItem(Persons / 2);
    State.SetLabel(s.Name);
    return s;
}

// The search itself: walk, filters, names with dates, sort.
void BM_FilterAndSort(benchmark::State& State) {
    const TSearch& s = Prepare(State);
    const std::atomic<bool> cancel{false};
    std::size_t found = 0;
    for (auto _ : State) {
        TPersonList list = FilterPersons(FamTree->INDIviduals, s.Filter1, s.Filter2, cancel, {});
        SortByCollation(list);
        found = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    State.counters["listed"] = static_cast<double>(found);
    State.SetItemsProcessed(State.iterations() * Persons);
}
BENCHMARK(BM_FilterAndSort)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The sort alone, of every person's name.
void BM_SortAll(benchmark::State& State) {
    LoadTree();
    const std::atomic<bool> cancel{false};
    const TPersonList all = FilterPersons(FamTree->INDIviduals, nullptr, nullptr, cancel, {});
    for (auto _ : State) {
        State.PauseTiming();
        TPersonList list = all;
        State.ResumeTiming();
        SortByCollation(list);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_SortAll)->Unit(benchmark::kMillisecond);

// From the start of the thread until the dialog's collector holds the result,
// as the dialog sees it (it looks every 20 ms; that wait is not counted).
void BM_SearchThread(benchmark::State& State) {
    const TSearch& s = Prepare(State);
    TFilterMailbox mailbox;
    for (auto _ : State) {
        TFilterThread thread(s.Filter1, s.Filter2, mailbox);
        thread.Start();
        while (!thread.IsDone())
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        thread.Stop();
        benchmark::DoNotOptimize(mailbox.Collect().size());
    }
}
BENCHMARK(BM_SearchThread)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetFamTree(nullptr);
    return 0;
}
