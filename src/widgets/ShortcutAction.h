// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>

class QAction;
class QToolButton;
class QWidget;

namespace pt {

/// Adds to owner an action named name whose shortcut keys work only while
/// the keyboard is within owner (a view beside it may use the same keys);
/// triggering it runs handler, its failures shown in an error box.
QAction *AddShortcutAction(QWidget *owner, const char *name, const QString &text, const QKeySequence &keys,
                           std::function<void()> handler);

/// A button on parent, named name at geometry, that shows a menu of
/// actions when pressed: the visible way to the save, print and copy
/// commands of a view. Its caption is set by the caller (and again on a
/// language change).
QToolButton *AddActionMenuButton(QWidget *parent, const char *name, const QRect &geometry,
                                 const QList<QAction *> &actions);

} // namespace pt
