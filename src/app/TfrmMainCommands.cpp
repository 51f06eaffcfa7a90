// SPDX-License-Identifier: GPL-3.0-or-later
// Page links that drive the main window ("flash:26", "temp:300", ...).
#include "TfrmMain.h"

#include "ErrorBox.h"
#include "model/NumberParsing.h"
#include "pages/PageCommand.h"
#include "table/TTableTab.h"

#include <QComboBox>
#include <QListWidget>
#include <QTabWidget>

namespace {
enum Tab { TabTable = 0, TabGraph = 1, TabRadius = 3, TabShells = 4 };

// Selects the row of element n, when the list has one.
void selectElementRow(QListWidget *list, int n)
{
    if (n >= 1 && n <= list->count())
        list->setCurrentRow(n - 1);
}
} // namespace

void TfrmMain::wbMainBeforeNavigate2(const QString &url, bool &cancel)
{
    const PageCommandKind kind = RecognisePageCommand(url);
    if (kind == PageCommandKind::None)
        return; // an ordinary page
    // A command link never loads as a page, even when its number is bad:
    // the page stays, and a bad number is reported.
    cancel = true;
    Guarded([this, kind, &url] { runPageCommand(kind, url); }, this);
}

void TfrmMain::runPageCommand(PageCommandKind kind, const QString &url)
{
    // Parameters sit at fixed places behind the keyword.
    switch (kind) {
    case PageCommandKind::Electron: {
        const int n = StrToInt(PageCommandText(url, 10));
        selectElementRow(lbElectronShell, n);
        pcMain->setCurrentIndex(TabShells);
        break;
    }
    case PageCommandKind::AtomicRadius: {
        const int n = StrToInt(PageCommandText(url, 14));
        selectElementRow(lbAtomicRadiusA, n);
        pcMain->setCurrentIndex(TabRadius);
        break;
    }
    case PageCommandKind::Flash: {
        const int n = StrToInt(PageCommandText(url, 7));
        pcMain->setCurrentIndex(TabTable);
        tableTab->StartTileFlash(n);
        break;
    }
    case PageCommandKind::DisplayMode: {
        const int m = StrToInt(PageCommandText(url, 4, 2));
        pcMain->setCurrentIndex(TabTable);
        tableTab->selectDisplayMode(m);
        break;
    }
    case PageCommandKind::Temperature: {
        const int t = StrToInt(PageCommandText(url, 6));
        pcMain->setCurrentIndex(TabTable);
        tableTab->sbDynamicClick();
        tableTab->setTemperature(t);
        break;
    }
    case PageCommandKind::Graph: {
        StrToInt(PageCommandText(url, 7, 2));
        pcMain->setCurrentIndex(TabGraph);
        StrToInt(PageCommandText(url, 10, 2));
        break;
    }
    case PageCommandKind::Ionisation:
        StrToInt(PageCommandText(url, 5));
        pcMain->setCurrentIndex(TabGraph);
        break;
    case PageCommandKind::Check:
    case PageCommandKind::None:
        break;
    }
}
