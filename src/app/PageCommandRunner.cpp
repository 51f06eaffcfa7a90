// SPDX-License-Identifier: GPL-3.0-or-later
// Page links that drive the main window ("flash:26", "temp:300", ...): the
// link is read in the core, and each kind maps to a view's entry point.
#include "PageCommandRunner.h"

#include "about/TfrmCheckVersion.h"
#include "charts/TChartTab.h"
#include "model/RunError.h"
#include "model/Version.h"
#include "pages/TExtraChartsPanel.h"
#include "pages/TMolarMassPage.h"
#include "pages/TNuclideChart.h"
#include "pages/TNuclidePage.h"
#include "radius/TRadiusTab.h"
#include "shells/TShellTab.h"
#include "table/TTableTab.h"

#include <QTabWidget>

namespace pt {

namespace {

void showTab(QTabWidget *pages, QWidget *tab)
{
    // Chosen by a command, so the tab's own change handler does not run.
    const QSignalBlocker quiet(pages);
    pages->setCurrentWidget(tab);
}

} // namespace

void RunPageCommand(const TPageCommand &command, const TCommandViews &views)
{
    const QList<int> &n = command.numbers;
    // "graph:" reads its second number after it has already chosen the
    // property and shown its tab, so a bad second number leaves those done.
    if (command.kind == PageCommandKind::Graph && !n.isEmpty()) {
        views.chart->SelectGraphProperty(n[0]);
        showTab(views.pages, views.chart);
        if (n.size() == 2) {
            views.chart->SelectGraphRange(n[1]);
            views.chart->cbGraphSelectionChange();
        }
    }
    if (!command.ok())
        throw ConvertError(command.error);

    switch (command.kind) {
    case PageCommandKind::Electron:
        views.shells->ShowElement(n[0]);
        showTab(views.pages, views.shells);
        break;
    case PageCommandKind::AtomicRadius:
        views.radius->ShowElementA(n[0]);
        showTab(views.pages, views.radius);
        break;
    case PageCommandKind::Flash:
        showTab(views.pages, views.table);
        views.table->StartTileFlash(n[0]);
        break;
    case PageCommandKind::DisplayMode:
        showTab(views.pages, views.table);
        views.table->selectDisplayMode(n[0]);
        break;
    case PageCommandKind::Temperature:
        showTab(views.pages, views.table);
        views.table->sbDynamicClick();
        views.table->setTemperature(n[0]);
        break;
    case PageCommandKind::Ionisation:
        views.chart->BuildIonisationGraph(n[0]);
        showTab(views.pages, views.chart);
        break;
    case PageCommandKind::Check:
        ShowVersionCheck({pt::Version::Text(), pt::Version::Date(), QStringLiteral("pt.dat"), views.updateHost},
                         views.pages->window());
        break;
    case PageCommandKind::MolarMass: {
        auto *page = views.extraCharts->Page<TMolarMassPage>();
        views.extraCharts->ShowPage(page);
        page->ShowFormula(command.text);
        break;
    }
    case PageCommandKind::Nuclide: {
        auto *page = views.extraCharts->Page<TNuclidePage>();
        views.extraCharts->ShowPage(page);
        page->ShowElement(n[0]);
        page->Chart()->setFocus(Qt::OtherFocusReason);
        break;
    }
    case PageCommandKind::Graph: // done above
    case PageCommandKind::None:
        break;
    }
}

} // namespace pt
