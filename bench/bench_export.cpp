// SPDX-License-Identifier: GPL-3.0-or-later
// Taking things out of the program on the real element data: the table as
// an A0 PDF and as a 4000-pixel PNG, the chart of 103 melting points as
// SVG, each from the shown tab to the finished file.
#include "GuiBench.h"
#include "TableBenchData.h"
#include "charts/TChartTab.h"
#include "export/PictureExport.h"
#include "model/ElementDataLoader.h"
#include "model/ElementDatabase.h"
#include "table/TablePicture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace pt;

namespace {
TTableTab *g_table = nullptr;
TChartTab *g_chart = nullptr;
QTemporaryDir *g_dir = nullptr;

void BM_TableA0Pdf(benchmark::State &state)
{
    g_table->SelectDisplayMode(1);
    const QString path = g_dir->filePath(QStringLiteral("table.pdf"));
    QString error;
    for (auto _ : state) {
        const TPictureExport out = TTablePicture::Export(g_table->Picture());
        if (!out.WritePdf(path, QPageSize(QPageSize::A0), QPageLayout::Landscape, &error))
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(BM_TableA0Pdf)->Unit(benchmark::kMillisecond);

void BM_TableA0Svg(benchmark::State &state)
{
    g_table->SelectDisplayMode(1);
    const QString path = g_dir->filePath(QStringLiteral("table.svg"));
    QString error;
    for (auto _ : state) {
        const TPictureExport out = TTablePicture::Export(g_table->Picture());
        if (!out.WriteSvg(path, QPageSize(QPageSize::A0), QPageLayout::Landscape, &error))
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(BM_TableA0Svg)->Unit(benchmark::kMillisecond);

void BM_TablePng4000(benchmark::State &state)
{
    g_table->SelectDisplayMode(1);
    const QString path = g_dir->filePath(QStringLiteral("table.png"));
    QString error;
    for (auto _ : state) {
        const TPictureExport out = TTablePicture::Export(g_table->Picture());
        if (!out.WritePng(path, out.PixelsForWidth(4000), &error))
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(BM_TablePng4000)->Unit(benchmark::kMillisecond);

void BM_ChartSvg(benchmark::State &state)
{
    const QString path = g_dir->filePath(QStringLiteral("chart.svg"));
    QString error;
    for (auto _ : state) {
        if (!g_chart->ChartPicture().WriteSvg(path, &error))
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(BM_ChartSvg)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    benchsupport::TGuiBenchApp app(argc, argv);
    QTemporaryDir dir;
    g_dir = &dir;
    const TElementDatabase tableData = benchsupport::tableBenchData();
    auto table = benchsupport::shownTableTab(tableData);
    g_table = table.get();
    TElementDatabase db;
    LoadElementData(db, QStringLiteral(PT_DATA_ROOT "/"));
    auto chart = std::make_unique<TChartTab>(db);
    chart->RefreshElementNames();
    chart->resize(639, 680);
    chart->show();
    chart->SetupView();
    QApplication::processEvents();
    g_chart = chart.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
