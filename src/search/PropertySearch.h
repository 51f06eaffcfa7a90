// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SearchResults.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace pt {

struct TElementDatabase;

/// One criterion row of the property search: the item index of its
/// property list (0 "-- choose --" switches the row off), the item index
/// of its comparison list (0 "<=", 1 "=", 2 ">=") and the typed value.
struct TPropertyCriterion
{
    int Property = 0;
    int Comparison = 0;
    QString Value;

    /// A row takes part only with a property chosen and a value typed.
    bool Counts() const { return Property != 0 && !Value.isEmpty(); }
};

constexpr int PropertySearchRows = 5;
using TPropertyCriteria = std::array<TPropertyCriterion, PropertySearchRows>;

/// The captions of the property list, item 0 "-- choose --" to item 10
/// "Thermal Expansion", in the interface language.
QStringList PropertySearchCaptions();
/// The captions of the comparison list: "<=", "=", ">=".
const QStringList &PropertyComparisonCaptions();

/// c = 0: a <= b; c = 1: a = b exactly; c = 2: a >= b; any other c: false.
bool CompareProperty(int c, double a, double b);

/// The value of property item p (1..10) for element n, widened to double;
/// 0 for any other p or n. Unknown values are stored as 0.
double PropertyValue(const TElementDatabase &db, int p, int n);

/// The atomic numbers, ascending, of the elements that meet every counting
/// row; an unknown value (0) meets no row. Values are read with the data files' number format ('.' as the
/// decimal point); a value that is not a number throws ConvertError
/// ("'%s' is not a valid floating point value"), the first such row
/// deciding, before any element is taken.
QList<int> PropertySearch(const TElementDatabase &db, const TPropertyCriteria &criteria);

/// The result items of PropertySearch: per element its name, icon 3 and
/// its page as the entry, sorted by name in the user's locale order.
QList<TSearchItem> PropertySearchItems(const TElementDatabase &db, const TPropertyCriteria &criteria);

/// "Found no matching elements." or "Found N matching elements.".
QString PropertyResultText(int found);

/// The page of element n below "data\": "elements\<n>.htm".
QString ElementPageEntry(int n);

} // namespace pt
