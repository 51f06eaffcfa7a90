// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Rgb.h"

#include <QLocale>
#include <QString>

namespace pt {

/// The temperature view: texts of the slider position and the state rule.
namespace Temperature {

constexpr int Minimum = 0;
constexpr int Maximum = 6000;
/// Elements 1..LastWithState are recoloured by state; the rest stay grey.
constexpr int LastWithState = 96;

/// "T K".
QString KelvinText(int t);
/// T - 273 as a whole number, then " C".
QString CelsiusText(int t);
/// (T - 273) x 1.8 + 32 with at most 7 significant digits and the locale's
/// decimal separator, then " F".
QString FahrenheitText(int t, const QLocale &locale);

/// Colour of an element with melting point m and boiling point b (kelvin,
/// 0 when unknown) at temperature t: solid up to and including m, liquid
/// up to and including b, gas above.
TRgb StateColourAt(int t, int m, int b);

} // namespace Temperature

} // namespace pt
