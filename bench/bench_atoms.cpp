// SPDX-License-Identifier: GPL-3.0-or-later
// The two atom views: one frame of the shell picture for the heaviest atom
// and one redraw of the radius picture, each painted at once as the event
// loop would paint it.
#include "GuiBench.h"
#include "model/ElementDatabase.h"
#include "radius/TRadiusTab.h"
#include "shells/TShellTab.h"

#include <QApplication>
#include <QListWidget>
#include <benchmark/benchmark.h>
#include <memory>

using namespace pt;

namespace {
TShellTab *g_shells = nullptr;
TRadiusTab *g_radius = nullptr;

using benchsupport::paintPending;

TElementDatabase benchData()
{
    TElementDatabase db;
    for (int n = 1; n <= ElementCount; ++n) {
        db.ElementNames[n] = QStringLiteral("Element %1").arg(n);
        db.ElectronShells[n] = QStringLiteral("2,8,18,32,32,18,8,");
        db.NeutronCount[n] = 176;
        for (int k = 0; k < RadiusKindCount; ++k)
            db.RadiusTable[k][n] = 30 + (n * 7 + k * 40) % 320;
    }
    return db;
}

// Drawing the frame and painting it; the timer tick does exactly this.
void BM_ShellFrameHeaviest(benchmark::State &state)
{
    g_shells->ShowElement(118);
    for (auto _ : state) {
        g_shells->ElectronShellDrawFrame();
        paintPending();
    }
}
BENCHMARK(BM_ShellFrameHeaviest)->Unit(benchmark::kMicrosecond);

// A new atom: the model and its rings rebuilt, then the first frame.
void BM_ShellNewAtom(benchmark::State &state)
{
    int n = 1;
    for (auto _ : state) {
        g_shells->ConfigureElectronDisplay(n);
        g_shells->ElectronShellDrawFrame();
        paintPending();
        n = n % ElementCount + 1;
    }
}
BENCHMARK(BM_ShellNewAtom)->Unit(benchmark::kMicrosecond);

// The radius picture redrawn (two large circles) and painted.
void BM_RadiusRedraw(benchmark::State &state)
{
    g_radius->ShowElementA(45);
    paintPending();
    for (auto _ : state) {
        g_radius->ConfigureAtomicRadius();
        paintPending();
    }
}
BENCHMARK(BM_RadiusRedraw)->Unit(benchmark::kMicrosecond);

// A new atom A picked in the list: list, caption, circles, all repainted.
void BM_RadiusPickA(benchmark::State &state)
{
    auto *list = g_radius->findChild<QListWidget *>(QStringLiteral("lbAtomicRadiusA"));
    int row = 0;
    for (auto _ : state) {
        list->setCurrentRow(row);
        paintPending();
        row = (row + 37) % ElementCount;
    }
}
BENCHMARK(BM_RadiusPickA)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    benchsupport::TGuiBenchApp app(argc, argv);
    const TElementDatabase db = benchData();
    auto shells = std::make_unique<TShellTab>(db);
    shells->PrepareCanvas();
    shells->RefreshElementNames();
    shells->resize(639, 680);
    shells->show();
    auto radius = std::make_unique<TRadiusTab>(db);
    radius->PrepareCanvas();
    radius->RefreshElementNames();
    radius->SetupView();
    radius->resize(639, 680);
    radius->show();
    QApplication::processEvents();
    g_shells = shells.get();
    g_radius = radius.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
