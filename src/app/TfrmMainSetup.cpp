// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shutdown of the main window.
#include "TfrmMain.h"

#include "TPageControl.h"
#include "about/UpdateServer.h"
#include "model/DataPaths.h"
#include "model/ElementDataLoader.h"
#include "model/Version.h"
#include "morecharts/TExtraChartsPanel.h"
#include "pages/TPageView.h"
#include "settings/CustomSettings.h"
#include "widgets/ErrorBox.h"
#include "widgets/TViewTab.h"

#include <QCloseEvent>
#include <algorithm>
#include <utility>
#include <vector>

namespace pt {

namespace {
constexpr const char *kCaption = "Quenlor Periodic Table - ";
} // namespace

void TfrmMain::FormCreate()
{
    // The start-up by step number, as a failed step is reported
    // (FailedSetupStep): the window's own steps and those the tabs bring
    // (see TViewTab::SetupSteps; the table tab's 2, 12 and 24, the shell
    // tab's 4, 19 and 22, ...). Steps run in number order, the window's
    // before the tabs' within one number; the first failure is reported and
    // skips the rest, and the window still opens with what was set up so
    // far. Numbers without work of their own stay in the table.
    const auto none = [] {};
    std::vector<TSetupStep> steps = {
        {1, none}, // data files read '.' decimals whatever the locale
        {3, [this] { pcMain->setCurrentIndex(0); }},
        {5, none}, // the pause glyph: done with 4
        {7, none}, // the angle tables: done with 4
        {8, [this] { setDataFolder(); }},
        // The application title names every error box (ErrorBox::Title). It
        // is not set as Qt's display name: the platform would append it to
        // the window caption.
        {9, none},
        {10, [this] { setWindowTitle(QString::fromLatin1(kCaption) + pt::Version::Date() + QStringLiteral(" / ")
                                     + pt::Version::Text()); }},
        {11, [this] { m_titles = TTitleCatalogues{}; }},
        {13, none}, // every tile wired to its element: done with 12
        {15, [this] { loadTitles(); }},
        {16, [this] { LoadSettings(); }},
        {17, [this] { LoadLanguageDetails(m_languageTag); }},
        {18, [this] { LoadElementData(m_db, m_dataFolder); }},
        {25, [this] { m_extraCharts->move(0, 0); }},
        // Each page of the "more charts" panel checks what it shows, so that
        // a bad file is reported at start (the table page only notes that it
        // is laid out when the panel first shows).
        {26, [this] { m_extraCharts->Prepare(); }},
        {27, none}, // the table page: done with 26
        {28, [this] { wbMain->Navigate(DataPath(m_dataFolder, DataFiles::StartPage())); }},
    };
    for (TViewTab *tab : std::as_const(m_tabs))
        for (TSetupStep &step : tab->SetupSteps())
            steps.push_back(std::move(step));
    std::stable_sort(steps.begin(), steps.end(),
                     [](const TSetupStep &a, const TSetupStep &b) { return a.number < b.number; });
    for (const TSetupStep &step : steps) {
        if (!Guarded(step.run, this)) {
            m_failedStep = step.number;
            return;
        }
    }
}

void TfrmMain::setDataFolder()
{
    const QString ini = m_programFolder + QStringLiteral("custom.ini");
    m_dataFolder = DataFolderSetting(ini, m_programFolder);
    m_updateHost = m_services.updateHost.isEmpty() ? UpdateServer::ReadHost(ini)
                                                   : UpdateServer::HostOrDefault(m_services.updateHost);
    for (TViewTab *tab : std::as_const(m_tabs))
        tab->SetDataFolder(m_dataFolder);
    for (TPageView *view : findChildren<TPageView *>())
        view->SetDataFolder(m_dataFolder);
    m_extraCharts->SetDataFolder(m_dataFolder);
}

void TfrmMain::loadTitles()
{
    // The document selector follows the document catalogue even when a
    // later catalogue file fails.
    const auto tell = [this] {
        for (TViewTab *tab : std::as_const(m_tabs))
            tab->TitlesLoaded();
    };
    try {
        LoadFullTitles(m_dataFolder, m_titles);
    } catch (...) {
        tell();
        throw;
    }
    tell();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // A history file that cannot be written is reported, but the window
    // still closes: keeping it open would leave no way to quit.
    Guarded([this] { SaveSettings(); }, this);
    event->accept();
}

} // namespace pt
