// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/PropertyCatalogue.h"

#include <QLocale>
#include <QString>

namespace pt {

struct TElementDatabase;

/// The chart tab's fixed lists and the rules that turn a property, a range
/// and the label choice into point values, labels and axis titles.
namespace ChartRules {

/// Items of the property list.
enum Property {
    PropMeltingPoint = 0,
    PropBoilingPoint = 1,
    PropAtomicRadius = 2,
    PropAtomicWeight = 3,
    PropDensity = 4,
    PropEnthalpyOfFusion = 5,
    PropEnthalpyOfVaporisation = 6,
    PropIonisation = 7,
    PropHeatCapacity = 8,
    PropThermalConductivity = 9,
    PropThermalExpansion = 10,
};
constexpr int PropertyCount = 11;

/// Items of the range list: 0 all elements up to 103, 1..10 one category,
/// 11 the user's own list.
constexpr int RangeAll = 0;
constexpr int RangeCustom = 11;
constexpr int RangeCount = 12;
/// The group ranges and "All" never look past this element.
constexpr int LastRangedElement = 103;

/// How points are labelled where the range leaves it to the user.
enum LabelChoice { LabelNumber = 0, LabelSymbol = 1 };
/// Temperature scale of melting and boiling points.
enum TempScale { Celsius = 0, Kelvin = 1 };

/// The bottom-axis title of every property chart.
constexpr const char *ElementAxisTitle = QT_TRANSLATE_NOOP("ChartRules", "Element - Atomic Number [Symbol]");
constexpr const char *IonisationValueTitle = QT_TRANSLATE_NOOP("ChartRules", "Ionisation Energy (kJ/mol)");
constexpr const char *IonisationAxisTitle = QT_TRANSLATE_NOOP("ChartRules", "Transition");

constexpr bool IsProperty(int p)
{
    return p >= 0 && p < PropertyCount;
}
constexpr bool IsRange(int r)
{
    return r >= 0 && r < RangeCount;
}

/// Item text of property p; "" outside the list.
QString PropertyItem(int p);
/// The catalogue's property behind item p (item 7, the ionisation chart,
/// stands for the first ionisation energy); item 0's for anything else.
/// The item numbers are kept by "graph:" page links.
PropertyId ListProperty(int p);
/// Item text of range r; "" outside the list.
QString RangeItem(int r);

/// ElementCategory code that group range r (1..10) selects; 0 otherwise.
int RangeCategory(int r);
/// Whether range r (0..10) plots element n; never for n above 103 and
/// never for the custom range, whose members come from its own list.
bool RangeHolds(int r, int n);

/// Label of element n's point in range r (0..10) with the label choice.
QString PointLabel(int r, int labelChoice, int n);
/// Label of a custom-list entry: the entry's text, or the symbol of its
/// element when the choice is "Symbol".
QString CustomLabel(const QString &entry, int labelChoice);
/// Label of the point of ionisation i (1..10): "->M<i>+".
QString IonisationLabel(int i);

/// The database's own value of property p (not 7) for element n; 0 stands
/// for unknown, and for an element or property outside the tables.
double StoredValue(const TElementDatabase &db, int p, int n);
/// The value plotted: StoredValue, with melting and boiling points in
/// Celsius when asked (only when known) and the atomic weight rounded
/// half to even.
double PointValue(const TElementDatabase &db, int p, int n, int scale);
/// Left-axis title of property p (not 7); "" for 8..10.
QString ValueTitle(int p, int scale);
/// The same title before translation ("" outside the list).
const char *ValueTitleSource(int p, int scale);

/// The unit a tooltip writes after a value of property p ("" if none).
QString ValueUnit(int p, int scale);
/// A value as the user reads it: the locale's separators, up to four
/// significant decimals, "unknown" when the database holds none.
QString ValueText(double value, bool known, const QString &unit, const QLocale &locale);

} // namespace ChartRules

} // namespace pt
