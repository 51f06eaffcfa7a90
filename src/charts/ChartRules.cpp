// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartRules.h"

#include "model/ElementDatabase.h"
#include "model/NumberParsing.h"

#include <QCoreApplication>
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
    {QT_TRANSLATE_NOOP("ChartRules", "Melting Point"),
     QT_TRANSLATE_NOOP("ChartRules", "Melting Point (K)"),
     QT_TRANSLATE_NOOP("ChartRules", "Melting Point ('C)"), "K"},
    {QT_TRANSLATE_NOOP("ChartRules", "Boiling Point"),
     QT_TRANSLATE_NOOP("ChartRules", "Boiling Point (K)"),
     QT_TRANSLATE_NOOP("ChartRules", "Boiling Point ('C)"), "K"},
    {QT_TRANSLATE_NOOP("ChartRules", "Atomic Radius"),
     QT_TRANSLATE_NOOP("ChartRules", "Atomic Radius (pm)"),
     nullptr, "pm"},
    {QT_TRANSLATE_NOOP("ChartRules", "Atomic Weight"),
     "g/mol",
     nullptr, "g/mol"},
    {QT_TRANSLATE_NOOP("ChartRules", "Density"),
     "g/cm^3",
     nullptr, "g/cm\u00b3"},
    {QT_TRANSLATE_NOOP("ChartRules", "Enthalpy of Fusion"),
     QT_TRANSLATE_NOOP("ChartRules", "Enthalphy of Fusion (kJ/mol)"),
     nullptr, "kJ/mol"},
    {QT_TRANSLATE_NOOP("ChartRules", "Enthalpy of Vaporisation"),
     QT_TRANSLATE_NOOP("ChartRules", "Enthalphy of Vaporisation (kJ/mol)"),
     nullptr, "kJ/mol"},
    {QT_TRANSLATE_NOOP("ChartRules", "Ionisation by Element"),
     IonisationValueTitle,
     nullptr, "kJ/mol"},
    {QT_TRANSLATE_NOOP("ChartRules", "Heat Capacity"),
     "",
     nullptr, "J/(mol\u00b7K)"},
    {QT_TRANSLATE_NOOP("ChartRules", "Thermal Conductivity"),
     "",
     nullptr, "W/(m\u00b7K)"},
    {QT_TRANSLATE_NOOP("ChartRules", "Thermal Expansion"),
     "",
     nullptr, "\u00b5m/(m\u00b7K)"},
}};

struct RangeRow
{
    const char *item;
    int category;
};

// Each group item selects the legend category of the same name, so
// "Metals" and "Metalloids" do not follow the item order.
constexpr std::array<RangeRow, RangeCount> kRanges = {{
    {QT_TRANSLATE_NOOP("ChartRules", "All (up to 103)"), 0},
    {QT_TRANSLATE_NOOP("ChartRules", "Transition Metals"), CatTransitionMetals},
    {QT_TRANSLATE_NOOP("ChartRules", "Alkali Earth Metals"), CatAlkaliEarthMetals},
    {QT_TRANSLATE_NOOP("ChartRules", "Halogens"), CatHalogens},
    {QT_TRANSLATE_NOOP("ChartRules", "Non-Metals"), CatNonMetals},
    {QT_TRANSLATE_NOOP("ChartRules", "Metals"), CatMetals},
    {QT_TRANSLATE_NOOP("ChartRules", "Noble Gases"), CatNobleGases},
    {QT_TRANSLATE_NOOP("ChartRules", "Alkali Metals"), CatAlkaliMetals},
    {QT_TRANSLATE_NOOP("ChartRules", "Metalloids"), CatMetalloids},
    {QT_TRANSLATE_NOOP("ChartRules", "Lanthanides"), CatLanthanides},
    {QT_TRANSLATE_NOOP("ChartRules", "Actinides"), CatActinides},
    {QT_TRANSLATE_NOOP("ChartRules", "* Custom"), 0},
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
    return IsProperty(p) ? QCoreApplication::translate("ChartRules", kProperties[p].item) : QString();
}

QString RangeItem(int r)
{
    return IsRange(r) ? QCoreApplication::translate("ChartRules", kRanges[r].item) : QString();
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

const char *ValueTitleSource(int p, int scale)
{
    if (!IsProperty(p))
        return "";
    const PropertyRow &row = kProperties[p];
    return scale == Celsius && row.celsiusTitle ? row.celsiusTitle : row.title;
}

QString ValueTitle(int p, int scale) { return QCoreApplication::translate("ChartRules", ValueTitleSource(p, scale)); }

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
        return QCoreApplication::translate("ChartRules", "unknown");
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
