// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Formula.h"

#include <QList>
#include <QString>
#include <functional>

namespace pt {

struct TElementDatabase;

/// One line of a composition: a kind of atom, how many, their mass.
struct TCompositionRow
{
    int z = 0;
    /// 0 for the element's natural mix, else the isotope's mass number.
    int massNumber = 0;
    qint64 count = 0;
    /// Mass of one atom (g/mol) and of all of them.
    double atomMass = 0;
    double mass = 0;
    /// Share of the formula's mass, 0..100.
    double percent = 0;
    /// The element has no standard atomic weight: atomMass is the mass
    /// number of its longest-lived isotope, written "[98]".
    bool massNumberOnly = false;
};

/// The molar mass of a formula and what it is made of.
struct TMolarMass
{
    QList<TCompositionRow> rows;
    double total = 0;
    /// Some element counted by a mass number only.
    bool estimated = false;
    QString error;
    int errorPosition = 0;

    bool ok() const { return error.isEmpty(); }
};

/// Exact mass (g/mol) of isotope a of element z; 0 when not known.
using IsotopeMass = std::function<double(int z, int a)>;

/// Whether an atomic weight from the element data is a standard atomic
/// weight; the data hold the mass number of the longest-lived isotope, a
/// whole number, for elements without one.
bool IsStandardAtomicWeight(double weight);

/// Sums the formula with the element database's atomic weights and, for
/// isotopes, isotopeMass. An element without a known weight or an unknown
/// isotope is an error at its place in the formula; so is a formula that
/// did not parse (its own error is passed on).
TMolarMass ComputeMolarMass(const TFormula &formula, const TElementDatabase &db, const IsotopeMass &isotopeMass);

} // namespace pt
