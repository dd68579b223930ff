// Graph costs for a 1920 by 1080 graph window: a full paint into an image,
// one tooltip update and one font refit.
//   make bench   (or build/bench/coilab_bench)
#include "graph/graph_draw.h"
#include "graph/graph_window.h"
#include "form/memory_form.h"
#include "graph/qpainter_surface.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

using namespace coilab;

namespace {

struct Scene {
    Scene()
    {
        for (auto [id, text] : {std::pair{FieldId::Inductance, "143.680"}, {FieldId::WireResistance, "0.854"},
                                {FieldId::CapacitanceMax, "300"}, {FieldId::CapacitanceMin, "10"},
                                {FieldId::FrequencyMin, "766.587"}, {FieldId::FrequencyMax, "4198.769"},
                                {FieldId::QrlfMin, "810.363"}, {FieldId::QrlfMax, "4438.542"}})
            form.SetText(id, text);
        window.setMinimumSize(1, 1);
        window.show();
        window.resize(1920, 1080);  // sizing sets the margins and fits the fonts
        QCoreApplication::processEvents();
        if (state.margins.x != 160 || state.margins.y != 90 || state.fonts.text <= 1)
            qFatal("the graph window was not sized: margins %d %d", state.margins.x, state.margins.y);
    }
    MemoryForm form;
    graph::GraphState state;
    graph::CVista window{form, state, QSize(330, 330), {[](int) {}, [] { return Language::Italian; }, nullptr, {}}};
};

// Made after the application object and gone before it.
std::unique_ptr<Scene> theScene;

Scene& TheScene()
{
    if (!theScene)
        theScene = std::make_unique<Scene>();
    return *theScene;
}

void BM_PaintGraph(benchmark::State& st)
{
    Scene& s = TheScene();
    QImage image(s.window.size(), QImage::Format_RGB32);
    for (auto _ : st) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::black);
        graph::QPainterSurface surface(painter, s.state.fonts);
        graph::DrawGraph(surface, s.form, s.state.GraphMode, s.window.PlotRect(), s.state.margins);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintGraph)->Unit(benchmark::kMicrosecond);

void BM_TooltipUpdate(benchmark::State& st)
{
    Scene& s = TheScene();
    int x = 200;
    for (auto _ : st) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        s.window.UpdateGraphTip(QPoint(x, 500));
        x = x == 1700 ? 200 : x + 1;
        benchmark::DoNotOptimize(s.window.TipText().size());
    }
}
BENCHMARK(BM_TooltipUpdate)->Unit(benchmark::kMicrosecond);

void BM_FitGraphFonts(benchmark::State& st)
{
    Scene& s = TheScene();
    for (auto _ : st) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
        s.window.RefitFonts();
        benchmark::DoNotOptimize(s.state.fonts.text);
    }
}
BENCHMARK(BM_FitGraphFonts)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theScene.reset();
    return 0;
}
