// The list of all persons of the generated tree of 100,000 persons: building
// and paginating it (sort keys, entries, pages), and painting one page, which
// reads the entries of that page only. The descendants list and the ancestor
// table of a person of that tree for comparison.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include "charts/AncDescList.h"
#include "charts/AncList.h"
#include "charts/ChartLayout.h"
#include "charts/IndiList.h"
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
    LoadLayout(CurrentLayout, "Normal");
}

// The screen the lists are measured on: 96 dots per inch.
const QImage& Screen() {
    static const QImage image(16, 16, QImage::Format_RGB32);
    return image;
}

// A4 with 10 mm margins, as the page setup gives it.
void SetPage(TGraphOutput& List) {
    List.leftmargin = List.rightmargin = List.topmargin = List.bottommargin = 10;
    List.pagewidth = 210;
    List.pageheight = 297;
    List.printwidth = 190;
    List.printheight = 277;
    List.xfactor = List.yfactor = Screen().logicalDpiX() / 25.4;
}

template <class TList> void Rebuild(TList& List) {
    List.Throw();
    SetPage(List);
    List.Build(Screen());
}

void BM_IndiListBuild(benchmark::State& State) {
    LoadTree();
    TIndiList list;
    for (auto _ : State) {
        Rebuild(list);
        benchmark::DoNotOptimize(list.pages);
    }
    State.counters["entries"] = static_cast<double>(list.Entries().size());
    State.counters["pages"] = list.pages;
}
BENCHMARK(BM_IndiListBuild)->Unit(benchmark::kMillisecond);

// Arg: the page drawn, 1, the middle one or the last; each costs the same.
void BM_IndiListPaintPage(benchmark::State& State) {
    LoadTree();
    TIndiList list;
    Rebuild(list);
    QImage page(794, 1123, QImage::Format_RGB32);
    const int which[] = {1, list.pages / 2, list.pages};
    list.currentpage = which[State.range(0)];
    for (auto _ : State) {
        page.fill(Qt::white);
        QPainter painter(&page);
        list.Render(painter, 1.0);
    }
    State.counters["page"] = list.currentpage;
    State.counters["pages"] = list.pages;
}
BENCHMARK(BM_IndiListPaintPage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_DescendantsListBuild(benchmark::State& State) {
    LoadTree();
    TAncDescList list(FamTree->INDIviduals.GetItem(0), 1);
    for (auto _ : State) {
        Rebuild(list);
        benchmark::DoNotOptimize(list.pages);
    }
    State.counters["entries"] = static_cast<double>(list.Entries().size());
}
BENCHMARK(BM_DescendantsListBuild)->Unit(benchmark::kMillisecond);

void BM_AncestorTableBuild(benchmark::State& State) {
    LoadTree();
    TAncList list(FamTree->INDIviduals.GetItem(Persons - 1));
    for (auto _ : State) {
        Rebuild(list);
        benchmark::DoNotOptimize(list.pages);
    }
    State.counters["entries"] = static_cast<double>(list.Entries().size());
}
BENCHMARK(BM_AncestorTableBuild)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetFamTree(nullptr);
    return 0;
}
