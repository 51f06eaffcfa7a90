// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <array>

namespace pt {

/// The about box's animation: eight balls at the corners of a cube that
/// turns about the origin while its centre sits 20 units left of it, so it
/// wobbles. Each frame turns the corners from where the last one left them,
/// so the attitude carries over from one showing of the box to the next.
class TAboutCube
{
public:
    static constexpr int CornerCount = 8;
    static constexpr int BoxSize = 130; ///< the paint box, in pixels
    static constexpr int SpriteSize = 16;

    struct TCorner
    {
        double x, y, z;
    };

    TAboutCube();

    /// Turns every corner by 1 degree about x, then 5 degrees about y,
    /// projects it to the screen and rebuilds the drawing order.
    void Step();

    /// Corner k (1..8) as it stands now.
    const TCorner &Corner(int k) const { return m_corners[std::size_t(k)]; }
    /// Top-left screen position of corner k's ball (1..8), from the last Step.
    QPoint ScreenPosition(int k) const { return m_screen[std::size_t(k)]; }
    /// The corner drawn in slot s (1..8), farthest first; 0 before the first Step.
    int DrawingSlot(int s) const { return m_order[std::size_t(s)]; }

private:
    // Index 0 is the empty slot of the drawing order (z = -300).
    std::array<TCorner, CornerCount + 1> m_corners{};
    std::array<QPoint, CornerCount + 1> m_screen{};
    std::array<int, CornerCount + 1> m_order{};
    std::array<double, 91> m_sin{};
    std::array<double, 91> m_cos{};
};

} // namespace pt
