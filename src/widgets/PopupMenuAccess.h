// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QMenu;

namespace pt {

/// Hangs menu, a pop-up menu that button opens, below button for assistive
/// technology. Qt leaves pop-up menus out of the accessibility tree, so a
/// screen reader could neither find nor walk such a menu; from here on the
/// button is announced as a button with a menu, and while the menu is open
/// it is the button's child, with its items below it. Call once, before
/// the button is first shown.
void SetPopupMenu(QAbstractButton *button, QMenu *menu);

} // namespace pt
