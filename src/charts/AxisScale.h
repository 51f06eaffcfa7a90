// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace pt {

/// One axis of a chart: the range it spans and the round values it marks.
/// Made by the AxisScale rules, so that low < high, both are finite and
/// the marks are finite, lowest first and strictly rising.
struct TAxisScale
{
    double low = 0;
    double high = 1;
    bool logarithmic = false;
    QList<double> marks{0.0, 1.0};

    /// Where value lies between low (0) and high (1), by the axis's own
    /// measure; outside 0..1 for a value beyond the range, NaN for NaN and,
    /// on a logarithmic axis, for a value not above zero.
    double Fraction(double value) const;
    /// Whether the axis has a place for value: not NaN, and above zero on
    /// a logarithmic axis.
    bool Holds(double value) const;

    bool operator==(const TAxisScale &) const = default;
};

/// The rules that choose an axis's range and its round marks. They take
/// any doubles (NaN, infinities, a reversed or empty range) and always
/// give a usable axis with at least two and at most a bounded number of
/// marks.
namespace AxisScale {

/// How many marks an axis has at most unless told otherwise.
constexpr int DefaultMarks = 10;
/// The largest size a linear axis reaches; a value beyond it is drawn at
/// the edge (a double still holds the span and the round steps).
constexpr double LinearReach = 1e300;

/// A linear axis over low..high in about five round steps of one, two or
/// five times a power of ten, from the last mark at or below low to the
/// first at or above high; the steps grow to the next round size while
/// there would be more than maxMarks marks (at least 3 are allowed).
/// NaN ends are left out (both NaN: 0..1), ends beyond LinearReach are
/// brought back to it, and a span too narrow to draw grows upwards by
/// one, or by a millionth of low when that is more.
TAxisScale Linear(double low, double high, int maxMarks = DefaultMarks);

/// A logarithmic axis from the decade at or below low to the decade at or
/// above high (at least one decade apart). Across at most three decades
/// it marks 1, 2 and 5 times each power of ten; across more, each decade,
/// or every 2nd, 5th, 10th, 20th... decade so that there are at most
/// maxMarks marks (at least 2 are allowed; when fewer than two such
/// decades fall in the range, its two ends). Ends not above zero and NaN are left out (a
/// missing low is taken as high; nothing above zero gives 1..10), and the
/// axis stays within 1e-308..1e308.
TAxisScale Logarithmic(double low, double high, int maxMarks = DefaultMarks);

/// The linear axis for a chart's values: from the lowest to the highest
/// value (NaN left out), reaching down or up to zero when withZero.
TAxisScale LinearFor(const QList<double> &values, bool withZero, int maxMarks = DefaultMarks);

/// The logarithmic axis for a chart's values, from the lowest to the
/// highest of those above zero (the others have no place on it).
TAxisScale LogarithmicFor(const QList<double> &values, int maxMarks = DefaultMarks);

/// A mark as the axis writes it: up to six significant digits, in
/// exponent form beyond them ("0.25", "4000", "1e+06").
QString MarkText(double value);

} // namespace AxisScale

} // namespace pt
