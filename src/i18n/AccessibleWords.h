// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pt {

/// Names that picture-only buttons give assistive technology. Like every
/// other word of the program they come from the translation catalogue
/// installed (see UiTranslation); the captions files have no line for them.
namespace AccessibleWords {

enum Word {
    Back,
    Forward,
    Help,
    Pause,
    Language,
    Close,
    AddToGraph,
    ClearGraph,
    ShowElementPage,
    Elements,
    AtomA,
    AtomB,
    SearchResults,
    Pictures,
    WordCount
};

/// Word w in the interface language, as the installed catalogue has it
/// (English when none is installed); empty for anything outside Word.
QString Text(Word w);

} // namespace AccessibleWords

} // namespace pt
