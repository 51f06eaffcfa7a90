// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScatterSeries.h"

#include <cmath>

namespace pt {

namespace {

bool fits(double value, bool logarithmic)
{
    return std::isfinite(value) && (!logarithmic || value > 0);
}

// The value with the locale's decimal sign, without grouping.
QString valueLine(const QString &title, double value, QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    const QString number = locale.toString(value, 'g', 6);
    return title.isEmpty() ? number : title + QStringLiteral(": ") + number;
}

} // namespace

bool TScatterSeries::Shows(int i) const
{
    if (i < 0 || i >= points.size())
        return false;
    const TScatterPoint &p = points[i];
    return fits(p.x, xLogarithmic) && fits(p.y, yLogarithmic);
}

TAxisScale TScatterSeries::XAxis(int maxMarks) const
{
    QList<double> values;
    for (int i = 0; i < points.size(); ++i)
        if (Shows(i))
            values.append(points[i].x);
    return xLogarithmic ? AxisScale::LogarithmicFor(values, maxMarks) : AxisScale::LinearFor(values, false, maxMarks);
}

TAxisScale TScatterSeries::YAxis(int maxMarks) const
{
    QList<double> values;
    for (int i = 0; i < points.size(); ++i)
        if (Shows(i))
            values.append(points[i].y);
    return yLogarithmic ? AxisScale::LogarithmicFor(values, maxMarks) : AxisScale::LinearFor(values, false, maxMarks);
}

QString TScatterSeries::Tip(int i, const QLocale &locale) const
{
    if (i < 0 || i >= points.size())
        return {};
    const TScatterPoint &p = points[i];
    QStringList lines;
    if (!p.label.isEmpty())
        lines.append(p.label);
    lines.append(valueLine(xTitle, p.x, locale));
    lines.append(valueLine(yTitle, p.y, locale));
    return lines.join(QLatin1Char('\n'));
}

} // namespace pt
