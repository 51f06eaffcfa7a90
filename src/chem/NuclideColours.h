// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NuclideTable.h"
#include "model/Rgb.h"

#include <QString>

namespace pt {

/// How the chart of the nuclides colours its cells.
enum class NuclideColouring { DecayMode, HalfLife };

namespace NuclideColours {

/// The colour of a decay mode, after the usual printed nuclide charts:
/// stable black, beta minus blue, beta plus and electron capture red, alpha
/// yellow, fission green, proton orange, neutron violet.
TRgb OfMode(DecayMode mode);
/// The name of a decay mode for the legend ("β+ / EC").
QString ModeName(DecayMode mode);

/// Ends of the half-life scale, as powers of ten of seconds; shorter and
/// longer half-lives take the end colours.
constexpr double ScaleLow = -9;
constexpr double ScaleHigh = 18;
/// Colour of a half-life in seconds on the logarithmic scale, from dark
/// violet (a nanosecond or less) through blue and green to pale yellow.
TRgb OfHalfLife(double seconds);
/// Position of a half-life on the scale, 0..1.
double ScalePosition(double seconds);

/// The colour of a cell: by its main decay mode, or by its half-life
/// (stable nuclides black, unknown half-lives the unknown grey).
TRgb OfNuclide(const TNuclide &nuclide, NuclideColouring colouring);

/// The legend's marks of the half-life scale: seconds and caption.
struct TScaleMark
{
    double seconds;
    QString caption;
};
QList<TScaleMark> ScaleMarks();

} // namespace NuclideColours

} // namespace pt
