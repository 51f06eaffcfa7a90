// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

namespace pt {

/// Pictures of the table tab, drawn in code.
namespace TableArtwork {

/// 32 x 32 picture of state button k: 1 gas, 2 solid, 3 liquid, 4 synthetic.
QPixmap StatePicture(int state);

} // namespace TableArtwork

} // namespace pt
