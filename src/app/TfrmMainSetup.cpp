// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shutdown of the main window.
#include "TfrmMain.h"

#include "Artwork.h"
#include "ErrorBox.h"
#include "model/DataPaths.h"
#include "model/ElementDataLoader.h"
#include "model/NumberParsing.h"
#include "model/RunError.h"
#include "pages/TPageView.h"
#include "settings/CustomSettings.h"
#include "table/TTableTab.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>
#include <numbers>

namespace {
constexpr int kSetupSteps = 28;
constexpr const char *kCaption = "Quenlor Periodic Table - ";
constexpr const char *kReleaseDate = "January 20 2007";
constexpr const char *kVersionText = "v2.9";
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
        tableTab->GenerateGradient();
        break;
    case 3:
        pcMain->setCurrentIndex(0);
        break;
    case 4: {
        QPixmap canvas(449, 449);
        canvas.fill(Qt::black);
        iAtomicStructure->setPixmap(canvas);
        break;
    }
    case 5:
        sbPause->setIcon(QIcon(Artwork::SmallIcon(1)));
        break;
    case 6: {
        QPixmap canvas(449, 449);
        canvas.fill(Qt::white);
        iAtomicRadius->setPixmap(canvas);
        break;
    }
    case 7:
        for (int i = 0; i < 360; ++i) {
            const double rad = i * std::numbers::pi / 180.0;
            SinTable[i] = std::sin(rad);
            CosTable[i] = std::cos(rad);
        }
        break;
    case 8: {
        const QString ini = m_programFolder + QStringLiteral("custom.ini");
        m_dataFolder = QFileInfo::exists(ini) ? LoadCustomSettings(ini) : m_programFolder;
        break;
    }
    case 9:
        // The application title names every error box (ErrorBox::Title). It
        // is not set as Qt's display name: the platform would append it to
        // the window caption.
        break;
    case 10:
        setWindowTitle(QString::fromLatin1(kCaption) + QString::fromLatin1(kReleaseDate) + QStringLiteral(" / ")
                       + QString::fromLatin1(kVersionText));
        break;
    case 11:
        CustomGraphList.clear();
        Titles = TTitleCatalogues{};
        break;
    case 12: // the tile tables, and (step 13) every tile wired to its element
        tableTab->BuildTileTables();
        break;
    case 14:
        pcMain->setTabVisible(5, QFileInfo(DataPath(m_dataFolder, QStringLiteral("media"))).isDir());
        break;
    case 15: {
        // The document selector follows the document catalogue even when a
        // later catalogue file fails.
        auto fillDocuments = [this] {
            cbDocTitle->clear();
            for (const QString &entry : std::as_const(Titles.DocumentTitles))
                cbDocTitle->addItem(TextAfterSlash(entry));
        };
        try {
            LoadFullTitles(m_dataFolder, Titles);
        } catch (...) {
            fillDocuments();
            throw;
        }
        fillDocuments();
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
    case 21:
        if (lbAtomicRadiusA->count() > 7) {
            lbAtomicRadiusA->setCurrentRow(0);
            lbAtomicRadiusB->setCurrentRow(7);
        }
        break;
    case 22:
        if (lbElectronShell->count() > 0)
            lbElectronShell->setCurrentRow(0);
        break;
    case 23:
        if (cbDocTitle->count() > 0) {
            cbDocTitle->setCurrentIndex(0);
            cbDocTitleChange();
        }
        break;
    case 24:
        tableTab->cbDisplayModeChange();
        break;
    case 25:
        pExtraCharts->move(0, 0);
        break;
    case 26: {
        const QString path = DataPath(m_dataFolder, QStringLiteral("data\\displays\\energylevels.bmp"));
        if (!QFileInfo(path).isFile())
            throw IoError(QStringLiteral("File not found"));
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull())
            throw RunError(QStringLiteral("Bitmap image is not valid"));
        iEnergyLevels->setPixmap(QPixmap::fromImage(image));
        iEnergyLevels->adjustSize();
        break;
    }
    case 27:
        wbTable->Navigate(DataPath(m_dataFolder, QStringLiteral("data\\idx_tableview.htm")));
        break;
    case 28:
        wbMain->Navigate(DataPath(m_dataFolder, QStringLiteral("data\\idx_main.htm")));
        break;
    default:
        break; // steps of views that are not part of this build yet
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
