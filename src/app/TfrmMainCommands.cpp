// SPDX-License-Identifier: GPL-3.0-or-later
// Page links: commands go to RunPageCommand, ordinary pages load.
#include "TfrmMain.h"

#include "PageCommandRunner.h"
#include "pages/TPageView.h"
#include "TPageControl.h"
#include "widgets/ErrorBox.h"

namespace pt {

void TfrmMain::wbMainBeforeNavigate2(const QString &url, bool &cancel)
{
    // The program's own loads and links between pages name files below the
    // data folder; only other targets are looked at for a command.
    if (IsPageBelowFolder(url, m_dataFolder) || RecognisePageCommand(url) == PageCommandKind::None)
        return; // an ordinary page
    const TPageCommand command = ParsePageCommand(url);
    if (command.kind == PageCommandKind::None)
        return; // an ordinary page
    // A command link never loads as a page, even when its number is bad:
    // the page stays, and a bad number is reported.
    cancel = true;
    Guarded([this, &command] {
        RunPageCommand(command, {pcMain, m_tableTab, m_chartTab, m_radiusTab, m_shellTab, m_extraCharts, m_updateHost});
    }, this);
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

} // namespace pt
