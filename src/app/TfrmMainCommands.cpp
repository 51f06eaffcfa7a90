// SPDX-License-Identifier: GPL-3.0-or-later
// Page links: a command goes to the tab or panel page that answers its
// keyword ("flash:26" to the table, "mass:H2O" to the molar-mass page);
// ordinary pages load.
#include "TfrmMain.h"

#include "TPageControl.h"
#include "about/TfrmCheckVersion.h"
#include "model/PageCommand.h"
#include "model/Version.h"
#include "morecharts/TExtraChartsPanel.h"
#include "pages/TPageView.h"
#include "widgets/ErrorBox.h"
#include "widgets/TViewTab.h"

namespace pt {

void TfrmMain::collectCommands()
{
    const auto own = [this](const TPageCommandSyntax &command) {
        if (command.kind == PageCommandKind::Registered)
            m_ownCommands.append(command);
    };
    for (TViewTab *tab : std::as_const(m_tabs))
        for (const TPageCommandSyntax &command : tab->PageCommands()) {
            if (!m_commandTabs.contains(command.keyword)) // the first tab wins
                m_commandTabs.insert(command.keyword, tab);
            own(command);
        }
    for (const TPageCommandSyntax &command : m_extraCharts->PageCommands())
        own(command);
}

void TfrmMain::wbMainBeforeNavigate2(TNavigationRequest &request)
{
    // The program's own loads and links between pages name files below the
    // data folder; only other targets are looked at for a command.
    const QString &url = request.Url();
    if (IsPageBelowFolder(url, m_dataFolder))
        return; // an ordinary page
    const TPageCommand command = ParsePageCommand(url, m_ownCommands);
    if (command.kind == PageCommandKind::None)
        return; // an ordinary page
    // A command link never loads as a page, even when its number is bad:
    // the page stays, and a bad number is reported.
    request.Cancel();
    Guarded([this, &command] { runPageCommand(command); }, this);
}

void TfrmMain::runPageCommand(const TPageCommand &command)
{
    if (command.kind == PageCommandKind::Check) {
        ShowVersionCheck({pt::Version::Text(), pt::Version::Date(), QStringLiteral("pt.dat"), m_updateHost}, this);
        return;
    }
    if (TViewTab *tab = m_commandTabs.value(command.keyword))
        tab->RunPageCommand(command);
    else
        m_extraCharts->RunPageCommand(command);
}

void TfrmMain::runCommandLink(const QString &url)
{
    // A command from a page of the "more charts" panel, which has closed,
    // or a page it opens in the main page view (an element's page).
    TNavigationRequest request(url);
    wbMainBeforeNavigate2(request);
    if (!request.Cancelled() && IsPageBelowFolder(url, m_dataFolder))
        Guarded([this, &url] { wbMain->Navigate(url); }, this);
}

} // namespace pt
