// The notes and media windows over the generated tree of 100,000 persons:
// gathering who uses each note and medium, and the whole list building of
// each window (gathering, then the sorted list with the first record's
// persons), as opening the window or a refresh does it.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "editing/lists/MediaForm.h"
#include "editing/lists/NotesForm.h"
#include "gedcom/GedcomReader.h"
#include "model/FamTree.h"
#include "model/LinkedRecordUses.h"
#include "support/TreeGenerator.h"

namespace {
constexpr int Persons = 100000;
constexpr int Media = Persons / 20;

template <class List, class T> void Link(List& Owner, T* Record) {
    Owner.Add(Record);
    ++Record->RefCount;
}

// The generated tree's notes, and a medium for every twentieth person, used
// by the person, the birth and the person's partnership.
void LoadTree() {
    if (FamTree && FamTree->INDIviduals.Count() == Persons)
        return;
    ReadGedcomBytes(TreeGenerator::Generate(Persons));
    for (int i = 0; i < Media; ++i) {
        auto* medium = FamTree->New<TMultimedia>("NEW");
        medium->Title = "Bild " + std::to_string(Media - i);
        medium->Form = i % 3 == 0 ? "WAV" : "JPEG";
        TIndividual* person = FamTree->INDIviduals.GetItem(i * 20);
        Link(person->Multimedias, medium);
        if (!person->Events.Empty())
            Link(person->Events.GetItem(0)->multimedias, medium);
        if (!person->FAMS.Empty())
            Link(person->FAMS.GetItem(0)->multimedias, medium);
    }
}

void CollectNotes(benchmark::State& State) {
    LoadTree();
    State.counters["notes"] = FamTree->NOTEs.Count();
    for (auto _ : State)
        benchmark::DoNotOptimize(CollectNoteUses(*FamTree));
}
BENCHMARK(CollectNotes)->Unit(benchmark::kMillisecond);

void CollectMedia(benchmark::State& State) {
    LoadTree();
    State.counters["media"] = FamTree->Multimedias.Count();
    for (auto _ : State)
        benchmark::DoNotOptimize(CollectMediumUses(*FamTree));
}
BENCHMARK(CollectMedia)->Unit(benchmark::kMillisecond);

void RefreshNotesWindowList(benchmark::State& State) {
    LoadTree();
    TNotesForm* form = ShowNotesForm();
    for (auto _ : State)
        form->RefreshList();
    delete form;
}
BENCHMARK(RefreshNotesWindowList)->Unit(benchmark::kMillisecond);

void RefreshMediaWindowList(benchmark::State& State) {
    LoadTree();
    TMediaForm* form = ShowMediaForm();
    for (auto _ : State)
        form->RefreshList();
    delete form;
}
BENCHMARK(RefreshMediaWindowList)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetFamTree(nullptr);
    return 0;
}
