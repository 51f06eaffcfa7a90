// SPDX-License-Identifier: GPL-3.0-or-later
#include "Temperature.h"

#include "DisplayModes.h"
#include "TableColours.h"

#include <QCoreApplication>
#include <cmath>

namespace pt {

namespace Temperature {

// English keeps its design texts ("27 C"); the translations write the
// degree sign ("27 °C").
QString KelvinText(int t) { return QCoreApplication::translate("Temperature", "%1 K").arg(t); }

QString CelsiusText(int t) { return QCoreApplication::translate("Temperature", "%1 C").arg(t - 273); }

QString FahrenheitText(int t, const QLocale &locale)
{
    // From the kelvin value itself (0 C is 273.15 K), not from the whole
    // Celsius degrees shown beside it, to one decimal.
    const double f = std::round((t * 1.8 - 459.67) * 10) / 10;
    return QCoreApplication::translate("Temperature", "%1 F").arg(DisplayModes::GeneralText(f, 7, locale));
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
