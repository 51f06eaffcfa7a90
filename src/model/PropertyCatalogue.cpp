// SPDX-License-Identifier: GPL-3.0-or-later
#include "PropertyCatalogue.h"

#include "ElementDatabase.h"

#include <QCoreApplication>

namespace pt {

namespace PropertyCatalogue {

namespace {

using enum PropertyId;
using enum NumberFormat;

// Accessors of the loaded element data; 0 stands for "not known".
template <auto Member> double column(const TElementDatabase &db, int n)
{
    return IsElement(n) ? static_cast<double>((db.*Member)[n]) : 0;
}
double atomicRadius(const TElementDatabase &db, int n)
{
    return IsElement(n) ? db.AtomicRadius(n) : 0;
}
double covalentRadius(const TElementDatabase &db, int n)
{
    return IsElement(n) ? db.CovalentRadius(n) : 0;
}
double firstIonisation(const TElementDatabase &db, int n)
{
    return IsElement(n) ? db.IonisationEnergies[n][0] : 0;
}
// Facts the element pages state but the program does not load yet.
double notLoaded(const TElementDatabase &, int)
{
    return 0;
}

TTableScale scale(double factor, bool divides, const char *low, const char *high, const char *unit, const char *key)
{
    return {factor, divides, low, high, unit, key};
}

// Titles are offered for translation here; the legend's captions and the
// chart's axis titles keep the contexts they have always been read in.
// The axis titles have always said "Enthalphy"; users know them so.
QList<TPropertyInfo> build()
{
    return {
        {MeltingPoint, "melting-point", QT_TRANSLATE_NOOP("PropertyCatalogue", "Melting Point"), "K", Integer,
         "data/system/elementdata.data, field 5", &column<&TElementDatabase::MeltingPoint>, true,
         QT_TRANSLATE_NOOP("ChartRules", "Melting Point (K)"), QT_TRANSLATE_NOOP("ChartRules", "Melting Point ('C)"),
         scale(15, true, "0K", "3800K", "Kelvin", QT_TRANSLATE_NOOP("DisplayModes", "melting point (K)"))},
        {BoilingPoint, "boiling-point", QT_TRANSLATE_NOOP("PropertyCatalogue", "Boiling Point"), "K", Integer,
         "data/system/elementdata.data, field 6", &column<&TElementDatabase::BoilingPoint>, true,
         QT_TRANSLATE_NOOP("ChartRules", "Boiling Point (K)"), QT_TRANSLATE_NOOP("ChartRules", "Boiling Point ('C)"),
         scale(23, true, "0K", "5890K", "Kelvin", QT_TRANSLATE_NOOP("DisplayModes", "boiling point (K)"))},
        {AtomicRadius, "atomic-radius", QT_TRANSLATE_NOOP("PropertyCatalogue", "Atomic Radius"), "pm", Integer,
         "data/system/elementdata.data, field 7", &atomicRadius, false,
         QT_TRANSLATE_NOOP("ChartRules", "Atomic Radius (pm)"), nullptr,
         scale(0.9, false, "0pm", "280pm", QT_TRANSLATE_NOOP("DisplayModes", "picometres"),
               QT_TRANSLATE_NOOP("DisplayModes", "atomic radius (pm)"))},
        {AtomicWeight, "atomic-weight", QT_TRANSLATE_NOOP("PropertyCatalogue", "Atomic Weight"), "g/mol", General,
         "data/system/elementdata.data, field 2", &column<&TElementDatabase::AtomicWeight>, false, "g/mol", nullptr,
         scale(0.92, false, "0", "280", "g/mol^-1", QT_TRANSLATE_NOOP("DisplayModes", "atomic weight"))},
        {Density, "density", QT_TRANSLATE_NOOP("PropertyCatalogue", "Density"), "g/cm\u00b3", Integer,
         "data/system/elementdata.data, field 11", &column<&TElementDatabase::Density>, false, "g/cm^3", nullptr,
         scale(9, false, "0", "28", "g / cm^3", QT_TRANSLATE_NOOP("DisplayModes", "density (g/cm^3)"))},
        {EnthalpyOfFusion, "enthalpy-of-fusion", QT_TRANSLATE_NOOP("PropertyCatalogue", "Enthalpy of Fusion"), "kJ/mol",
         Integer, "data/system/elementdata.data, field 12", &column<&TElementDatabase::EnthalpyOfFusion>, false,
         QT_TRANSLATE_NOOP("ChartRules", "Enthalphy of Fusion (kJ/mol)"), nullptr,
         scale(2.4, false, "0", "105", "KJ/mol", QT_TRANSLATE_NOOP("DisplayModes", "heat of fusion"))},
        {EnthalpyOfVaporisation, "enthalpy-of-vaporisation",
         QT_TRANSLATE_NOOP("PropertyCatalogue", "Enthalpy of Vaporisation"), "kJ/mol", Integer,
         "data/system/elementdata.data, field 13", &column<&TElementDatabase::EnthalpyOfVaporisation>, false,
         QT_TRANSLATE_NOOP("ChartRules", "Enthalphy of Vaporisation (kJ/mol)"), nullptr,
         scale(0.31, false, "0", "825", "KJ/mol", QT_TRANSLATE_NOOP("DisplayModes", "heat of vap'ion"))},
        {HeatCapacity, "heat-capacity", QT_TRANSLATE_NOOP("PropertyCatalogue", "Heat Capacity"), "J/(mol\u00b7K)",
         General, "data/system/elementdata.data, field 14", &column<&TElementDatabase::HeatCapacity>, false, "",
         nullptr, scale(3.3, false, "0", "76", "J/mol/K", QT_TRANSLATE_NOOP("DisplayModes", "heat capacity"))},
        {ThermalConductivity, "thermal-conductivity", QT_TRANSLATE_NOOP("PropertyCatalogue", "Thermal Conductivity"),
         "W/(m\u00b7K)", General, "data/system/elementdata.data, field 15",
         &column<&TElementDatabase::ThermalConductivity>, false, "", nullptr,
         scale(0.59, false, "0", "430", "W/m/K", QT_TRANSLATE_NOOP("DisplayModes", "thermal cond."))},
        {ThermalExpansion, "thermal-expansion", QT_TRANSLATE_NOOP("PropertyCatalogue", "Thermal Expansion"),
         "\u00b5m/(m\u00b7K)", General, "data/system/elementdata.data, field 16",
         &column<&TElementDatabase::ThermalExpansion>, false, "", nullptr,
         scale(2.6, false, "0", "98", "um/m/K", QT_TRANSLATE_NOOP("DisplayModes", "thermal expansion"))},
        {FirstIonisationEnergy,
         "first-ionisation-energy",
         QT_TRANSLATE_NOOP("PropertyCatalogue", "First Ionisation Energy"),
         "kJ/mol",
         Integer,
         "data/system/ionenergies.data, first energy",
         &firstIonisation,
         false,
         QT_TRANSLATE_NOOP("ChartRules", "Ionisation Energy (kJ/mol)"),
         nullptr,
         {}},
        {Electronegativity,
         "electronegativity",
         QT_TRANSLATE_NOOP("PropertyCatalogue", "Electronegativity (Pauling)"),
         "",
         General,
         "data/facts (element pages); not loaded by the program yet",
         &notLoaded,
         false,
         nullptr,
         nullptr,
         {}},
        {ElectronAffinity,
         "electron-affinity",
         QT_TRANSLATE_NOOP("PropertyCatalogue", "Electron Affinity"),
         "kJ/mol",
         General,
         "data/facts (element pages); not loaded by the program yet",
         &notLoaded,
         false,
         nullptr,
         nullptr,
         {}},
        {CovalentRadius,
         "covalent-radius",
         QT_TRANSLATE_NOOP("PropertyCatalogue", "Covalent Radius"),
         "pm",
         Integer,
         "data/system/elementdata.data, field 9",
         &covalentRadius,
         false,
         nullptr,
         nullptr,
         {}},
        {DiscoveryYear,
         "discovery-year",
         QT_TRANSLATE_NOOP("PropertyCatalogue", "Discovery Year"),
         "",
         Integer,
         "data/facts (element pages); not loaded by the program yet",
         &notLoaded,
         false,
         nullptr,
         nullptr,
         {}},
        {OxidationStates,
         "oxidation-states",
         QT_TRANSLATE_NOOP("PropertyCatalogue", "Oxidation States"),
         "",
         General,
         "data/facts (element pages); not loaded by the program yet",
         &notLoaded,
         false,
         nullptr,
         nullptr,
         {}},
    };
}

} // namespace

const QList<TPropertyInfo> &All()
{
    static const QList<TPropertyInfo> properties = build();
    return properties;
}

const TPropertyInfo &Info(PropertyId id)
{
    const int i = static_cast<int>(id);
    return All()[i >= 0 && i < PropertyIdCount ? i : 0];
}

const TPropertyInfo *Find(const QString &key)
{
    for (const TPropertyInfo &info : All())
        if (key == QLatin1String(info.key))
            return &info;
    return nullptr;
}

QString Title(PropertyId id)
{
    return QCoreApplication::translate("PropertyCatalogue", Info(id).title);
}

double Value(const TElementDatabase &db, PropertyId id, int n)
{
    return Info(id).value(db, n);
}

ValueStatus Status(const TElementDatabase &, PropertyId, int)
{
    return ValueStatus::Measured;
}

} // namespace PropertyCatalogue

} // namespace pt
