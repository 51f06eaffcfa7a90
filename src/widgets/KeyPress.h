// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <functional>

class QKeyEvent;
class QPainter;
class QWidget;

namespace pt {

/// Return, Enter or Space: the keys that press a focused caption or link.
bool IsPressKey(const QKeyEvent *event);
/// Draws the style's focus frame around rect of w, as buttons show theirs.
void DrawFocusFrame(QPainter &p, const QWidget *w, const QRect &rect);
/// Runs action when Return or Enter is pressed while target has the focus:
/// the keyboard's way to what a double click on a list does.
void OnReturnKey(QWidget *target, std::function<void()> action);

} // namespace pt
