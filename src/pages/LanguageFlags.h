// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

namespace pt {

/// 16 x 16 flag of language index 0..8 (English for any other), drawn in
/// code.
QPixmap LanguageFlag(int languageIndex);

} // namespace pt
