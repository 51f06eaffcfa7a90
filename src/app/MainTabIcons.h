// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace pt {

/// 32 x 32 picture of main tab i (0 table, 1 chart, 2 search, 3 radius,
/// 4 shells, 5 media, 6 documents), drawn in code.
QIcon MainTabIcon(int index);

} // namespace pt
