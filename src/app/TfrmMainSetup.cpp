// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shutdown of the main window.
#include "TfrmMain.h"

#include "about/UpdateServer.h"
#include "charts/TChartTab.h"
#include "media/TMediaTab.h"
#include "model/DataPaths.h"
#include "model/ElementDataLoader.h"
#include "model/NumberParsing.h"
#include "model/RunError.h"
#include "model/TextFile.h"
#include "model/Version.h"
#include "pages/TDocumentsTab.h"
#include "pages/TExtraChartsPanel.h"
#include "pages/TPageView.h"
#include "radius/TRadiusTab.h"
#include "settings/CustomSettings.h"
#include "shells/TShellTab.h"
#include "table/TTableTab.h"
#include "widgets/ErrorBox.h"
#include "widgets/TPageControl.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QTabWidget>

namespace pt {

namespace {
constexpr int kSetupSteps = 28;
constexpr const char *kCaption = "Quenlor Periodic Table - ";
} // namespace

void TfrmMain::FormCreate()
{
    // Steps run in a fixed order; the first failure is reported and skips
    // the rest, and the window still opens with what was set up so far.
    for (int step = 1; step <= kSetupSteps; ++step) {
        const bool ok = Guarded([this, step] { runSetupStep(step); }, this);
        if (!ok) {
            m_failedStep = step;
            return;
        }
    }
}

void TfrmMain::runSetupStep(int step)
{
    switch (step) {
    case 1:
        InitNumberFormat();
        break;
    case 2:
        m_tableTab->GenerateGradient();
        break;
    case 3:
        pcMain->setCurrentIndex(0);
        break;
    case 4: // the shell canvas, the pause glyph (5) and the angle tables (7)
        m_shellTab->PrepareCanvas();
        break;
    case 6:
        m_radiusTab->PrepareCanvas();
        break;
    case 8: {
        const QString ini = m_programFolder + QStringLiteral("custom.ini");
        m_dataFolder = DataFolderSetting(ini, m_programFolder);
        UpdateServer::SetHost(UpdateServer::ReadHost(ini));
        for (TViewTab *tab : std::as_const(m_tabs))
            tab->SetDataFolder(m_dataFolder);
        for (TPageView *view : findChildren<TPageView *>())
            view->SetDataFolder(m_dataFolder);
        m_extraCharts->SetDataFolder(m_dataFolder);
        break;
    }
    case 9:
        // The application title names every error box (ErrorBox::Title). It
        // is not set as Qt's display name: the platform would append it to
        // the window caption.
        break;
    case 10:
        setWindowTitle(QString::fromLatin1(kCaption) + pt::Version::Date() + QStringLiteral(" / ")
                       + pt::Version::Text());
        break;
    case 11:
        m_titles = TTitleCatalogues{};
        break;
    case 12: // the tile tables, and (step 13) every tile wired to its element
        m_tableTab->BuildTileTables();
        break;
    case 14: {
        const bool shown = QFileInfo(DataPath(m_dataFolder, QStringLiteral("media"))).isDir();
        m_mediaTab->SetGalleryShown(shown);
        pcMain->SetTabShown(pcMain->indexOf(m_mediaTab), shown);
        break;
    }
    case 15: {
        // The document selector follows the document catalogue even when a
        // later catalogue file fails.
        try {
            LoadFullTitles(m_dataFolder, m_titles);
        } catch (...) {
            m_documentsTab->FillDocumentTitles();
            throw;
        }
        m_documentsTab->FillDocumentTitles();
        break;
    }
    case 16:
        LoadSettings();
        break;
    case 17:
        LoadLanguageDetails(m_languageTag);
        break;
    case 18:
        LoadElementData(m_db, m_dataFolder);
        break;
    case 19:
        m_shellTab->ConfigureElectronDisplay(1);
        break;
    case 20:
        m_chartTab->SetupView();
        break;
    case 21:
        m_radiusTab->SetupView();
        break;
    case 22:
        m_shellTab->SetupView();
        break;
    case 23:
        m_documentsTab->SetupView();
        break;
    case 24:
        m_tableTab->cbDisplayModeChange();
        break;
    case 25:
        m_extraCharts->move(0, 0);
        break;
    case 26:
        // Each page of the "more charts" panel checks what it shows, so
        // that a bad file is reported at start (the table page only notes
        // that it is laid out when the panel first shows).
        m_extraCharts->Prepare();
        break;
    case 28:
        wbMain->Navigate(DataPath(m_dataFolder, QStringLiteral("data\\idx_main.htm")));
        break;
    default:
        break; // steps 5, 7, 13 and 27 are done with 4, 12 and 26
    }
}

void TfrmMain::FormClose() { SaveSettings(); }

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // A history file that cannot be written is reported, but the window
    // still closes: keeping it open would leave no way to quit.
    Guarded([this] { FormClose(); }, this);
    event->accept();
}

} // namespace pt
