// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the nuclides on the build's isotope table: the first drawing
// of the whole chart, and one step of zooming and of panning, each painted
// at once as the event loop would paint it.
#include "GuiBench.h"
#include "chem/NuclideTable.h"
#include "model/ElementDatabase.h"
#include "morecharts/TNuclideChart.h"

#include <QKeyEvent>
#include <memory>

using namespace pt;

namespace {
TNuclideChart *g_chart = nullptr;
const TNuclideTable *g_table = nullptr;

using benchsupport::paintPending;

// Table set, fitted and painted: what showing the page draws.
void BM_NuclidesFirstDraw(benchmark::State &state)
{
    for (auto _ : state) {
        g_chart->SetTable(nullptr);
        g_chart->SetTable(g_table);
        g_chart->FitAll();
        g_chart->repaint();
    }
    state.counters["nuclides"] = double(g_table->All().size());
}
BENCHMARK(BM_NuclidesFirstDraw)->Unit(benchmark::kMillisecond);

// One zoom step about the middle, in and out by turns, from a close view
// with every cell labelled.
void BM_NuclidesZoomStep(benchmark::State &state)
{
    g_chart->FitAll();
    g_chart->ZoomBy(6);
    g_chart->repaint();
    bool in = true;
    for (auto _ : state) {
        g_chart->ZoomBy(in ? 1.5 : 1 / 1.5);
        g_chart->repaint();
        in = !in;
    }
}
BENCHMARK(BM_NuclidesZoomStep)->Unit(benchmark::kMillisecond);

// One pan step by the arrow keys' distance, to and fro.
void BM_NuclidesPanStep(benchmark::State &state)
{
    g_chart->FitAll();
    g_chart->ZoomBy(4);
    g_chart->repaint();
    int step = 0;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, (step++ / 4) % 2 ? Qt::Key_Left : Qt::Key_Right, Qt::ControlModifier);
        QApplication::sendEvent(g_chart, &key);
        g_chart->repaint();
    }
}
BENCHMARK(BM_NuclidesPanStep)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    benchsupport::TGuiBenchApp app(argc, argv);
    TElementDatabase db;
    const TNuclideTable table = TNuclideTable::Load(QStringLiteral(PT_DATA_ROOT "/"));
    auto chart = std::make_unique<TNuclideChart>(db);
    chart->resize(840, 620); // the chart's share of the panel
    chart->show();
    QApplication::processEvents();
    g_chart = chart.get();
    g_table = &table;
    paintPending();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
