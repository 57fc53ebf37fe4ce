// Painting one screen-sized view (1280 x 800 pixels) of the chart window over
// the descendants chart of about 10,000 boxes, at zoom 1 and zoom 4, in the
// middle of the chart: what one scroll step costs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "ChartTrees.h"
#include "charts/ChartLayout.h"
#include "charts/GraphForm.h"
#include "charts/GraphTree.h"
#include "charts/PrintLayoutForm.h"

namespace {
void BM_PaintChartView(benchmark::State& State) {
    LoadLayout(CurrentLayout, "Normal");
    SetFamTree(std::make_unique<TFamTree>());
    TPrintLayoutForm pageSetup;
    TGraphForm form;
    form.StartIndi = ChartTrees::DescendantsTree();
    form.CreateOutput(2);
    form.Zoom = static_cast<double>(State.range(0));
    QImage view(1280, 800, QImage::Format_RGB32);
    const double f = form.ScreenFactor() * form.Zoom;
    const QPoint scroll(static_cast<int>(form.Output->totalwidth * f / 2),
                        static_cast<int>(form.Output->totalheight * f / 2));
    for (auto _ : State) {
        QPainter painter(&view);
        painter.fillRect(view.rect(), Qt::lightGray);
        painter.translate(-scroll);
        form.DrawScreen(painter, QRect(scroll, view.size()));
    }
    State.counters["boxes"] = static_cast<TGraphTree&>(*form.Output).BoxCount();
    SetFamTree(nullptr);
}
BENCHMARK(BM_PaintChartView)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
