// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up loaders on the real data folder of the build.
#include "i18n/Languages.h"
#include "model/DataPaths.h"
#include "model/ElementDataLoader.h"
#include "model/NumberParsing.h"
#include "model/TextFile.h"
#include "model/TitleCatalogues.h"
#include "settings/UserSettings.h"

#include <benchmark/benchmark.h>

using namespace pt;

namespace {
const QString kDataFolder = QStringLiteral(PT_DATA_ROOT "/");

void BM_LoadElementData(benchmark::State &state)
{
    for (auto _ : state) {
        TElementDatabase db;
        LoadElementData(db, kDataFolder);
        benchmark::DoNotOptimize(db.AtomicWeight[118]);
    }
}
BENCHMARK(BM_LoadElementData)->Unit(benchmark::kMicrosecond);

void BM_LoadFullTitles(benchmark::State &state)
{
    for (auto _ : state) {
        TTitleCatalogues titles;
        LoadFullTitles(kDataFolder, titles);
        benchmark::DoNotOptimize(titles.GlossaryTitles.size());
    }
}
BENCHMARK(BM_LoadFullTitles)->Unit(benchmark::kMicrosecond);

void BM_LoadLanguageFiles(benchmark::State &state)
{
    for (auto _ : state) {
        const QStringList names = ParseElementNames(DecodeCodePage(
            TextFile::ReadAll(DataPath(kDataFolder, QStringLiteral("data\\language\\language_cz.txt"))), CodePage::Windows1250));
        const QStringList captions = SplitCaptionLines(DecodeCodePage(
            TextFile::ReadAll(DataPath(kDataFolder, QStringLiteral("data\\language\\text_cz.txt"))), CodePage::Windows1250));
        benchmark::DoNotOptimize(names.size() + captions.size());
    }
}
BENCHMARK(BM_LoadLanguageFiles)->Unit(benchmark::kMicrosecond);

// Everything the set-up reads from files, in its order.
void BM_AllStartupLoaders(benchmark::State &state)
{
    for (auto _ : state) {
        TTitleCatalogues titles;
        LoadFullTitles(kDataFolder, titles);
        const TUserSettings settings = ReadUserSettings(QStringLiteral("/nonexistent/zorv.ini"), {});
        const QStringList history = ReadSearchHistory(kDataFolder);
        const QStringList names = ParseElementNames(DecodeCodePage(
            TextFile::ReadAll(DataPath(kDataFolder, QStringLiteral("data\\language\\language_uk.txt"))), CodePage::Windows1252));
        TElementDatabase db;
        LoadElementData(db, kDataFolder);
        benchmark::DoNotOptimize(settings.Width + history.size() + names.size() + db.MeltingPoint[26]);
    }
}
BENCHMARK(BM_AllStartupLoaders)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
