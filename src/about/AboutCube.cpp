// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutCube.h"

#include "model/NumberParsing.h"

#include <cmath>
#include <numbers>

namespace pt {

namespace {

// The unit cube's corners, scaled by 100, in the order they are numbered.
constexpr int kCorners[TAboutCube::CornerCount][3] = {
    {-100, 100, 100},  {100, 100, 100},  {100, -100, 100},  {-100, -100, 100},
    {-100, 100, -100}, {100, 100, -100}, {100, -100, -100}, {-100, -100, -100},
};

constexpr int kTurnX = 1;      // degrees about x per frame
constexpr int kTurnY = 5;      // degrees about y per frame
constexpr double kEye = 800.0; // distance of the viewer
constexpr double kLens = 256.0;
constexpr double kCentre = 53.0;

} // namespace

TAboutCube::TAboutCube()
{
    for (int i = 0; i <= 90; ++i) {
        const double radians = i * std::numbers::pi / 180.0;
        m_sin[std::size_t(i)] = std::sin(radians);
        m_cos[std::size_t(i)] = std::cos(radians);
    }
    m_corners[0] = {0.0, 0.0, -300.0};
    for (int k = 1; k <= CornerCount; ++k) {
        const int *c = kCorners[k - 1];
        m_corners[std::size_t(k)] = {double(c[0] - 20), double(-c[1]), double(-c[2])};
    }
}

void TAboutCube::Step()
{
    const double sx = m_sin[kTurnX], cx = m_cos[kTurnX];
    const double sy = m_sin[kTurnY], cy = m_cos[kTurnY];
    for (int k = 1; k <= CornerCount; ++k) {
        TCorner &c = m_corners[std::size_t(k)];
        const double y1 = c.y * cx - c.z * sx;
        const double z1 = c.y * sx + c.z * cx;
        const double x2 = c.x * cy - z1 * sy;
        const double z2 = c.x * sy + z1 * cy;
        c = {x2, y1, z2};
        const double scale = kLens / (z2 + kEye);
        m_screen[std::size_t(k)] =
            QPoint(int(RoundHalfEvenDouble(x2 * scale + kCentre)), int(RoundHalfEvenDouble(y1 * scale + kCentre)));
        m_order[std::size_t(k)] = 0;
    }
    // Farthest first: each corner goes before the first slot whose corner is
    // no farther away, so corners of equal depth end in falling number order.
    for (int i = 1; i <= CornerCount; ++i) {
        const double z = m_corners[std::size_t(i)].z;
        int j = 1;
        while (j < CornerCount && m_corners[std::size_t(m_order[std::size_t(j)])].z > z)
            ++j;
        for (int s = CornerCount; s > j; --s)
            m_order[std::size_t(s)] = m_order[std::size_t(s - 1)];
        m_order[std::size_t(j)] = i;
    }
}

} // namespace pt
