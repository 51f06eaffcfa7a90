// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "i18n/AccessibleWords.h"

class QWidget;

namespace pt {

/// Gives a picture-only control the accessible name w; the name follows
/// every language switch (see NameAccessibleControls).
void SetAccessibleWord(QWidget *control, AccessibleWords::Word w);

/// Renames every control below root that carries an accessible word, in
/// language index.
void NameAccessibleControls(QWidget *root, int language);

} // namespace pt
