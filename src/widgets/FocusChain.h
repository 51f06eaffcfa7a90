// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QWidget;

namespace pt {

/// Puts controls into the Tab-key order given, each after the one before
/// it; the first keeps its place. Null entries (controls not built yet) and
/// controls that never take the focus are passed over, so a view can call
/// this again once a late control exists.
void SetFocusChain(const QList<QWidget *> &controls);

} // namespace pt
