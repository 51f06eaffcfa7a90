// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlashState.h"

#include "TableColours.h"
#include "TileBoard.h"

namespace pt {

bool TFlashState::Start(TTileBoard &board, int n)
{
    if (!IsElement(n))
        return false;
    if (Running())
        board.SetBackground(m_element, m_savedColour);
    m_element = n;
    m_ticksLeft = Ticks;
    m_savedColour = board.Background(n);
    return true;
}

bool TFlashState::Tick(TTileBoard &board)
{
    if (!Running())
        return false;
    const bool light = board.Background(m_element) == TableColours::FlashLight;
    board.SetBackground(m_element, light ? TableColours::FlashDark : TableColours::FlashLight);
    if (--m_ticksLeft == 0)
        board.SetBackground(m_element, m_savedColour);
    return Running();
}

} // namespace pt
