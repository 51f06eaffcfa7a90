// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

namespace pt {

/// The side on which a link label's shadow lies.
enum TShadowPosition { spLeftTop, spLeftBottom, spRightBottom, spRightTop };

/// How far the text and its shadow are moved from the drawing rectangle.
struct TShadowOffsets
{
    QPoint text;
    QPoint shadow;
};

/// The offsets of text and shadow for a shadow of size pixels at position;
/// the shadow always lies size pixels from the text, towards its side.
TShadowOffsets ShadowOffsets(TShadowPosition position, int size);

/// The shadow a label draws: a disabled label with no shadow of its own
/// gets a 1-pixel shadow below right, the engraved look of disabled text.
struct TShadowStyle
{
    TShadowPosition position;
    int size;
};
TShadowStyle EffectiveShadow(TShadowPosition position, int size, bool enabled);

enum class TLabelAlignment { Left, Right, Centre };

/// The new bounds of an auto-sized label of old bounds whose caption,
/// shadow included, measures measured: the measured size widened by one
/// pixel on each side, the top kept, and the right edge kept for a
/// right-aligned label (the left edge otherwise).
QRect FittedBounds(const QRect &old, const QSize &measured, TLabelAlignment alignment);

} // namespace pt
