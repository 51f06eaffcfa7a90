// SPDX-License-Identifier: GPL-3.0-or-later
#include "Temperature.h"

#include "DisplayModes.h"
#include "TableColours.h"

#include <cmath>

namespace pt {

namespace Temperature {

QString KelvinText(int t) { return QString::number(t) + QStringLiteral(" K"); }

QString CelsiusText(int t) { return QString::number(t - 273) + QStringLiteral(" C"); }

QString FahrenheitText(int t, const QLocale &locale)
{
    // From the kelvin value itself (0 C is 273.15 K), not from the whole
    // Celsius degrees shown beside it, to one decimal.
    const double f = std::round((t * 1.8 - 459.67) * 10) / 10;
    return DisplayModes::GeneralText(f, 7, locale) + QStringLiteral(" F");
}

TRgb StateColourAt(int t, int m, int b)
{
    if (t <= m)
        return TableColours::Solid;
    if (t <= b)
        return TableColours::Liquid;
    return TableColours::Gas;
}

} // namespace Temperature

} // namespace pt
