// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace pt {

/// Names that picture-only buttons give assistive technology, in each of
/// the nine interface languages (the captions files have no line for them).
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

/// Word w in language index (0..8; English for anything else).
QString Text(int language, Word w);

} // namespace AccessibleWords

} // namespace pt
