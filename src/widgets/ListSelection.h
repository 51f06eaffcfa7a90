// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QListWidget;

namespace pt {

/// Makes row the current and selected row of list without raising its
/// change signals (-1 leaves the list without a selection), and scrolls
/// that row into view: at once when the list is on screen, otherwise as
/// soon as it is shown (a page command chooses an element while its tab
/// is hidden).
void SelectRowQuietly(QListWidget *list, int row);

} // namespace pt
