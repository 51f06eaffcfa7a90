// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElementTables.h"

#include <QCoreApplication>

namespace pt {

namespace {

// IUPAC symbols in force today, including the names given to 113, 115, 117
// and 118 in 2016 and to 112, 114 and 116 before that.
constexpr std::array<const char *, ElementCount + 1> kSymbols = {
    "",
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",
    "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn",
    "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",
    "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
    "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re",
    "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db",
    "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og",
};

constexpr std::array<std::uint8_t, ElementCount + 1> makeStates()
{
    std::array<std::uint8_t, ElementCount + 1> s{};
    for (int n = 1; n <= ElementCount; ++n)
        s[n] = StateSolid;
    for (int n : {1, 2, 7, 8, 9, 10, 17, 18, 36, 54, 86})
        s[n] = StateGas;
    for (int n : {35, 80})
        s[n] = StateLiquid;
    s[43] = StateSynthetic;
    s[61] = StateSynthetic;
    for (int n = 93; n <= ElementCount; ++n)
        s[n] = StateSynthetic;
    return s;
}
constexpr auto kStates = makeStates();

constexpr std::array<std::int32_t, ElementCount + 1> makeCategories()
{
    std::array<std::int32_t, ElementCount + 1> c{};
    auto range = [&c](int from, int to, std::int32_t code) {
        for (int n = from; n <= to; ++n)
            c[n] = code;
    };
    range(21, 30, CatTransitionMetals);
    range(39, 48, CatTransitionMetals);
    range(72, 80, CatTransitionMetals);
    for (int n : {4, 12, 20, 38, 56, 88})
        c[n] = CatAlkaliEarthMetals;
    for (int n : {9, 17, 35, 53, 85})
        c[n] = CatHalogens;
    for (int n : {1, 6, 7, 8, 15, 16, 34})
        c[n] = CatNonMetals;
    for (int n : {5, 14, 32, 33, 51, 52, 84})
        c[n] = CatMetalloids;
    for (int n : {2, 10, 18, 36, 54, 86})
        c[n] = CatNobleGases;
    for (int n : {3, 11, 19, 37, 55, 87})
        c[n] = CatAlkaliMetals;
    for (int n : {13, 31, 49, 50, 81, 82, 83})
        c[n] = CatMetals;
    range(57, 71, CatLanthanides);
    range(89, 103, CatActinides);
    range(104, 118, CatTransactinides);
    return c;
}
constexpr auto kCategories = makeCategories();

constexpr std::array<const char *, CategoryCount + 1> kCategoryCaptions = {
    "",
    QT_TRANSLATE_NOOP("Categories", "Transition Metals"),
    QT_TRANSLATE_NOOP("Categories", "Alkali Earth Metals"),
    QT_TRANSLATE_NOOP("Categories", "Halogens"),
    QT_TRANSLATE_NOOP("Categories", "Non Metals"),
    QT_TRANSLATE_NOOP("Categories", "Metalloids"),
    QT_TRANSLATE_NOOP("Categories", "Noble Gases"),
    QT_TRANSLATE_NOOP("Categories", "Alkali Metals"),
    QT_TRANSLATE_NOOP("Categories", "Metals"),
    QT_TRANSLATE_NOOP("Categories", "Lanthanides"),
    QT_TRANSLATE_NOOP("Categories", "Actinides"),
    QT_TRANSLATE_NOOP("Categories", "Transactinides"),
};

} // namespace

const char *ElementSymbol(int n) { return IsElement(n) ? kSymbols[n] : ""; }
std::uint8_t ElementState(int n) { return IsElement(n) ? kStates[n] : 0; }
std::int32_t ElementCategory(int n) { return IsElement(n) ? kCategories[n] : 0; }
const char *CategoryCaption(int code)
{
    return code >= 1 && code <= CategoryCount ? kCategoryCaptions[code] : "";
}

QString CategoryText(int code) { return QCoreApplication::translate("Categories", CategoryCaption(code)); }

} // namespace pt
