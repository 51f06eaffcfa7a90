// SPDX-License-Identifier: GPL-3.0-or-later
// The periodic-table tab's display-mode change with its repaint while
// assistive technology listens: accessibility on, the table's tree read
// once as a screen reader does, and every update answered by reading the
// changed object's name and description. Needs the platform's accessibility
// bridge, so it runs on a display, not offscreen: bench/run_bench_a11y.sh.
#include "GuiBench.h"
#include "TableBenchData.h"
#include "model/ElementDatabase.h"
#include "table/TTableSurface.h"
#include "table/TTableTab.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <memory>

using namespace pt;

namespace {
TTableTab *g_tab = nullptr;
qint64 g_events = 0;

using benchsupport::paintPending;

using benchsupport::tableBenchData;

// Counts an update, lets the platform's bridge send it on, and reads what
// changed, as the screen reader receiving it does.
void readBack(QAccessibleEvent *event)
{
    ++g_events;
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(readBack);
    if (QAccessibleInterface *iface = event->accessibleInterface()) {
        benchmark::DoNotOptimize(iface->text(QAccessible::Name));
        benchmark::DoNotOptimize(iface->text(QAccessible::Description));
    }
}

// Reads every tile once, as a screen reader walking the table does.
void readTree(TTableSurface *surface)
{
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(surface);
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface *tile = table->child(i);
        benchmark::DoNotOptimize(tile->text(QAccessible::Name));
        benchmark::DoNotOptimize(tile->text(QAccessible::Description));
    }
}

void BM_DisplayModeChangeAccessible(benchmark::State &state)
{
    const qint64 before = g_events;
    int m = 1;
    for (auto _ : state) {
        g_tab->SelectDisplayMode(m);
        paintPending();
        m = m % 10 + 1;
    }
    state.counters["events/change"] =
        benchmark::Counter(double(g_events - before) / double(state.iterations()));
    g_tab->SelectDisplayMode(0);
}
BENCHMARK(BM_DisplayModeChangeAccessible)->Unit(benchmark::kMicrosecond);

void BM_TemperatureStepAccessible(benchmark::State &state)
{
    g_tab->sbDynamicClick();
    int t = 0;
    for (auto _ : state) {
        g_tab->SetTemperature(t);
        paintPending();
        t = (t + 97) % 6001;
    }
    if (auto *back = g_tab->findChild<QAbstractButton *>(QStringLiteral("sbBack")))
        back->click();
}
BENCHMARK(BM_TemperatureStepAccessible)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char **argv)
{
    benchsupport::TGuiBenchApp app(argc, argv);
    // Accessibility is on when the platform's bridge is: run on a display
    // with the accessibility bus (see the header of this file). It connects
    // to the bus through the event loop.
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!QAccessible::isActive()) {
        fprintf(stderr, "Accessibility is off: run on a display with the accessibility bus and "
                        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (bench/run_bench_a11y.sh does both).\n");
        return 77;
    }
    QAccessible::installUpdateHandler(readBack);
    const TElementDatabase db = tableBenchData();
    auto tab = benchsupport::shownTableTab(db);
    tab->activateWindow();
    QApplication::processEvents();
    auto *surface = tab->findChild<TTableSurface *>(QStringLiteral("tableSurface"));
    surface->setFocus(Qt::TabFocusReason);
    surface->SetFocusTile(26);
    QApplication::processEvents();
    readTree(surface);
    g_tab = tab.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
