// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace pt {

/// Adds to owner an action named name whose shortcut keys work only while
/// the keyboard is within owner (a view beside it may use the same keys);
/// triggering it runs handler, its failures shown in an error box.
QAction *AddShortcutAction(QWidget *owner, const char *name, const QString &text, const QKeySequence &keys,
                           std::function<void()> handler);

} // namespace pt
