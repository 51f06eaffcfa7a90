// SPDX-License-Identifier: GPL-3.0-or-later
#include "AngleTables.h"

#include <cmath>
#include <numbers>

namespace pt {

TAngleTables BuildAngleTables()
{
    TAngleTables t;
    for (int i = 0; i < 360; ++i) {
        const double rad = i * std::numbers::pi / 180.0;
        t.Sin[i] = std::sin(rad);
        t.Cos[i] = std::cos(rad);
    }
    return t;
}

} // namespace pt
