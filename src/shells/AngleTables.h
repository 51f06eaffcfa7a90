// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace pt {

/// Sine and cosine of the whole degrees 0..359, built once at start-up so
/// that no frame of the shell animation computes a sine.
struct TAngleTables
{
    std::array<double, 360> Sin{};
    std::array<double, 360> Cos{};
};

/// The tables for degrees 0..359.
TAngleTables BuildAngleTables();

} // namespace pt
