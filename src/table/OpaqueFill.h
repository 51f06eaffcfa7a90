// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Rgb.h"

#include <QPoint>
#include <QRect>
#include <QRegion>

class QPainter;

namespace pt {

/// Fills rectangles with opaque colours under a rectangular clip. Where the
/// painter draws on a 32-bit raster image that it only shifts, the pixels
/// are written straight into the image, one line after the other, just as
/// the raster engine's solid fill writes them; QPainter::fillRect goes
/// through a chain of calls and a clip test for every line, which for the
/// many small tiles of the table is most of the work. Anywhere else the
/// fills go through QPainter::fillRect.
class TOpaqueFill
{
public:
    explicit TOpaqueFill(QPainter &p);

    /// Clips the painter, and these fills, to r (logical coordinates).
    void setClip(const QRect &r);
    void fill(const QRect &r, TRgb colour);

private:
    QPainter &m_p;
    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    QPoint m_shift;
    QRect m_image;
    QRegion m_system; ///< the part of the image this paint may touch
    QRegion m_clip;
};

} // namespace pt
