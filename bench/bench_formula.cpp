// SPDX-License-Identifier: GPL-3.0-or-later
// The molar-mass page's work per keystroke: a formula of the longest length
// accepted, read and summed.
#include "chem/Formula.h"
#include "chem/MolarMass.h"
#include "model/ElementDatabase.h"

#include <benchmark/benchmark.h>

using namespace pt;

namespace {

TElementDatabase weights()
{
    TElementDatabase db;
    for (int n = 1; n <= ElementCount; ++n)
        db.AtomicWeight[static_cast<std::size_t>(n)] = 1.008 * n * 2.1;
    return db;
}

// 500 characters: hydrate parts of nested groups of many elements.
QString longFormula()
{
    const QString part = QStringLiteral("K4[Fe(CN)6]3(Ca(OH)2)2Mg3(PO4)2[13C]H3·");
    QString text;
    while (text.size() + part.size() <= Formula::MaxLength - 4)
        text += part;
    text += QStringLiteral("5H2O");
    return text.leftJustified(Formula::MaxLength, QLatin1Char('H'), true);
}

void BM_MolarMass500(benchmark::State &state)
{
    const TElementDatabase db = weights();
    const QString text = longFormula();
    const IsotopeMass isotope = [](int, int a) { return a * 1.0; };
    double total = 0;
    for (auto _ : state) {
        const TMolarMass m = ComputeMolarMass(ParseFormula(text), db, isotope);
        total = m.total;
        benchmark::DoNotOptimize(total);
    }
    state.counters["characters"] = double(text.size());
    state.counters["ok"] = ParseFormula(text).ok() ? 1 : 0;
}
BENCHMARK(BM_MolarMass500)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
