// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Rgb.h"

#include <QColor>

namespace pt {

/// The widget colour of a core colour triple.
inline QColor ToQColor(TRgb c) { return QColor(c.r, c.g, c.b); }

} // namespace pt
