// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableColours.h"

#include "model/ElementTables.h"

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
} // namespace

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

TRgb CategoryColour(int code)
{
    return code >= 1 && code <= CategoryCount ? kCategoryColours[code] : TableColours::Black;
}

} // namespace pt
