// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AxisScale.h"

#include <QList>
#include <QLocale>
#include <QString>

namespace pt {

/// One point of a chart of one property against another.
struct TScatterPoint
{
    double x = 0;
    double y = 0;
    QString label;      ///< written beside the marker (an element's symbol, say), or empty
    quint32 colour = 0; ///< the marker's colour as 0xAARRGGBB; 0 (transparent) takes the series colour
    int element = 0;    ///< the atomic number the point stands for, or 0

    bool operator==(const TScatterPoint &) const = default;
};

/// The content of a chart of one property against another: points with a
/// numeric x and y, the titles, and whether each axis is logarithmic.
/// Points an axis has no place for (a value not finite, or not above zero
/// on a logarithmic axis) are left out of the drawing and of the axes'
/// ranges.
struct TScatterSeries
{
    QList<TScatterPoint> points;
    QString title;  ///< above the plot, or empty
    QString xTitle; ///< below the x axis
    QString yTitle; ///< beside the y axis
    bool xLogarithmic = false;
    bool yLogarithmic = false;

    /// Whether point i has a place on both axes; false for an index
    /// outside the series.
    bool Shows(int i) const;
    /// The axes for the points shown: from the lowest value to the
    /// highest, in round marks (see AxisScale), at most maxMarks of them.
    TAxisScale XAxis(int maxMarks = AxisScale::DefaultMarks) const;
    TAxisScale YAxis(int maxMarks = AxisScale::DefaultMarks) const;
    /// What the pointer over point i tells, one line each: its label (when
    /// it has one), then x and y after their titles, in the locale's
    /// decimal sign without grouping; "" for an index
    /// outside the series.
    QString Tip(int i, const QLocale &locale) const;

    bool operator==(const TScatterSeries &) const = default;
};

} // namespace pt
