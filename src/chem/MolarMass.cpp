// SPDX-License-Identifier: GPL-3.0-or-later
#include "MolarMass.h"

#include "model/ElementDatabase.h"

#include <QCoreApplication>
#include <cmath>

namespace pt {

bool IsStandardAtomicWeight(double weight) { return weight > 0 && weight != std::floor(weight); }

TMolarMass ComputeMolarMass(const TFormula &formula, const TElementDatabase &db, const IsotopeMass &isotopeMass)
{
    TMolarMass result;
    if (!formula.ok()) {
        result.error = formula.error;
        result.errorPosition = formula.errorPosition;
        return result;
    }
    result.rows.reserve(formula.atoms.size());
    for (const TFormulaAtom &atom : formula.atoms) {
        TCompositionRow row;
        row.z = atom.z;
        row.massNumber = atom.massNumber;
        row.count = atom.count;
        if (atom.massNumber == 0) {
            row.atomMass = IsElement(atom.z) ? db.AtomicWeight[static_cast<std::size_t>(atom.z)] : 0;
            row.massNumberOnly = !IsStandardAtomicWeight(row.atomMass);
            if (row.atomMass <= 0) {
                result = TMolarMass{};
                result.error = QCoreApplication::translate("Formula", "%1 has no known atomic weight (at %2)")
                                   .arg(QString::fromLatin1(ElementSymbol(atom.z)), QString::number(atom.position));
                result.errorPosition = atom.position;
                return result;
            }
        } else {
            row.atomMass = isotopeMass ? isotopeMass(atom.z, atom.massNumber) : 0;
            if (row.atomMass <= 0) {
                result = TMolarMass{};
                result.error = QCoreApplication::translate("Formula", "%1-%2 is not a known isotope (at %3)")
                                   .arg(QString::fromLatin1(ElementSymbol(atom.z)), QString::number(atom.massNumber),
                                        QString::number(atom.position));
                result.errorPosition = atom.position;
                return result;
            }
        }
        row.mass = row.atomMass * static_cast<double>(row.count);
        result.estimated = result.estimated || row.massNumberOnly;
        result.total += row.mass;
        result.rows.append(row);
    }
    for (TCompositionRow &row : result.rows)
        row.percent = result.total > 0 ? 100.0 * row.mass / result.total : 0;
    return result;
}

} // namespace pt
