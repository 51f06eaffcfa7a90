// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartRules.h"

#include "model/ElementDatabase.h"
#include "model/NumberParsing.h"

#include <array>

namespace pt {

namespace ChartRules {
namespace {

struct PropertyRow
{
    const char *item;
    const char *title;        // Kelvin title for the temperatures
    const char *celsiusTitle; // nullptr when the scale does not matter
    const char *unit;
};

// The item texts say "Enthalpy", the axis titles have always said
// "Enthalphy"; both are kept as users know them.
constexpr std::array<PropertyRow, PropertyCount> kProperties = {{
    {"Melting Point", "Melting Point (K)", "Melting Point ('C)", "K"},
    {"Boiling Point", "Boiling Point (K)", "Boiling Point ('C)", "K"},
    {"Atomic Radius", "Atomic Radius (pm)", nullptr, "pm"},
    {"Atomic Weight", "g/mol", nullptr, "g/mol"},
    {"Density", "g/cm^3", nullptr, "g/cm\u00b3"},
    {"Enthalpy of Fusion", "Enthalphy of Fusion (kJ/mol)", nullptr, "kJ/mol"},
    {"Enthalpy of Vaporisation", "Enthalphy of Vaporisation (kJ/mol)", nullptr, "kJ/mol"},
    {"Ionisation by Element", IonisationValueTitle, nullptr, "kJ/mol"},
    {"Heat Capacity", "", nullptr, "J/(mol\u00b7K)"},
    {"Thermal Conductivity", "", nullptr, "W/(m\u00b7K)"},
    {"Thermal Expansion", "", nullptr, "\u00b5m/(m\u00b7K)"},
}};

struct RangeRow
{
    const char *item;
    int category;
};

// Each group item selects the legend category of the same name, so
// "Metals" and "Metalloids" do not follow the item order.
constexpr std::array<RangeRow, RangeCount> kRanges = {{
    {"All (up to 103)", 0},
    {"Transition Metals", CatTransitionMetals},
    {"Alkali Earth Metals", CatAlkaliEarthMetals},
    {"Halogens", CatHalogens},
    {"Non-Metals", CatNonMetals},
    {"Metals", CatMetals},
    {"Noble Gases", CatNobleGases},
    {"Alkali Metals", CatAlkaliMetals},
    {"Metalloids", CatMetalloids},
    {"Lanthanides", CatLanthanides},
    {"Actinides", CatActinides},
    {"* Custom", 0},
}};

QString symbol(int n)
{
    return QString::fromLatin1(ElementSymbol(n));
}

bool isTemperature(int p)
{
    return p == PropMeltingPoint || p == PropBoilingPoint;
}

} // namespace

QString PropertyItem(int p)
{
    return IsProperty(p) ? QString::fromLatin1(kProperties[p].item) : QString();
}

QString RangeItem(int r)
{
    return IsRange(r) ? QString::fromLatin1(kRanges[r].item) : QString();
}

int RangeCategory(int r)
{
    return IsRange(r) ? kRanges[r].category : 0;
}

bool RangeHolds(int r, int n)
{
    if (n < 1 || n > LastRangedElement)
        return false;
    if (r == RangeAll)
        return true;
    const int category = RangeCategory(r);
    return category != 0 && ElementCategory(n) == category;
}

QString PointLabel(int r, int labelChoice, int n)
{
    if (r == RangeAll || !IsElement(n))
        return {};
    const int category = RangeCategory(r);
    const bool userChoice = category == CatTransitionMetals || category == CatLanthanides || category == CatActinides;
    if (!userChoice)
        return QString::number(n) + QStringLiteral(" [") + symbol(n) + QLatin1Char(']');
    return labelChoice == LabelSymbol ? symbol(n) : QString::number(n);
}

QString CustomLabel(const QString &entry, int labelChoice)
{
    if (labelChoice != LabelSymbol)
        return entry;
    return symbol(StrToIntDef(entry, 0));
}

QString IonisationLabel(int i)
{
    return QStringLiteral("->M") + QString::number(i) + QLatin1Char('+');
}

double StoredValue(const TElementDatabase &db, int p, int n)
{
    if (!IsElement(n))
        return 0;
    switch (p) {
    case PropMeltingPoint:
        return db.MeltingPoint[n];
    case PropBoilingPoint:
        return db.BoilingPoint[n];
    case PropAtomicRadius:
        return db.AtomicRadius(n);
    case PropAtomicWeight:
        return db.AtomicWeight[n];
    case PropDensity:
        return db.Density[n];
    case PropEnthalpyOfFusion:
        return db.EnthalpyOfFusion[n];
    case PropEnthalpyOfVaporisation:
        return db.EnthalpyOfVaporisation[n];
    case PropHeatCapacity:
        return db.HeatCapacity[n];
    case PropThermalConductivity:
        return db.ThermalConductivity[n];
    case PropThermalExpansion:
        return db.ThermalExpansion[n];
    default:
        return 0;
    }
}

double PointValue(const TElementDatabase &db, int p, int n, int scale)
{
    const double v = StoredValue(db, p, n);
    if (isTemperature(p) && v != 0 && scale == Celsius)
        return v - 273;
    if (p == PropAtomicWeight)
        return RoundHalfEvenDouble(v);
    return v;
}

QString ValueTitle(int p, int scale)
{
    if (!IsProperty(p))
        return {};
    const PropertyRow &row = kProperties[p];
    return QString::fromLatin1(scale == Celsius && row.celsiusTitle ? row.celsiusTitle : row.title);
}

QString ValueUnit(int p, int scale)
{
    if (!IsProperty(p))
        return {};
    if (isTemperature(p) && scale == Celsius)
        return QStringLiteral("\u00b0C");
    return QString::fromUtf8(kProperties[p].unit);
}

QString ValueText(double value, bool known, const QString &unit, const QLocale &locale)
{
    if (!known)
        return QStringLiteral("unknown");
    QString text = locale.toString(value, 'f', 4);
    // Trailing zeros of the fraction, and a bare separator, say nothing.
    if (text.contains(locale.decimalPoint())) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(locale.decimalPoint()))
            text.chop(locale.decimalPoint().size());
    }
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

} // namespace ChartRules

} // namespace pt
