// SPDX-License-Identifier: GPL-3.0-or-later
// Building the keyword index from the pages of the build's data folder.
#include "search/KeywordIndexBuilder.h"

#include <benchmark/benchmark.h>

using namespace pt;

namespace {
const QString kDataFolder = QStringLiteral(PT_DATA_ROOT "/");

void BM_ScanDataFolder(benchmark::State &state)
{
    qsizetype lines = 0;
    int pages = 0;
    for (auto _ : state) {
        KeywordIndexBuilder builder(kDataFolder);
        builder.Scan();
        lines = builder.Lines().size();
        pages = builder.PageCount();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = double(lines);
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_ScanDataFolder)->Unit(benchmark::kMillisecond);
} // namespace

BENCHMARK_MAIN();
