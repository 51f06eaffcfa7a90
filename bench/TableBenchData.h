// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The element values the table benchmarks show: a realistic spread, with
// decimals where the display modes show them.
#include "model/ElementDatabase.h"
#include "table/TTableTab.h"

#include <QString>
#include <memory>

namespace benchsupport {

inline pt::TElementDatabase tableBenchData()
{
    pt::TElementDatabase db;
    for (int n = 1; n <= pt::ElementCount; ++n) {
        db.AtomicWeight[n] = n * 2.47913 + 0.0079;
        db.MeltingPoint[n] = (n * 397) % 3800;
        db.BoilingPoint[n] = (n * 613) % 5800;
        db.RadiusTable[pt::RadiusAtomic][n] = 30 + (n * 7) % 250;
        db.Density[n] = n % 23;
        db.EnthalpyOfFusion[n] = (n * 3) % 100;
        db.EnthalpyOfVaporisation[n] = (n * 37) % 800;
        db.HeatCapacity[n] = 20 + n * 0.137;
        db.ThermalConductivity[n] = (n * 11) % 420 + 0.25;
        db.ThermalExpansion[n] = n * 0.731;
        db.ElementNames[n] = QStringLiteral("Element %1").arg(n);
        // The trend values, with gaps where the real data have them.
        db.Electronegativity[n] = n % 9 == 0 ? 0 : 0.7 + (n * 13) % 33 / 10.0;
        db.IonisationEnergies[n][0] = 350 + (n * 71) % 2000;
        db.ElectronAffinity[n] = (n * 29) % 400 - 60.5;
        db.ElectronAffinityKnown[n] = n < 104;
        db.RadiusTable[pt::RadiusCovalent][n] = n < 97 ? 30 + (n * 5) % 210 : 0;
        db.DiscoveryYear[n] = n % 10 == 0 ? 0 : 1669 + (n * 3) % 341;
        db.DiscoveryYearKnown[n] = true;
        db.OxidationStates[n] = {static_cast<std::int8_t>(n % 3 - 1), static_cast<std::int8_t>(n % 8)};
        if (n > 100)
            db.PredictedMarks[n] = ~0u;
    }
    return db;
}

/// A table tab set up as the main window does it, shown at its size.
inline std::unique_ptr<pt::TTableTab> shownTableTab(const pt::TElementDatabase &db)
{
    auto tab = std::make_unique<pt::TTableTab>(db);
    tab->GenerateGradient();
    tab->BuildTileTables();
    tab->RefreshElementNames();
    tab->cbDisplayModeChange();
    tab->resize(639, 680);
    tab->show();
    return tab;
}

} // namespace benchsupport
