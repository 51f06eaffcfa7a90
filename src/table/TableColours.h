// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Rgb.h"

#include <array>

namespace pt {

/// The 256-step ramp of the property display modes, purple through blue,
/// cyan, green and yellow to red.
using TGradient = std::array<TRgb, 256>;

/// Builds the ramp; entry 0 is (127, 0, 127), entry 255 is (255, 1, 0).
TGradient GenerateGradient();

/// The fill of a dimmed tile: colour four fifths of the way to a light
/// grey (235, 235, 235).
TRgb DimmedFill(TRgb colour);

/// Tile colour of category code 1..11; black for any other code.
TRgb CategoryColour(int code);

/// The contrast ratio of two colours as the Web Content Accessibility
/// Guidelines define it: 1 (equal) to 21 (black on white).
double ContrastRatio(TRgb a, TRgb b);
/// The colour for a text on fill: preferred when it stands out from the
/// fill by a contrast ratio of at least 4.5, otherwise black or white,
/// whichever stands out more.
TRgb ReadableTextColour(TRgb fill, TRgb preferred);

/// Fixed colours of the table tab.
namespace TableColours {
constexpr TRgb Black{0, 0, 0};
constexpr TRgb White{255, 255, 255};
/// State colours of the temperature view and its legend.
constexpr TRgb Solid{219, 152, 119};
constexpr TRgb Liquid{184, 226, 190};
constexpr TRgb Gas{214, 217, 168};
/// Elements whose state the temperature view does not show.
constexpr TRgb NoState{192, 192, 192};
/// A value the trend colourings do not know.
constexpr TRgb Unknown{192, 192, 192};
/// The texts of a dimmed tile: at least 4.5:1 on every dimmed fill.
constexpr TRgb DimmedText{70, 70, 70};
/// Replaces the lowest ramp colour from element 90 on.
constexpr TRgb MissingValue{102, 102, 102};
constexpr TRgb FlashLight{250, 219, 255};
constexpr TRgb FlashDark{227, 72, 250};
constexpr TRgb KeyTile{235, 232, 231};
/// Group and period numbers.
constexpr TRgb Numbering{128, 64, 64};
} // namespace TableColours

} // namespace pt
