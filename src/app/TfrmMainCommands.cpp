// SPDX-License-Identifier: GPL-3.0-or-later
// Page links that drive the main window ("flash:26", "temp:300", ...): the
// link is read in the core, and each kind maps to a view's entry point.
#include "TfrmMain.h"

#include "about/TfrmCheckVersion.h"
#include "charts/TChartTab.h"
#include "model/RunError.h"
#include "model/Version.h"
#include "pages/PageCommand.h"
#include "pages/TExtraChartsPanel.h"
#include "pages/TMolarMassPage.h"
#include "pages/TNuclideChart.h"
#include "pages/TNuclidePage.h"
#include "pages/TPageView.h"
#include "radius/TRadiusTab.h"
#include "shells/TShellTab.h"
#include "table/TTableTab.h"
#include "widgets/ErrorBox.h"
#include "TPageControl.h"

#include <QTabWidget>

namespace pt {

bool TfrmMain::isCommandLink(const QString &url) const
{
    // The program's own loads and links between pages name files below the
    // data folder; only other targets are looked at for a command.
    return !IsPageBelowFolder(url, m_dataFolder) && RecognisePageCommand(url) != PageCommandKind::None;
}

void TfrmMain::wbMainBeforeNavigate2(const QString &url, bool &cancel)
{
    if (!isCommandLink(url))
        return; // an ordinary page
    const TPageCommand command = ParsePageCommand(url);
    if (command.kind == PageCommandKind::None)
        return; // an ordinary page
    // A command link never loads as a page, even when its number is bad:
    // the page stays, and a bad number is reported.
    cancel = true;
    Guarded([this, &command] { runPageCommand(command); }, this);
}

void TfrmMain::runCommandLink(const QString &url)
{
    // A command from a page of the "more charts" panel, which has closed,
    // or a page it opens in the main page view (an element's page).
    bool cancel = false;
    wbMainBeforeNavigate2(url, cancel);
    if (!cancel && IsPageBelowFolder(url, m_dataFolder))
        Guarded([this, &url] { wbMain->Navigate(url); }, this);
}

void TfrmMain::showTab(int index)
{
    // Chosen by a command, so the tab's own change handler does not run.
    const QSignalBlocker quiet(pcMain);
    pcMain->setCurrentIndex(index);
}

void TfrmMain::runPageCommand(const TPageCommand &command)
{
    const QList<int> &n = command.numbers;
    // "graph:" reads its second number after it has already chosen the
    // property and shown its tab, so a bad second number leaves those done.
    if (command.kind == PageCommandKind::Graph && !n.isEmpty()) {
        m_chartTab->SelectGraphProperty(n[0]);
        showTab(pcMain->indexOf(m_chartTab));
        if (n.size() == 2) {
            m_chartTab->SelectGraphRange(n[1]);
            m_chartTab->cbGraphSelectionChange();
        }
    }
    if (!command.ok())
        throw ConvertError(command.error);

    switch (command.kind) {
    case PageCommandKind::Electron:
        m_shellTab->ShowElement(n[0]);
        showTab(pcMain->indexOf(m_shellTab));
        break;
    case PageCommandKind::AtomicRadius:
        m_radiusTab->ShowElementA(n[0]);
        showTab(pcMain->indexOf(m_radiusTab));
        break;
    case PageCommandKind::Flash:
        showTab(pcMain->indexOf(m_tableTab));
        m_tableTab->StartTileFlash(n[0]);
        break;
    case PageCommandKind::DisplayMode:
        showTab(pcMain->indexOf(m_tableTab));
        m_tableTab->selectDisplayMode(n[0]);
        break;
    case PageCommandKind::Temperature:
        showTab(pcMain->indexOf(m_tableTab));
        m_tableTab->sbDynamicClick();
        m_tableTab->setTemperature(n[0]);
        break;
    case PageCommandKind::Ionisation:
        m_chartTab->BuildIonisationGraph(n[0]);
        showTab(pcMain->indexOf(m_chartTab));
        break;
    case PageCommandKind::Check:
        ShowVersionCheck({pt::Version::Text(), pt::Version::Date(), QStringLiteral("pt.dat"), m_updateHost}, this);
        break;
    case PageCommandKind::MolarMass: {
        auto *page = m_extraCharts->Page<TMolarMassPage>();
        m_extraCharts->ShowPage(page);
        page->ShowFormula(command.text);
        break;
    }
    case PageCommandKind::Nuclide: {
        auto *page = m_extraCharts->Page<TNuclidePage>();
        m_extraCharts->ShowPage(page);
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
