// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableColours.h"

#include "model/ElementTables.h"

#include <algorithm>
#include <cmath>

namespace pt {

namespace {
constexpr std::array<TRgb, CategoryCount + 1> kCategoryColours = {{
    {0, 0, 0},
    {156, 151, 255}, // transition metals
    {180, 155, 208}, // alkali earth metals
    {226, 170, 95},  // halogens
    {36, 159, 54},   // non metals
    {26, 210, 35},   // metalloids
    {239, 231, 126}, // noble gases
    {150, 219, 231}, // alkali metals
    {214, 120, 130}, // metals
    {192, 192, 192}, // lanthanides
    {211, 211, 211}, // actinides
    {197, 193, 255}, // transactinides
}};

constexpr std::uint8_t u8(int v) { return static_cast<std::uint8_t>(v); }

// Relative luminance of an sRGB colour.
double luminance(TRgb c)
{
    const auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

constexpr double kReadableContrast = 4.5;
} // namespace

double ContrastRatio(TRgb a, TRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TRgb ReadableTextColour(TRgb fill, TRgb preferred)
{
    if (ContrastRatio(preferred, fill) >= kReadableContrast)
        return preferred;
    using TableColours::Black;
    using TableColours::White;
    return ContrastRatio(Black, fill) >= ContrastRatio(White, fill) ? Black : White;
}

TGradient GenerateGradient()
{
    TGradient ramp{};
    for (int i = 0; i < 32; ++i) {
        ramp[i] = {u8(127 - 4 * i), 0, u8(127 + 4 * i)};  // purple to blue
        ramp[32 + i] = {0, u8(8 * i), 255};              // blue to cyan
        ramp[64 + i] = {0, 255, u8(255 - 8 * i)};        // cyan to green
        ramp[96 + i] = {u8(8 * i), 255, 0};              // green to yellow
    }
    for (int j = 0; j < 128; ++j)
        ramp[128 + j] = {255, u8(255 - 2 * j), 0};       // yellow to red
    return ramp;
}

TRgb DimmedFill(TRgb colour)
{
    // A fifth of the colour over a light grey: a trace of the hue is left,
    // but no dimmed tile passes for a lit one, whatever its colour.
    const auto fade = [](std::uint8_t c) { return static_cast<std::uint8_t>((c + 4 * 235) / 5); };
    return {fade(colour.r), fade(colour.g), fade(colour.b)};
}

TRgb CategoryColour(int code)
{
    return code >= 1 && code <= CategoryCount ? kCategoryColours[code] : TableColours::Black;
}

} // namespace pt
