// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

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
    {QT_TRANSLATE_NOOP("pt::TfrmAbout", "Elements and isotopes: Blue Obelisk Data Repository"), "github.com/BlueObelisk/bodr"},
    {QT_TRANSLATE_NOOP("pt::TfrmAbout", "Element data files as shipped with KDE's Kalzium"), "apps.kde.org/kalzium"},
    {QT_TRANSLATE_NOOP("pt::TfrmAbout", "Covalent radii: periodictable for Python"), "periodictable.readthedocs.io"},
    {QT_TRANSLATE_NOOP("pt::TfrmAbout", "Element properties and compounds: pymatgen"), "pymatgen.org"},
};

} // namespace AboutCredits

} // namespace pt
