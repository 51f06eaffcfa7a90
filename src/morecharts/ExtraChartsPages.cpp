// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the "more charts" panel, in tab order: one line a page.
#include "TEnergyLevelsPage.h"
#include "TExtraChartsPage.h"
#include "TMolarMassPage.h"
#include "TNuclidePage.h"
#include "TTableViewPage.h"

namespace pt {

QList<TExtraChartsPageFactory> ExtraChartsPages()
{
    return {
        [](const TElementDatabase &, QWidget *parent) { return new TEnergyLevelsPage(parent); },
        [](const TElementDatabase &, QWidget *parent) { return new TTableViewPage(parent); },
        [](const TElementDatabase &db, QWidget *parent) { return new TMolarMassPage(db, parent); },
        [](const TElementDatabase &db, QWidget *parent) { return new TNuclidePage(db, parent); },
    };
}

} // namespace pt
