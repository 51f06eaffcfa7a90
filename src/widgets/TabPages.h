// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTabWidget;
class QWidget;

namespace pt {

/// The widget a tab widget keeps its pages in. A page made with this
/// parent is added without being moved, so that its controls are not
/// told of a new font and a new style all over again.
QWidget *TabPageParent(const QTabWidget *tabs);

} // namespace pt
