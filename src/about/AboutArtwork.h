// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>

namespace pt {

/// The about box's pictures.
namespace AboutArtwork {

/// The 600 x 153 banner, the splash window's picture.
QPixmap Banner();
/// The 16 x 16 shaded ball of the cube, with transparent corners.
QImage Ball();
/// The 80 x 15 licence badge of the bottom strip.
QPixmap Logo();

} // namespace AboutArtwork

} // namespace pt
