// SPDX-License-Identifier: GPL-3.0-or-later
// A small element database for the chart tests, built in code.
#pragma once

#include "model/ElementDatabase.h"

#include <QString>

using namespace pt;

/// Melting point 10 n + 5 (hydrogen 14, element 80 unknown), atomic weight
/// n + 0.5 (so rounding meets every kind of half), density n, heat capacity
/// n / 4. Lithium has only its first ionisation energy, iron all but its
/// fourth, neon none. Names "Name<n>", iron "Iron".
inline TElementDatabase ChartFixture()
{
    TElementDatabase db;
    for (int n = 1; n <= ElementCount; ++n) {
        db.MeltingPoint[n] = 10 * n + 5;
        db.BoilingPoint[n] = 10 * n + 500;
        db.AtomicWeight[n] = n + 0.5;
        db.Density[n] = n;
        db.HeatCapacity[n] = n / 4.0;
        db.ElementNames[n] = QStringLiteral("Name%1").arg(n);
    }
    db.MeltingPoint[1] = 14;
    db.MeltingPoint[80] = 0;
    db.AtomicWeight[26] = 55.845;
    db.ElementNames[26] = QStringLiteral("Iron");
    db.IonisationEnergies[3] = {520};
    db.IonisationEnergies[26] = {762, 1561, 2957, 0, 7240, 9560, 12060, 14580, 22540, 25290};
    return db;
}
