// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace pt {

/// A plain 24-bit colour, so the table rules need no GUI library.
struct TRgb
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(const TRgb &, const TRgb &) = default;
};

} // namespace pt
