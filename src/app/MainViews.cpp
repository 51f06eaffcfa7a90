// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainViews.h"

#include "charts/TChartTab.h"
#include "media/TMediaTab.h"
#include "documents/TDocumentsTab.h"
#include "radius/TRadiusTab.h"
#include "search/TSearchTab.h"
#include "shells/TShellTab.h"
#include "table/TTableTab.h"

namespace pt {

QList<TViewFactory> MainViews()
{
    using C = TViewContext;
    return {
        [](const C &c, QWidget *parent) { return new TTableTab(c.db, parent); },
        [](const C &c, QWidget *parent) { return new TChartTab(c.db, parent); },
        [](const C &c, QWidget *parent) { return new TSearchTab(c.db, c.titles, parent); },
        [](const C &c, QWidget *parent) { return new TRadiusTab(c.db, parent); },
        [](const C &c, QWidget *parent) { return new TShellTab(c.db, parent); },
        [](const C &c, QWidget *parent) { return new TMediaTab(c.db, c.titles, parent); },
        [](const C &c, QWidget *parent) { return new TDocumentsTab(c.db, c.titles, parent); },
    };
}

} // namespace pt
