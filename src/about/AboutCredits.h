// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pt {

/// The about box's addresses and credit lines: the project's own pages,
/// and the public data sets whose facts the program shows.
namespace AboutCredits {

/// The project's home (its source repository).
constexpr const char *HomeAddress = "github.com/quenlor/PeriodicTable";
/// Where users reach the project: its issue tracker.
constexpr const char *IssuesAddress = "github.com/quenlor/PeriodicTable/issues";

struct TCredit
{
    const char *text; ///< who supplied what
    const char *site; ///< the supplier's web site, without a scheme
};

constexpr int CreditCount = 4;
constexpr TCredit Credits[CreditCount] = {
    {"Elements and isotopes: Blue Obelisk Data Repository", "github.com/BlueObelisk/bodr"},
    {"Element data files as shipped with KDE's Kalzium", "apps.kde.org/kalzium"},
    {"Covalent radii: periodictable for Python", "periodictable.readthedocs.io"},
    {"Element properties and compounds: pymatgen", "pymatgen.org"},
};

} // namespace AboutCredits

} // namespace pt
