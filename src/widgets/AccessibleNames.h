// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "i18n/AccessibleWords.h"

class QWidget;

namespace pt {

/// Gives a picture-only control the accessible name w in the interface
/// language; the name follows every language switch (see
/// NameAccessibleControls).
void SetAccessibleWord(QWidget *control, AccessibleWords::Word w);

/// Renames every control below root that carries an accessible word, in
/// the language of the catalogue installed now.
void NameAccessibleControls(QWidget *root);

} // namespace pt
