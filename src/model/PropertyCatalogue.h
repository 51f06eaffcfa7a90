// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace pt {

struct TElementDatabase;

/// Every per-element quantity the program knows, by identifier. The
/// numbering is the catalogue's own; the table's display modes, the chart's
/// property list and the property search keep theirs and map onto it.
enum class PropertyId {
    MeltingPoint,
    BoilingPoint,
    AtomicRadius,
    AtomicWeight,
    Density,
    EnthalpyOfFusion,
    EnthalpyOfVaporisation,
    HeatCapacity,
    ThermalConductivity,
    ThermalExpansion,
    FirstIonisationEnergy,
    Electronegativity,
    ElectronAffinity,
    CovalentRadius,
    DiscoveryYear,
    OxidationStates,
};
constexpr int PropertyIdCount = 16;

/// How a value is written: a whole number (the fraction dropped), or the
/// shortest general form.
enum class NumberFormat { Integer, General };

/// How sure a value is: measured, estimated from neighbours or trends, or
/// predicted by theory for an element too short-lived to measure.
enum class ValueStatus { Measured, Estimated, Predicted };

/// The colour scale a property uses on the table: a value v lies at
/// (v - offset) * factor (or (v - offset) / factor) on the 256-step ramp,
/// and the legend names the ends, the unit and the key tile's caption
/// (texts of the "DisplayModes" translation context; an empty low caption:
/// the property is not shown as a colouring yet).
struct TTableScale
{
    double factor = 0;
    bool divides = false;
    const char *lowCaption = "";
    const char *highCaption = "";
    const char *unitCaption = "";
    const char *keyCaption = "";
    double offset = 0;
    /// Unknown values in grey and unmeasured ones marked on the tile (the
    /// colourings added to the first ten keep their look).
    bool marksUnknown = false;

    /// The unrounded ramp position of v.
    double Position(double v) const { return divides ? (v - offset) / factor : (v - offset) * factor; }
};

/// One property of the catalogue.
struct TPropertyInfo
{
    PropertyId id;
    /// A stable identifier for files and commands ("melting-point").
    const char *key;
    /// The title, translated in the "PropertyCatalogue" context.
    const char *title;
    /// The unit as a reader writes it ("K", "g/cm³"); empty for a number
    /// without one.
    const char *unit;
    NumberFormat format;
    /// Where the value comes from, for readers of the code and the data.
    /// (OxidationStates: its value is the highest common state, which the
    /// table colours by; the states themselves are OxidationStatesText.)
    const char *source;
    /// The element's value, 0 when not known (and for n outside 1..118).
    double (*value)(const TElementDatabase &db, int n);
    /// Whether the element's value is known, for the properties where 0 is
    /// a value (nullptr: known when not 0).
    bool (*known)(const TElementDatabase &db, int n);
    /// Whether the property is a temperature (shown in K or °C).
    bool temperature;
    /// The chart's value-axis title, in kelvin for temperatures, and in
    /// Celsius (nullptr when the scale does not matter); texts of the
    /// "ChartRules" translation context.
    const char *axisTitle;
    const char *celsiusAxisTitle;
    TTableScale scale;
};

namespace PropertyCatalogue {

/// All properties, in PropertyId order.
const QList<TPropertyInfo> &All();
/// The description of id.
const TPropertyInfo &Info(PropertyId id);
/// The property whose key is key, or nullptr.
const TPropertyInfo *Find(const QString &key);
/// id's title in the interface language.
QString Title(PropertyId id);
/// Element n's value of id; 0 for unknown and for n outside 1..118.
double Value(const TElementDatabase &db, PropertyId id, int n);
/// Whether element n has a value of id (false outside 1..118).
bool Known(const TElementDatabase &db, PropertyId id, int n);
/// How sure element n's value of id is, as the data files mark it; values
/// without a mark count as measured.
ValueStatus Status(const TElementDatabase &db, PropertyId id, int n);
/// The common oxidation states of element n as a reader writes them:
/// "−1, +1" (or without the blanks, compact); empty when none is listed.
QString OxidationStatesText(const TElementDatabase &db, int n, bool compact = false);

} // namespace PropertyCatalogue

} // namespace pt
