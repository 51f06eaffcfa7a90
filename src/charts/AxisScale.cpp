// SPDX-License-Identifier: GPL-3.0-or-later
#include "AxisScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pt {

namespace {

// The decades a logarithmic axis reaches: 10^-308 is still above zero,
// 10^308 still finite.
constexpr double kLowestDecade = -308;
constexpr double kHighestDecade = 308;

// One, two or five times a power of ten near x: the next such number up
// when roundUp, otherwise the nearest.
double niceNumber(double x, bool roundUp)
{
    const double power = std::pow(10.0, std::floor(std::log10(x)));
    const double fraction = x / power;
    double nice = 10;
    if (roundUp)
        nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    else
        nice = fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10;
    return nice * power;
}

// The round step after step: 1 -> 2 -> 5 -> 10 times its power of ten.
double nextStep(double step)
{
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    const double fraction = step / power;
    // A step of ten times the power (log10 having come out just short of
    // a whole number) goes on to twenty, never stays.
    return (fraction < 1.5 ? 2 : fraction < 3.5 ? 5 : fraction < 7 ? 10 : 20) * power;
}

double markCount(double low, double high, double step)
{
    return std::ceil(high / step) - std::floor(low / step) + 1;
}

double decade(double exponent)
{
    return std::pow(10.0, exponent);
}

} // namespace

double TAxisScale::Fraction(double value) const
{
    if (!logarithmic)
        return (value - low) / (high - low);
    if (!(value > 0))
        return std::numeric_limits<double>::quiet_NaN();
    const double bottom = std::log10(low);
    return (std::log10(value) - bottom) / (std::log10(high) - bottom);
}

bool TAxisScale::Holds(double value) const
{
    return logarithmic ? value > 0 : !std::isnan(value);
}

namespace AxisScale {

TAxisScale Linear(double low, double high, int maxMarks)
{
    if (std::isnan(low))
        low = high;
    if (std::isnan(high))
        high = low;
    if (std::isnan(low))
        low = high = 0;
    if (low > high)
        std::swap(low, high);
    low = std::clamp(low, -LinearReach, LinearReach);
    high = std::clamp(high, -LinearReach, LinearReach);
    // Too narrow a span for round steps a double can tell apart.
    const double size = std::max(std::abs(low), std::abs(high));
    if (high - low < std::max(1e-300, size * 1e-9))
        high = low + std::max(1.0, std::abs(low) * 1e-6);

    TAxisScale axis{low, high, false, {low, high}};
    maxMarks = std::max(maxMarks, 3);
    double step = niceNumber(niceNumber(high - low, true) / 4, false);
    // Each round goes at least twice as far, so a few dozen are plenty.
    for (int grown = 0; grown < 64 && step > 0 && std::isfinite(step); ++grown) {
        if (markCount(low, high, step) <= maxMarks)
            break;
        step = nextStep(step);
    }
    if (!(step > 0) || !std::isfinite(step) || !(markCount(low, high, step) <= maxMarks))
        return axis;
    const double first = std::floor(low / step);
    const double last = std::ceil(high / step);
    QList<double> marks;
    for (double k = first; k <= last; ++k)
        marks.append(k == 0 ? 0.0 : k * step);
    if (marks.size() < 2 || !std::isfinite(marks.first()) || !std::isfinite(marks.last()))
        return axis;
    axis.marks = marks;
    axis.low = marks.first();
    axis.high = marks.last();
    return axis;
}

TAxisScale Logarithmic(double low, double high, int maxMarks)
{
    if (!(low > 0))
        low = high;
    if (!(high > 0))
        high = low;
    if (!(low > 0))
        low = high = 1;
    if (low > high)
        std::swap(low, high);
    double lowExponent = std::clamp(std::floor(std::log10(low)), kLowestDecade, kHighestDecade - 1);
    double highExponent = std::clamp(std::ceil(std::log10(high)), kLowestDecade + 1, kHighestDecade);
    if (highExponent <= lowExponent)
        highExponent = lowExponent + 1;

    TAxisScale axis{decade(lowExponent), decade(highExponent), true, {}};
    maxMarks = std::max(maxMarks, 2);
    const double decades = highExponent - lowExponent;
    if (decades <= 3 && 3 * decades + 1 <= maxMarks) {
        for (double e = lowExponent; e < highExponent; ++e)
            for (double times : {1.0, 2.0, 5.0})
                axis.marks.append(times * decade(e));
        axis.marks.append(axis.high);
        return axis;
    }
    // Every step-th decade; a step of 1000 leaves at most one in range.
    for (double step : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0}) {
        const double first = std::ceil(lowExponent / step);
        const double last = std::floor(highExponent / step);
        if (last - first + 1 > maxMarks)
            continue;
        for (double k = first; k <= last; ++k)
            axis.marks.append(decade(k * step));
        break;
    }
    if (axis.marks.size() < 2)
        axis.marks = {axis.low, axis.high};
    return axis;
}

TAxisScale LinearFor(const QList<double> &values, bool withZero, int maxMarks)
{
    bool any = withZero;
    double low = 0;
    double high = 0;
    for (double v : values) {
        if (std::isnan(v))
            continue;
        low = any ? std::min(low, v) : v;
        high = any ? std::max(high, v) : v;
        any = true;
    }
    return any ? Linear(low, high, maxMarks) : Linear(0, 1, maxMarks);
}

TAxisScale LogarithmicFor(const QList<double> &values, int maxMarks)
{
    double low = std::numeric_limits<double>::infinity();
    double high = 0;
    for (double v : values) {
        if (v > 0) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    // With nothing above zero, high stays 0 and the axis spans 1..10.
    return Logarithmic(high > 0 ? low : 0, high, maxMarks);
}

QString MarkText(double value)
{
    return QString::asprintf("%g", value);
}

} // namespace AxisScale

} // namespace pt
