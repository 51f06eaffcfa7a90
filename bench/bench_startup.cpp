// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up loaders on the real data folder of the build.
#include "model/ElementDataLoader.h"
#include "model/NumberParsing.h"

#include <benchmark/benchmark.h>

namespace {
const QString kDataFolder = QStringLiteral(PT_DATA_ROOT "/");

void BM_LoadElementData(benchmark::State &state)
{
    InitNumberFormat();
    for (auto _ : state) {
        TElementDatabase db;
        LoadElementData(db, kDataFolder);
        benchmark::DoNotOptimize(db.AtomicWeight[118]);
    }
}
BENCHMARK(BM_LoadElementData)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
