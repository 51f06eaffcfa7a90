// SPDX-License-Identifier: GPL-3.0-or-later
// The periodic-table tab: a display-mode change and a temperature step,
// each with the repaint it causes, painted at once as the event loop would.
#include "GuiBench.h"
#include "TableBenchData.h"
#include "model/ElementDatabase.h"
#include "table/TTableSurface.h"
#include "table/TTableTab.h"
#include "table/DisplayModes.h"
#include "table/TableColours.h"
#include "table/TileBoard.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

using namespace pt;

namespace {
TTableTab *g_tab = nullptr;

using benchsupport::paintPending;

using benchsupport::tableBenchData;

void BM_DisplayModeChange(benchmark::State &state)
{
    int m = 1;
    for (auto _ : state) {
        g_tab->SelectDisplayMode(m);
        paintPending();
        m = m % 10 + 1;
    }
    g_tab->SelectDisplayMode(0);
}
BENCHMARK(BM_DisplayModeChange)->Unit(benchmark::kMicrosecond);

// The two halves of a mode change: the tile rules alone, and the repaint
// of every tile alone.
void BM_ApplyDisplayModeRulesOnly(benchmark::State &state)
{
    const TElementDatabase db = tableBenchData();
    TTileBoard board;
    board.Build(TTableSurface::TileFonts());
    const TGradient ramp = GenerateGradient();
    int m = 1;
    for (auto _ : state) {
        board.ApplyDisplayMode(db, m, ramp, QLocale());
        m = m % 10 + 1;
    }
}
BENCHMARK(BM_ApplyDisplayModeRulesOnly)->Unit(benchmark::kMicrosecond);

void BM_RepaintTilesOnly(benchmark::State &state)
{
    g_tab->SelectDisplayMode(3);
    paintPending();
    auto *surface = g_tab->findChild<TTableSurface *>(QStringLiteral("tableSurface"));
    for (auto _ : state) {
        surface->updateTiles();
        paintPending();
    }
    g_tab->SelectDisplayMode(0);
}
BENCHMARK(BM_RepaintTilesOnly)->Unit(benchmark::kMicrosecond);

void BM_RefreshPT(benchmark::State &state)
{
    g_tab->sbDynamicClick();
    int t = 0;
    for (auto _ : state) {
        g_tab->RefreshPT(t);
        paintPending();
        t = (t + 97) % 6001;
    }
}
BENCHMARK(BM_RefreshPT)->Unit(benchmark::kMicrosecond);

void BM_TemperatureSlider(benchmark::State &state)
{
    g_tab->sbDynamicClick();
    int t = 0;
    for (auto _ : state) {
        g_tab->SetTemperature(t); // slider, the three captions, RefreshPT
        paintPending();
        t = (t + 97) % 6001;
    }
}
BENCHMARK(BM_TemperatureSlider)->Unit(benchmark::kMicrosecond);

void BM_GrabWholeTab(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_tab->grab());
}
BENCHMARK(BM_GrabWholeTab)->Unit(benchmark::kMicrosecond);

// The same mode change with the whole tab repainted, controls included.
void BM_DisplayModeChangeFullRepaint(benchmark::State &state)
{
    int m = 1;
    for (auto _ : state) {
        g_tab->SelectDisplayMode(m);
        g_tab->repaint();
        m = m % 10 + 1;
    }
    g_tab->SelectDisplayMode(0);
}
BENCHMARK(BM_DisplayModeChangeFullRepaint)->Unit(benchmark::kMicrosecond);

// A change among the trend colourings (electronegativity on), whose
// texts are made afresh each time, with the repaint.
void BM_TrendColouringChange(benchmark::State &state)
{
    int m = DisplayModes::FirstTrendMode;
    for (auto _ : state) {
        g_tab->SelectDisplayMode(m);
        paintPending();
        m = m + 1 < DisplayModes::Count ? m + 1 : DisplayModes::FirstTrendMode;
    }
    g_tab->SelectDisplayMode(0);
}
BENCHMARK(BM_TrendColouringChange)->Unit(benchmark::kMicrosecond);

// Lighting a search's elements and putting the light out, with the
// repaint, over a colouring.
void BM_LitSetChange(benchmark::State &state)
{
    g_tab->SelectDisplayMode(11);
    const QList<int> found{3, 11, 19, 26, 37, 55, 87, 92};
    bool on = false;
    for (auto _ : state) {
        if (on)
            g_tab->ClearFound();
        else
            g_tab->SetFoundElements(found, QStringLiteral("search"));
        on = !on;
        paintPending();
    }
    g_tab->ClearFound();
    g_tab->SelectDisplayMode(0);
}
BENCHMARK(BM_LitSetChange)->Unit(benchmark::kMicrosecond);

// One step of the playing timeline: the slider, its texts and the tiles.
void BM_TimelineStep(benchmark::State &state)
{
    g_tab->SetTimelineYear(TTableTab::TimelineStart);
    for (auto _ : state) {
        if (g_tab->TimelineYear() >= TTableTab::TimelineEnd())
            g_tab->SetTimelineYear(TTableTab::TimelineStart);
        g_tab->TimelineTick();
        paintPending();
    }
    g_tab->SelectDisplayMode(0);
}
BENCHMARK(BM_TimelineStep)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    benchsupport::TGuiBenchApp app(argc, argv);
    const TElementDatabase db = tableBenchData();
    auto tab = benchsupport::shownTableTab(db);
    QApplication::processEvents();
    g_tab = tab.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
