// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShadowLayout.h"

namespace pt {

TShadowOffsets ShadowOffsets(TShadowPosition position, int size)
{
    switch (position) {
    case spLeftTop:
        return {QPoint(size, size), QPoint(0, 0)};
    case spLeftBottom:
        return {QPoint(size, 0), QPoint(0, size)};
    case spRightBottom:
        return {QPoint(0, 0), QPoint(size, size)};
    case spRightTop:
        return {QPoint(0, size), QPoint(size, 0)};
    }
    return {QPoint(0, 0), QPoint(0, 0)};
}

TShadowStyle EffectiveShadow(TShadowPosition position, int size, bool enabled)
{
    if (!enabled && size == 0)
        return {spRightBottom, 1};
    return {position, size};
}

QRect FittedBounds(const QRect &old, const QSize &measured, TLabelAlignment alignment)
{
    const int width = measured.width() + 2;
    const int left = alignment == TLabelAlignment::Right ? old.left() + old.width() - width : old.left();
    return QRect(left, old.top(), width, measured.height());
}

} // namespace pt
