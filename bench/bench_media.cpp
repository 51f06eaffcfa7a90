// SPDX-License-Identifier: GPL-3.0-or-later
// The media gallery on the laid-out data folder: decoding one picture,
// showing it in the tab, the picture lists of all 96 elements, and the
// whole language refresh of the tab.
#include "media/JpegDecoder.h"
#include "media/MediaGallery.h"
#include "media/TMediaTab.h"
#include "model/DataPaths.h"
#include "GuiBench.h"
#include "model/ElementDatabase.h"
#include "model/TextFile.h"
#include "model/TitleCatalogues.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

using namespace pt;

namespace {

const QString kData = QStringLiteral(PT_DATA_ROOT "/");
TTitleCatalogues g_titles;
TMediaTab *g_tab = nullptr;

// Decoding alone, from bytes already read.
void BM_DecodePicture(benchmark::State &state)
{
    const QByteArray bytes = TextFile::ReadAll(MediaGallery::ImagePath(kData, QStringLiteral("fe_spectrum")));
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeJpeg(bytes));
}
BENCHMARK(BM_DecodePicture)->Unit(benchmark::kMicrosecond);

// A picture chosen in the tab: file read, decoded, turned into a pixmap and
// set with its text and credit line.
void BM_ShowPicture(benchmark::State &state)
{
    auto *elements = g_tab->findChild<QComboBox *>(QStringLiteral("cmMIBE"));
    auto *pictures = g_tab->findChild<QListWidget *>(QStringLiteral("cmMAI"));
    elements->setCurrentIndex(25);
    g_tab->cmMIBEChange();
    int row = 0;
    for (auto _ : state) {
        pictures->setCurrentRow(row);
        g_tab->cmMAIChange();
        row = (row + 1) % pictures->count();
    }
}
BENCHMARK(BM_ShowPicture)->Unit(benchmark::kMicrosecond);

// The title lists of all 96 elements, as a language change rebuilds them.
void BM_BuildPictureLists(benchmark::State &state)
{
    for (auto _ : state)
        for (int element = 1; element <= ImageElementCount; ++element)
            benchmark::DoNotOptimize(MediaGallery::ImageTitleList(g_titles.Images, element));
}
BENCHMARK(BM_BuildPictureLists)->Unit(benchmark::kMicrosecond);

// The tab's whole part of a language change: 96 names refilled, hydrogen's
// pictures listed and its first picture shown.
void BM_LanguageRefresh(benchmark::State &state)
{
    for (auto _ : state)
        g_tab->RefreshElementNames();
}
BENCHMARK(BM_LanguageRefresh)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    benchsupport::TGuiBenchApp app(argc, argv);
    try {
        LoadFullTitles(kData, g_titles);
    } catch (...) {
        std::fprintf(stderr, "bench_media: build the data folder first (target ptdata)\n");
        return 1;
    }
    TElementDatabase db;
    for (int n = 1; n <= ElementCount; ++n)
        db.ElementNames[n] = QStringLiteral("Element %1").arg(n);
    auto tab = std::make_unique<TMediaTab>(db, g_titles);
    tab->SetDataFolder(kData);
    tab->SetGalleryShown(true);
    g_tab = tab.get();
    g_tab->RefreshElementNames();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
