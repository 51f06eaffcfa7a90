// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartRules.h"

#include "model/ElementDatabase.h"
#include "model/NumberParsing.h"

#include <QCoreApplication>
#include <cmath>
#include <array>

namespace pt {

namespace ChartRules {
namespace {

// The property list by item number, as the catalogue's properties; item 7
// charts the ionisation energies of one element instead, so it has its
// own item text and axis title.
constexpr std::array<PropertyId, PropertyCount> kListProperties = {
    PropertyId::MeltingPoint,     PropertyId::BoilingPoint,           PropertyId::AtomicRadius,
    PropertyId::AtomicWeight,     PropertyId::Density,                PropertyId::EnthalpyOfFusion,
    PropertyId::EnthalpyOfVaporisation, PropertyId::FirstIonisationEnergy, PropertyId::HeatCapacity,
    PropertyId::ThermalConductivity, PropertyId::ThermalExpansion,
};
constexpr const char *kIonisationItem = QT_TRANSLATE_NOOP("ChartRules", "Ionisation by Element");

const TPropertyInfo &info(int p) { return PropertyCatalogue::Info(kListProperties[p]); }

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
    return IsProperty(p) && info(p).temperature;
}

} // namespace

QString PropertyItem(int p)
{
    if (!IsProperty(p))
        return {};
    return p == PropIonisation ? QCoreApplication::translate("ChartRules", kIonisationItem)
                               : PropertyCatalogue::Title(kListProperties[p]);
}

PropertyId ListProperty(int p) { return kListProperties[IsProperty(p) ? p : 0]; }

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
    // The ionisation item charts one element's energies, not a value per
    // element.
    if (!IsProperty(p) || p == PropIonisation)
        return 0;
    return PropertyCatalogue::Value(db, kListProperties[p], n);
}

double PointValue(const TElementDatabase &db, int p, int n, int scale)
{
    const double v = StoredValue(db, p, n);
    if (isTemperature(p) && v != 0 && scale == Celsius)
        return v - 273;
    // The chart has always shown whole atomic weights.
    if (p == PropAtomicWeight)
        return RoundHalfEvenDouble(v);
    return v;
}

const char *ValueTitleSource(int p, int scale)
{
    if (!IsProperty(p))
        return "";
    const TPropertyInfo &row = info(p);
    return scale == Celsius && row.celsiusAxisTitle ? row.celsiusAxisTitle : row.axisTitle;
}

QString ValueTitle(int p, int scale) { return QCoreApplication::translate("ChartRules", ValueTitleSource(p, scale)); }

QString ValueUnit(int p, int scale)
{
    if (!IsProperty(p))
        return {};
    if (isTemperature(p) && scale == Celsius)
        return QStringLiteral("\u00b0C");
    return QString::fromUtf8(info(p).unit);
}

QString ValueText(double value, bool known, const QString &unit, const QLocale &locale)
{
    if (!known)
        return QCoreApplication::translate("ChartRules", "unknown");
    // Four decimals, except for a value too small to show in four (a
    // gas's density): that one in full.
    const bool tiny = value != 0 && std::abs(value) < 0.001;
    QString text = locale.toString(value, 'f', tiny ? QLocale::FloatingPointShortest : 4);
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
