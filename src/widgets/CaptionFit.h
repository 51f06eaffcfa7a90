// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace pt {

/// Captions of other languages differ in width while the boxes keep the
/// window's design; these helpers keep every caption whole in its box by
/// stepping the face down (regular, narrower, a pixel smaller) and, for a
/// button with a picture, the picture too, until the caption fits.
/// Gives w (a label or a button) the widest face, starting at its design
/// size, in which its caption fits width pixels. A label is sized to its
/// caption (never wider than width); a button keeps its geometry.
/// Returns false when even the smallest face is too wide.
bool FitCaption(QWidget *w, int width);

/// Gives w back the face it had before it was first fitted (nothing for a
/// widget never fitted).
void RestoreDesignFace(QWidget *w);

/// Records the width of w's box, so that captions set later (a language
/// change) are fitted to it.
void SetCaptionBox(QWidget *w, int width);
/// The width recorded for w, or 0 when it has none.
int CaptionBox(const QWidget *w);

} // namespace pt
