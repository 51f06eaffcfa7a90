// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace pt {

/// Moving a keyboard focus over the tiles, following the table's shape.
namespace TileNavigation {

enum class Step { Left, Right, Up, Down };

/// The tile one step from tile n: the nearest tile of the same row to the
/// left or right; up or down, the nearest tile of the same column, past
/// any gap. Going down from a column that ends, the focus steps into the
/// next row below (the lanthanide and actinide rows under the table) at
/// its nearest tile. n itself when there is nowhere to go; 0 for a number
/// outside 1..118.
int Neighbour(int n, Step step);

} // namespace TileNavigation

} // namespace pt
