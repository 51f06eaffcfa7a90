// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace pt::ChartCanvasStyle {

// The chart's colours.
inline const QColor kSeriesColour(37, 75, 139);
inline const QColor kGradientEnd(219, 238, 253);
inline const QColor kGridColour(226, 226, 226);
inline const QColor kAxisColour(200, 200, 200);
inline const QColor kTextColour(64, 64, 68);

// Room a label needs beside its own text before the next one.
constexpr int kLabelGap = 12;
// The length of a tick mark below the x axis.
constexpr qreal kTickLength = 5;
// Room between the pieces around the plot.
constexpr qreal kSpacing = 6;
// How near the pointer must come to a line or a marker to name its point.
constexpr qreal kLineReach = 5;
// The radius of a point's marker when points stand at their own x and y.
constexpr qreal kMarkerRadius = 3.5;

} // namespace pt::ChartCanvasStyle
