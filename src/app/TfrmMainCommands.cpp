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

#include <algorithm>

namespace pt {

namespace {

bool answers(const QList<TPageCommandSyntax> &commands, const TPageCommand &command)
{
    return std::any_of(commands.begin(), commands.end(),
                       [&command](const TPageCommandSyntax &s) { return s.keyword == command.keyword; });
}

} // namespace

QList<TPageCommandSyntax> TfrmMain::ownCommands() const
{
    QList<TPageCommandSyntax> own;
    QList<TPageCommandSyntax> all = m_extraCharts ? m_extraCharts->PageCommands() : QList<TPageCommandSyntax>{};
    for (const TViewTab *tab : m_tabs)
        all += tab->PageCommands();
    for (const TPageCommandSyntax &command : std::as_const(all))
        if (command.kind == PageCommandKind::Registered)
            own.append(command);
    return own;
}

void TfrmMain::wbMainBeforeNavigate2(TNavigationRequest &request)
{
    // The program's own loads and links between pages name files below the
    // data folder; only other targets are looked at for a command.
    const QString &url = request.Url();
    if (IsPageBelowFolder(url, m_dataFolder))
        return; // an ordinary page
    const TPageCommand command = ParsePageCommand(url, ownCommands());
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
    for (TViewTab *tab : std::as_const(m_tabs)) {
        if (answers(tab->PageCommands(), command)) {
            tab->RunPageCommand(command);
            return;
        }
    }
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
