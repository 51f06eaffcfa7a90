// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/PageCommand.h"

#include <QString>

class QTabWidget;

namespace pt {

class TChartTab;
class TExtraChartsPanel;
class TRadiusTab;
class TShellTab;
class TTableTab;

/// The views a page command drives, the page control and the "more charts" panel that show them, and
/// the server the version check asks.
struct TCommandViews
{
    QTabWidget *pages = nullptr;
    TTableTab *table = nullptr;
    TChartTab *chart = nullptr;
    TRadiusTab *radius = nullptr;
    TShellTab *shells = nullptr;
    TExtraChartsPanel *extraCharts = nullptr;
    QString updateHost;
};

/// Runs command on the views and brings the driven one to the front. A
/// number that did not convert throws ConvertError, after "graph:" has done
/// what its first number allows.
void RunPageCommand(const TPageCommand &command, const TCommandViews &views);

} // namespace pt
