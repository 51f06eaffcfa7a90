// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <functional>

class QPainter;

namespace pt {

/// A tab picture: draw paints on a clear, antialiased 32 x 32 pixmap.
QIcon PaintTabIcon(const std::function<void(QPainter &)> &draw);

} // namespace pt
