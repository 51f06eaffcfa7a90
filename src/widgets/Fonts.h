// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace pt {

/// The one sans-serif family the program draws with, installed with it so
/// that text widths are the same on every machine.
QString UiFontFamily();
/// The interface face at a pixel size (11, 13, 16 and 19 px are used).
QFont UiFont(int pixels, bool bold = false);
/// The condensed face of the same family, for captions in tight boxes.
QFont UiCondensedFont(int pixels, bool bold = false);

} // namespace pt
