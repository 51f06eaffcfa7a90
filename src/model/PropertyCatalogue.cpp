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
template <auto Member> bool flag(const TElementDatabase &db, int n)
{
    return IsElement(n) && (db.*Member)[n];
}
double highestOxidationState(const TElementDatabase &db, int n)
{
    return IsElement(n) && !db.OxidationStates[n].empty() ? db.OxidationStates[n].back() : 0;
}
bool hasOxidationStates(const TElementDatabase &db, int n)
{
    return IsElement(n) && !db.OxidationStates[n].empty();
}

TTableScale scale(double factor, bool divides, const char *low, const char *high, const char *unit, const char *key)
{
    return {factor, divides, low, high, unit, key};
}
// The scales of the colourings added later: from offset up, unknown values
// grey and predicted ones marked.
TTableScale newScale(double factor, const char *low, const char *high, const char *unit, const char *key,
                     double offset)
{
    return {factor, false, low, high, unit, key, offset, true};
}

// Titles are offered for translation here; the legend's captions and the
// chart's axis titles keep the contexts they have always been read in.
// The axis titles have always said "Enthalphy"; users know them so.
QList<TPropertyInfo> build()
{
    return {
        {MeltingPoint, "melting-point", QT_TRANSLATE_NOOP("PropertyCatalogue", "Melting Point"), "K", Integer,
         "data/system/elementdata.data, field 5", &column<&TElementDatabase::MeltingPoint>, nullptr, true,
         QT_TRANSLATE_NOOP("ChartRules", "Melting Point (K)"), QT_TRANSLATE_NOOP("ChartRules", "Melting Point ('C)"),
         scale(15, true, "0K", "3800K", "Kelvin", QT_TRANSLATE_NOOP("DisplayModes", "melting point (K)"))},
        {BoilingPoint, "boiling-point", QT_TRANSLATE_NOOP("PropertyCatalogue", "Boiling Point"), "K", Integer,
         "data/system/elementdata.data, field 6", &column<&TElementDatabase::BoilingPoint>, nullptr, true,
         QT_TRANSLATE_NOOP("ChartRules", "Boiling Point (K)"), QT_TRANSLATE_NOOP("ChartRules", "Boiling Point ('C)"),
         scale(23, true, "0K", "5890K", "Kelvin", QT_TRANSLATE_NOOP("DisplayModes", "boiling point (K)"))},
        {AtomicRadius, "atomic-radius", QT_TRANSLATE_NOOP("PropertyCatalogue", "Atomic Radius"), "pm", Integer,
         "data/system/elementdata.data, field 7", &atomicRadius, nullptr, false,
         QT_TRANSLATE_NOOP("ChartRules", "Atomic Radius (pm)"), nullptr,
         scale(0.9, false, "0pm", "280pm", QT_TRANSLATE_NOOP("DisplayModes", "picometres"),
               QT_TRANSLATE_NOOP("DisplayModes", "atomic radius (pm)"))},
        {AtomicWeight, "atomic-weight", QT_TRANSLATE_NOOP("PropertyCatalogue", "Atomic Weight"), "g/mol", General,
         "data/system/elementdata.data, field 2", &column<&TElementDatabase::AtomicWeight>, nullptr, false, "g/mol", nullptr,
         scale(0.92, false, "0", "280", "g/mol", QT_TRANSLATE_NOOP("DisplayModes", "atomic weight"))},
        {Density, "density", QT_TRANSLATE_NOOP("PropertyCatalogue", "Density"), "g/cm\u00b3", General,
         "data/system/elementdata.data, field 11", &column<&TElementDatabase::Density>, nullptr, false, "g/cm\u00b3", nullptr,
         scale(9, false, "0", "28", "g/cm\u00b3", QT_TRANSLATE_NOOP("DisplayModes", "density (g/cm\u00b3)"))},
        {EnthalpyOfFusion, "enthalpy-of-fusion", QT_TRANSLATE_NOOP("PropertyCatalogue", "Enthalpy of Fusion"), "kJ/mol",
         Integer, "data/system/elementdata.data, field 12", &column<&TElementDatabase::EnthalpyOfFusion>, nullptr, false,
         QT_TRANSLATE_NOOP("ChartRules", "Enthalphy of Fusion (kJ/mol)"), nullptr,
         scale(2.4, false, "0", "105", "kJ/mol", QT_TRANSLATE_NOOP("DisplayModes", "heat of fusion"))},
        {EnthalpyOfVaporisation, "enthalpy-of-vaporisation",
         QT_TRANSLATE_NOOP("PropertyCatalogue", "Enthalpy of Vaporisation"), "kJ/mol", Integer,
         "data/system/elementdata.data, field 13", &column<&TElementDatabase::EnthalpyOfVaporisation>, nullptr, false,
         QT_TRANSLATE_NOOP("ChartRules", "Enthalphy of Vaporisation (kJ/mol)"), nullptr,
         scale(0.31, false, "0", "825", "kJ/mol", QT_TRANSLATE_NOOP("DisplayModes", "heat of vap'ion"))},
        {HeatCapacity, "heat-capacity", QT_TRANSLATE_NOOP("PropertyCatalogue", "Heat Capacity"), "J/(mol\u00b7K)",
         General, "data/system/elementdata.data, field 14", &column<&TElementDatabase::HeatCapacity>, nullptr, false, "",
         nullptr, scale(3.3, false, "0", "76", "J/mol/K", QT_TRANSLATE_NOOP("DisplayModes", "heat capacity"))},
        {ThermalConductivity, "thermal-conductivity", QT_TRANSLATE_NOOP("PropertyCatalogue", "Thermal Conductivity"),
         "W/(m\u00b7K)", General, "data/system/elementdata.data, field 15",
         &column<&TElementDatabase::ThermalConductivity>, nullptr, false, "", nullptr,
         scale(0.59, false, "0", "430", "W/m/K", QT_TRANSLATE_NOOP("DisplayModes", "thermal cond."))},
        {ThermalExpansion, "thermal-expansion", QT_TRANSLATE_NOOP("PropertyCatalogue", "Thermal Expansion"),
         "\u00b5m/(m\u00b7K)", General, "data/system/elementdata.data, field 16",
         &column<&TElementDatabase::ThermalExpansion>, nullptr, false, "", nullptr,
         scale(2.6, false, "0", "98", "um/m/K", QT_TRANSLATE_NOOP("DisplayModes", "thermal expansion"))},
        {FirstIonisationEnergy, "first-ionisation-energy",
         QT_TRANSLATE_NOOP("PropertyCatalogue", "First Ionisation Energy"), "kJ/mol", Integer,
         "data/system/ionenergies.data, first energy", &firstIonisation, nullptr, false,
         QT_TRANSLATE_NOOP("ChartRules", "Ionisation Energy (kJ/mol)"), nullptr,
         newScale(255.0 / 2050, "350", "2400", QT_TRANSLATE_NOOP("DisplayModes", "kJ/mol"),
                  QT_TRANSLATE_NOOP("DisplayModes", "1st ionisation (kJ/mol)"), 350)},
        {Electronegativity, "electronegativity", QT_TRANSLATE_NOOP("PropertyCatalogue", "Electronegativity (Pauling)"),
         "", General, "data/system/trends.data, field 2", &column<&TElementDatabase::Electronegativity>, nullptr,
         false, nullptr, nullptr,
         newScale(255.0 / 3.3, "0.7", "4.0", QT_TRANSLATE_NOOP("DisplayModes", "Pauling scale"),
                  QT_TRANSLATE_NOOP("DisplayModes", "electronegativity"), 0.7)},
        {ElectronAffinity, "electron-affinity", QT_TRANSLATE_NOOP("PropertyCatalogue", "Electron Affinity"), "kJ/mol",
         General, "data/system/trends.data, field 3", &column<&TElementDatabase::ElectronAffinity>,
         &flag<&TElementDatabase::ElectronAffinityKnown>, false, nullptr, nullptr,
         newScale(255.0 / 400, QT_TRANSLATE_NOOP("DisplayModes", "-50 or less"), "350",
                  QT_TRANSLATE_NOOP("DisplayModes", "kJ/mol"),
                  QT_TRANSLATE_NOOP("DisplayModes", "electron affinity"), -50)},
        {CovalentRadius, "covalent-radius", QT_TRANSLATE_NOOP("PropertyCatalogue", "Covalent Radius"), "pm", Integer,
         "data/system/elementdata.data, field 9", &covalentRadius, nullptr, false, nullptr, nullptr,
         newScale(255.0 / 225, "25pm", "250pm", QT_TRANSLATE_NOOP("DisplayModes", "picometres"),
                  QT_TRANSLATE_NOOP("DisplayModes", "covalent radius (pm)"), 25)},
        {DiscoveryYear, "discovery-year", QT_TRANSLATE_NOOP("PropertyCatalogue", "Discovery Year"), "", Integer,
         "data/system/trends.data, field 4 (0: known since antiquity)", &column<&TElementDatabase::DiscoveryYear>,
         &flag<&TElementDatabase::DiscoveryYearKnown>, false, nullptr, nullptr,
         newScale(255.0 / 360, QT_TRANSLATE_NOOP("DisplayModes", "antiquity"), "2010",
                  QT_TRANSLATE_NOOP("DisplayModes", "year of discovery"),
                  QT_TRANSLATE_NOOP("DisplayModes", "year of discovery"), 1650)},
        {OxidationStates, "oxidation-states", QT_TRANSLATE_NOOP("PropertyCatalogue", "Oxidation States"), "", General,
         "data/system/trends.data, field 5", &highestOxidationState, &hasOxidationStates, false, nullptr, nullptr,
         newScale(255.0 / 12, "-4", "+8", QT_TRANSLATE_NOOP("DisplayModes", "highest common state"),
                  QT_TRANSLATE_NOOP("DisplayModes", "oxidation states"), -4)},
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

bool Known(const TElementDatabase &db, PropertyId id, int n)
{
    if (!IsElement(n))
        return false;
    const TPropertyInfo &info = Info(id);
    return info.known ? info.known(db, n) : info.value(db, n) != 0;
}

ValueStatus Status(const TElementDatabase &db, PropertyId id, int n)
{
    if (!IsElement(n))
        return ValueStatus::Measured;
    const std::uint32_t bit = 1u << static_cast<int>(id);
    if (db.PredictedMarks[n] & bit)
        return ValueStatus::Predicted;
    if (db.EstimatedMarks[n] & bit)
        return ValueStatus::Estimated;
    return ValueStatus::Measured;
}

QString OxidationStatesText(const TElementDatabase &db, int n, bool compact)
{
    if (!IsElement(n))
        return {};
    QStringList states;
    for (const int v : db.OxidationStates[n])
        states.append(v > 0 ? QStringLiteral("+%1").arg(v) : v < 0 ? QStringLiteral("\u2212%1").arg(-v) : QStringLiteral("0"));
    return states.join(compact ? QStringLiteral(",") : QStringLiteral(", "));
}

} // namespace PropertyCatalogue

} // namespace pt
