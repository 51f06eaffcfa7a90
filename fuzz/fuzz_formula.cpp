// SPDX-License-Identifier: GPL-3.0-or-later
// The formula reader and the molar-mass sum on arbitrary text: a formula
// either reads, with every count within bounds and a positive mass, or
// names a fault at a place inside it (or just past its end).
#include "chem/Formula.h"
#include "chem/MolarMass.h"
#include "model/ElementDatabase.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace pt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const TElementDatabase db = [] {
        TElementDatabase d;
        for (int n = 1; n <= ElementCount; n += (n % 7 == 0 ? 2 : 1)) // some without a weight
            d.AtomicWeight[static_cast<std::size_t>(n)] = n % 5 == 0 ? 2.0 * n : 2.016 * n;
        return d;
    }();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const TFormula formula = ParseFormula(text);
    if (formula.ok()) {
        if (formula.totalAtoms() > Formula::MaxAtoms)
            std::abort();
        for (const TFormulaAtom &a : formula.atoms)
            if (a.count < 1 || !IsElement(a.z) || a.position < 1 || a.position > text.size())
                std::abort();
    } else if (formula.errorPosition < 1 || formula.errorPosition > text.size() + 1 || !formula.atoms.isEmpty()) {
        std::abort();
    }
    const TMolarMass mass = ComputeMolarMass(formula, db, [](int z, int a) { return a % 3 ? a + z * 1e-3 : 0.0; });
    if (mass.ok() && !formula.blank() && !(mass.total > 0 && std::isfinite(mass.total)))
        std::abort();
    return 0;
}
