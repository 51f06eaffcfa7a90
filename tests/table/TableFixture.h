// SPDX-License-Identifier: GPL-3.0-or-later
// A small element database for the table-tab tests, built in code.
#pragma once

#include "model/ElementDatabase.h"

#include <QString>

using namespace pt;

/// Melting point 30 n (so mode 1 puts element n at ramp index 2 n) and
/// boiling point 30 n + 500, except: element 31 melts at 302 and boils at
/// 944; elements 80 and 95 have no melting point. Atomic weight 2.5 n,
/// with iron at 55.845. A few real names; the others "Name<n>".
inline TElementDatabase TableFixture()
{
    TElementDatabase db;
    for (int n = 1; n <= ElementCount; ++n) {
        db.MeltingPoint[n] = 30 * n;
        db.BoilingPoint[n] = 30 * n + 500;
        db.AtomicWeight[n] = 2.5 * n;
        db.ElementNames[n] = QStringLiteral("Name%1").arg(n);
    }
    // Element n found in 1660 + 3 n; iron in antiquity, boron and cobalt
    // in 1800 (beside element 50), oganesson in no year known.
    for (int n = 1; n < ElementCount; ++n) {
        db.DiscoveryYear[n] = 1660 + 3 * n;
        db.DiscoveryYearKnown[n] = true;
    }
    db.DiscoveryYear[26] = 0;
    db.DiscoveryYear[5] = 1800;
    db.DiscoveryYear[27] = 1800;
    db.MeltingPoint[31] = 302;
    db.BoilingPoint[31] = 944;
    db.MeltingPoint[80] = 0;
    db.MeltingPoint[95] = 0;
    db.AtomicWeight[26] = 55.845;
    db.ElementNames[5] = QStringLiteral("Boron");
    db.ElementNames[26] = QStringLiteral("Iron");
    db.ElementNames[27] = QStringLiteral("Cobalt");
    db.ElementNames[118] = QStringLiteral("Oganesson");
    return db;
}
