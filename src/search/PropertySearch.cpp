// SPDX-License-Identifier: GPL-3.0-or-later
#include "PropertySearch.h"
#include "model/ElementDatabase.h"
#include "model/NumberParsing.h"
#include "model/RunError.h"

#include <QCoreApplication>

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

QStringList PropertySearchCaptions()
{
    static const char *const captions[] = {
        QT_TRANSLATE_NOOP("PropertySearch", "-- choose --"),
        QT_TRANSLATE_NOOP("PropertySearch", "Melting Point"),
        QT_TRANSLATE_NOOP("PropertySearch", "Boiling Point"),
        QT_TRANSLATE_NOOP("PropertySearch", "Atomic Radius"),
        QT_TRANSLATE_NOOP("PropertySearch", "Atomic Weight"),
        QT_TRANSLATE_NOOP("PropertySearch", "Density"),
        QT_TRANSLATE_NOOP("PropertySearch", "Enthalpy of Fusion"),
        QT_TRANSLATE_NOOP("PropertySearch", "Enthalpy of Vaporisation"),
        QT_TRANSLATE_NOOP("PropertySearch", "Heat Capacity"),
        QT_TRANSLATE_NOOP("PropertySearch", "Thermal Conductivity"),
        QT_TRANSLATE_NOOP("PropertySearch", "Thermal Expansion"),
    };
    // Built each time: the interface language may have changed.
    QStringList list;
    for (const char *caption : captions)
        list.append(QCoreApplication::translate("PropertySearch", caption));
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
    if (n < 1 || n > ElementCount)
        return 0;
    switch (p) {
    case 1:
        return db.MeltingPoint[n];
    case 2:
        return db.BoilingPoint[n];
    case 3:
        return db.AtomicRadius(n);
    case 4:
        return db.AtomicWeight[n];
    case 5:
        return db.Density[n];
    case 6:
        return db.EnthalpyOfFusion[n];
    case 7:
        return db.EnthalpyOfVaporisation[n];
    case 8:
        return db.HeatCapacity[n];
    case 9:
        return db.ThermalConductivity[n];
    case 10:
        return db.ThermalExpansion[n];
    default:
        return 0;
    }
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
