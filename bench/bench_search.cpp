// SPDX-License-Identifier: GPL-3.0-or-later
// The keyword search on the build's real index: from the click to the
// filled, sorted tree; the scan alone next to a bare loop reading the same
// lines; and the scan of an index ten times as large.
#include "i18n/Languages.h"
#include "model/CodePages.h"
#include "model/DataPaths.h"
#include "GuiBench.h"
#include "model/ElementDatabase.h"
#include "model/TextFile.h"
#include "model/TitleCatalogues.h"
#include "search/KeywordIndexBuilder.h"
#include "search/KeywordIndexReader.h"
#include "search/KeywordScan.h"
#include "search/KeywordSearch.h"
#include "search/TSearchTab.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace pt;

namespace {
const QString kDataFolder = QStringLiteral(PT_DATA_ROOT "/");
TElementDatabase g_db;
TTitleCatalogues g_titles;
TSearchTab *g_tab = nullptr;
QString g_tenfold;

// One English word, two words, and one word in another language typed
// with its accents (found through the names the indexer adds).
const char *queryText(int64_t which)
{
    return which == 0 ? "iron" : which == 1 ? "iron oxide" : "\xc5\xbd" "elezo";
}

void BM_SearchClick(benchmark::State &state)
{
    g_tab->findChild<QComboBox *>(QStringLiteral("eSearchQuery"))
        ->setEditText(QString::fromUtf8(queryText(state.range(0))));
    for (auto _ : state)
        g_tab->bSearchClick();
    state.SetLabel(queryText(state.range(0)));
}
BENCHMARK(BM_SearchClick)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The scan alone: reading the lines and matching their keywords.
void BM_ScanOnly(benchmark::State &state)
{
    const TSearchQuery query = SplitSearchQuery(QLatin1String(queryText(state.range(0))));
    const QString path = KeywordIndexBuilder::IndexPath(kDataFolder);
    qsizetype hits = 0;
    for (auto _ : state)
        hits = ScanKeywordIndex(path, query).size();
    state.counters["hits"] = double(hits);
    state.SetLabel(queryText(state.range(0)));
}
BENCHMARK(BM_ScanOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Scan, placing, grading and sorting, without the tree widget.
void BM_Search(benchmark::State &state)
{
    const TSearchQuery query = SplitSearchQuery(QString::fromUtf8(queryText(state.range(0))));
    const QString path = KeywordIndexBuilder::IndexPath(kDataFolder);
    int found = 0;
    for (auto _ : state)
        found = RunKeywordSearch(path, query, false, g_titles, g_db).Found;
    state.counters["found"] = found;
    state.SetLabel(queryText(state.range(0)));
}
BENCHMARK(BM_Search)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The floor: open the file, go straight to where the scan starts (found
// beforehand) and read every line the scan reads with Qt's own line reader,
// doing nothing with them.
void BM_BareLines(benchmark::State &state)
{
    const TSearchQuery query = SplitSearchQuery(QLatin1String(queryText(state.range(0))));
    const QString path = KeywordIndexBuilder::IndexPath(kDataFolder);
    qint64 start = 0;
    {
        TKeywordIndexReader reader(path);
        reader.SkipBelowInitial(query.LowBound);
        start = reader.Position();
    }
    const char stop = char(query.HighBound + 33); // the lower-case letter after the last
    qint64 lines = 0;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        file.seek(start);
        char buffer[4096];
        lines = 0;
        while (file.readLine(buffer, sizeof buffer) > 0) {
            ++lines;
            if (buffer[0] >= stop)
                break;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = double(lines);
    state.SetLabel(queryText(state.range(0)));
}
BENCHMARK(BM_BareLines)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_OpenAndSkip(benchmark::State &state)
{
    const QString path = KeywordIndexBuilder::IndexPath(kDataFolder);
    for (auto _ : state) {
        TKeywordIndexReader reader(path);
        reader.SkipBelowInitial('I');
        benchmark::DoNotOptimize(reader.Position());
    }
}
BENCHMARK(BM_OpenAndSkip)->Unit(benchmark::kMicrosecond);

// Ten variants of every keyword, grouped by initial as the format asks.
QString writeTenfold(const QTemporaryDir &dir)
{
    const QList<QByteArray> lines =
        TextFile::SplitLines(TextFile::ReadAll(KeywordIndexBuilder::IndexPath(kDataFolder), FileLimit::KeywordIndex));
    QByteArray out;
    for (const QByteArray &line : lines)
        for (char copy = 0; copy < 10; ++copy) {
            const qsizetype colon = line.indexOf(':');
            out += copy == 0 ? line : line.left(colon) + char('a' + copy) + line.mid(colon);
            out += "\r\n";
        }
    const QString path = dir.filePath(QStringLiteral("idx001.idx"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(out);
    return path;
}

// "a zinc" reads the whole file from the first A line to the last.
void BM_ScanTenfold(benchmark::State &state)
{
    const char *text = state.range(0) == 0 ? "iron oxide" : "a zinc";
    const TSearchQuery query = SplitSearchQuery(QLatin1String(text));
    for (auto _ : state)
        benchmark::DoNotOptimize(RunKeywordSearch(g_tenfold, query, false, g_titles, g_db).Found);
    state.SetLabel(text);
}
BENCHMARK(BM_ScanTenfold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchsupport::TGuiBenchApp app(argc, argv);
    LoadFullTitles(kDataFolder, g_titles);
    const QString names = DataPath(kDataFolder, QStringLiteral("data\\language\\language_") + LanguageCode(0) + ".txt");
    const QStringList list = ParseElementNames(DecodeCodePage(TextFile::ReadAll(names), LanguageCodePage(0)));
    for (int n = 1; n <= list.size() && n <= ElementCount; ++n)
        g_db.ElementNames[n] = list[n - 1];
    QTemporaryDir dir;
    g_tenfold = writeTenfold(dir);
    auto tab = std::make_unique<TSearchTab>(g_db, g_titles);
    tab->SetDataFolder(kDataFolder);
    tab->resize(631, 670);
    tab->show();
    QApplication::processEvents();
    g_tab = tab.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
