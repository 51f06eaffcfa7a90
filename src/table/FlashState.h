// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Rgb.h"

namespace pt {

class TTileBoard;

/// The blinking of one tile: eleven ticks of alternating light and dark,
/// then the tile gets back the colour it had when the flash started.
class TFlashState
{
public:
    static constexpr int Ticks = 11;
    static constexpr int IntervalMs = 400;

    /// Starts blinking tile n (1..118), first giving a still-blinking tile
    /// its saved colour back. Returns false, changing nothing, for any
    /// other n.
    bool Start(TTileBoard &board, int n);
    /// One timer tick. Returns whether more ticks are due.
    bool Tick(TTileBoard &board);

    bool Running() const { return m_ticksLeft > 0; }
    int Element() const { return m_element; }
    int TicksLeft() const { return m_ticksLeft; }
    TRgb SavedColour() const { return m_savedColour; }

private:
    int m_element = 0;
    int m_ticksLeft = 0;
    TRgb m_savedColour;
};

} // namespace pt
