// SPDX-License-Identifier: GPL-3.0-or-later
// The chart tab on the real element data: a full redraw of 103 points and
// a change of the series kind, each with the chart's layout and one paint
// into an offscreen image.
#include "charts/TChartCanvas.h"
#include "charts/TChartTab.h"
#include "model/ElementDataLoader.h"
#include "GuiBench.h"
#include "model/ElementDatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

using namespace pt;

namespace {
TChartTab *g_tab = nullptr;

// Lays the chart out and drops the replaced items as the event loop
// would, then paints the chart once.
void layOutAndPaint()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TChartCanvas *canvas = g_tab->Canvas();
    QImage image(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    canvas->render(&painter);
    benchmark::DoNotOptimize(image.bits());
}

void choose(const char *box, int item)
{
    auto *combo = g_tab->findChild<QComboBox *>(QString::fromLatin1(box));
    combo->setCurrentIndex(item);
    emit combo->activated(item);
}

void BM_RedrawAll103(benchmark::State &state)
{
    choose("cbGraphRange", 0);
    const int properties[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10};
    int i = 0;
    for (auto _ : state) {
        choose("cbGraphSelection", properties[i]);
        layOutAndPaint();
        i = (i + 1) % 10;
    }
}
BENCHMARK(BM_RedrawAll103)->Unit(benchmark::kMillisecond);

void BM_RedrawTransitionMetalsLabelled(benchmark::State &state)
{
    choose("cbGraphSelection", 0);
    int range = 1;
    for (auto _ : state) {
        choose("cbGraphRange", range);
        layOutAndPaint();
        range = range == 1 ? 9 : 1; // 29 and 15 labelled points
    }
}
BENCHMARK(BM_RedrawTransitionMetalsLabelled)->Unit(benchmark::kMillisecond);

void BM_SwitchKind103(benchmark::State &state)
{
    choose("cbGraphSelection", 0);
    choose("cbGraphRange", 0);
    const char *kinds[] = {"sbLine", "sbArea", "sbBar"};
    int i = 0;
    for (auto _ : state) {
        g_tab->findChild<QAbstractButton *>(QString::fromLatin1(kinds[i]))->click();
        layOutAndPaint();
        i = (i + 1) % 3;
    }
}
BENCHMARK(BM_SwitchKind103)->Unit(benchmark::kMillisecond);

void BM_IonisationGraph(benchmark::State &state)
{
    int n = 1;
    for (auto _ : state) {
        g_tab->BuildIonisationGraph(n);
        layOutAndPaint();
        n = n % 103 + 1;
    }
}
BENCHMARK(BM_IonisationGraph)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    benchsupport::TGuiBenchApp app(argc, argv);
    TElementDatabase db;
    LoadElementData(db, QStringLiteral(PT_DATA_ROOT "/"));
    auto tab = std::make_unique<TChartTab>(db);
    tab->RefreshElementNames();
    tab->resize(639, 680);
    tab->show();
    tab->SetupView();
    QApplication::processEvents();
    g_tab = tab.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
