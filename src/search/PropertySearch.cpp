// SPDX-License-Identifier: GPL-3.0-or-later
#include "PropertySearch.h"
#include "model/ElementDatabase.h"
#include "model/NumberParsing.h"
#include "model/PropertyCatalogue.h"
#include "model/RunError.h"

#include <QCoreApplication>
#include <array>

namespace pt {

namespace {

double criterionValue(const QString &text)
{
    // Only characters of the number format can make a number; anything
    // else is reported with the text as typed.
    for (const QChar c : text)
        if (c.unicode() > 0x7F)
            throw ConvertError::floating(text);
    try {
        return StrToFloat(text.toLatin1());
    } catch (const ConvertError &) {
        throw ConvertError::floating(text);
    }
}

} // namespace

// The property list by item number: item 0 switches a row off, items 1
// to 10 are the catalogue's properties. Stored queries keep the numbers.
constexpr std::array<PropertyId, 10> kSearchProperties = {
    PropertyId::MeltingPoint,        PropertyId::BoilingPoint,           PropertyId::AtomicRadius,
    PropertyId::AtomicWeight,        PropertyId::Density,                PropertyId::EnthalpyOfFusion,
    PropertyId::EnthalpyOfVaporisation, PropertyId::HeatCapacity,        PropertyId::ThermalConductivity,
    PropertyId::ThermalExpansion,
};

QStringList PropertySearchCaptions()
{
    // Built each time: the interface language may have changed.
    QStringList list{QCoreApplication::translate("PropertySearch", "-- choose --")};
    for (const PropertyId id : kSearchProperties)
        list.append(PropertyCatalogue::Title(id));
    return list;
}

const QStringList &PropertyComparisonCaptions()
{
    static const QStringList captions = {QStringLiteral("<="), QStringLiteral("="), QStringLiteral(">=")};
    return captions;
}

bool CompareProperty(int c, double a, double b)
{
    switch (c) {
    case 0:
        return a <= b;
    case 1:
        return a == b;
    case 2:
        return a >= b;
    default:
        return false;
    }
}

double PropertyValue(const TElementDatabase &db, int p, int n)
{
    if (p < 1 || p > int(kSearchProperties.size()))
        return 0;
    return PropertyCatalogue::Value(db, kSearchProperties[p - 1], n);
}

QList<int> PropertySearch(const TElementDatabase &db, const TPropertyCriteria &criteria)
{
    // A value converts the same way for every element, so each is read
    // once, in row order.
    std::array<double, PropertySearchRows> values{};
    for (int r = 0; r < PropertySearchRows; ++r)
        if (criteria[r].Counts())
            values[r] = criterionValue(criteria[r].Value);
    QList<int> found;
    for (int n = 1; n <= ElementCount; ++n) {
        bool ok = true;
        for (int r = 0; r < PropertySearchRows; ++r) {
            const TPropertyCriterion &row = criteria[r];
            if (!row.Counts())
                continue;
            // The database holds 0 where a value is not known; an unknown
            // value meets no criterion (it is not "below 300 K").
            const double a = PropertyValue(db, row.Property, n);
            if (a == 0 || !CompareProperty(row.Comparison, a, values[r]))
                ok = false;
        }
        if (ok)
            found.append(n);
    }
    return found;
}

QList<TSearchItem> PropertySearchItems(const TElementDatabase &db, const TPropertyCriteria &criteria)
{
    constexpr int kMatchIcon = 3;
    QList<TSearchItem> items;
    for (const int n : PropertySearch(db, criteria))
        items.append(TSearchItem{db.ElementNames[n], kMatchIcon, TSearchMatch{ElementPageEntry(n), 1}});
    SortByCaption(items);
    return items;
}

QString PropertyResultText(int found)
{
    if (found == 0)
        return QCoreApplication::translate("PropertySearch", "Found no matching elements.");
    return QCoreApplication::translate("PropertySearch", "Found %n matching elements.", nullptr, found);
}

QString ElementPageEntry(int n)
{
    return QStringLiteral("elements\\%1.htm").arg(n);
}

} // namespace pt
