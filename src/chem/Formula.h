// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace pt {

/// One kind of atom of a formula: an element in its natural mix of
/// isotopes (massNumber 0) or one isotope ("[13C]", "D").
struct TFormulaAtom
{
    int z = 0;
    int massNumber = 0;
    qint64 count = 0;
    /// 1-based place of its first mention in the formula.
    int position = 0;

    bool operator==(const TFormulaAtom &) const = default;
};

/// A chemical formula read by ParseFormula.
struct TFormula
{
    /// Each kind of atom once, in the order of first mention, with the
    /// number of atoms in the whole formula (coefficients, brackets and
    /// hydrate parts multiplied out).
    QList<TFormulaAtom> atoms;
    /// The charge written at the end ("SO4^2-" -2, "NH4+" +1); no mass.
    int charge = 0;
    bool charged = false;
    /// Why the formula could not be read, and the 1-based place of the fault.
    QString error;
    int errorPosition = 0;

    bool ok() const { return error.isEmpty(); }
    /// Nothing but blanks was typed.
    bool blank() const { return ok() && atoms.isEmpty(); }
    qint64 totalAtoms() const;
};

namespace Formula {
/// Longest formula read; longer ones are an error.
constexpr int MaxLength = 500;
/// Largest count of atoms, per kind and in all.
constexpr qint64 MaxAtoms = 1000000000;
} // namespace Formula

/// Reads a formula: case-sensitive symbols ("Co" cobalt, "CO" carbon
/// monoxide), counts, nested (), [] and {} groups, hydrate parts after
/// "·", "*" or "." each with its own leading coefficient ("CuSO4·5H2O",
/// "2H2O"), isotopes "[13C]", "D" and "T", and a charge at the end
/// ("SO4^2-", "NH4+", "Fe+3"). Digits right after a symbol are always its
/// count, so "Fe3+" is three iron atoms with one charge; "Fe^3+" is the
/// iron(III) ion. Blanks between parts are ignored. Never throws: a fault
/// is reported in error, with its place.
TFormula ParseFormula(const QString &text);

/// Element with symbol (case-sensitive), 0 if none.
int ElementBySymbol(QStringView symbol);

} // namespace pt
