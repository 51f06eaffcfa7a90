// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the about box's turning cube: the corners turned and
// projected, the balls composed off-screen and the copy painted at once.
#include "GuiBench.h"
#include "about/TfrmAbout.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace pt;

namespace {

void BM_AboutFrame(benchmark::State &state)
{
    TfrmAbout box;
    box.show();
    for (auto _ : state) {
        box.Timer1Timer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    box.hide();
}
BENCHMARK(BM_AboutFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    benchsupport::TGuiBenchApp app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
