// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpaqueFill.h"
#include "widgets/Colours.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace pt {

TOpaqueFill::TOpaqueFill(QPainter &p) : m_p(p)
{
    const QPaintEngine *engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return;
    const QTransform &m = p.deviceTransform();
    if (m.type() > QTransform::TxTranslate || m.dx() != std::floor(m.dx()) || m.dy() != std::floor(m.dy()))
        return;
    if (p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1.0)
        return;
    // The painter made the image its own when it began, so the pixels it
    // paints are these; asking for them writable could copy them instead.
    const auto *image = static_cast<const QImage *>(engine->paintDevice());
    const QImage::Format f = image->format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return;
    m_bits = const_cast<uchar *>(image->constBits());
    m_stride = image->bytesPerLine();
    m_shift = QPoint(int(m.dx()), int(m.dy()));
    m_image = image->rect();
    // A widget paints inside its system clip only: the part of the window
    // being repainted that the widget itself shows. Writing around the
    // painter must keep to it as the painter would.
    m_system = engine->systemClip();
    if (m_system.isEmpty())
        m_system = m_image;
    else
        m_system &= m_image;
}

void TOpaqueFill::setClip(const QRect &r)
{
    m_p.setClipRect(r);
    m_clip = m_system & r.translated(m_shift);
}

void TOpaqueFill::fill(const QRect &r, TRgb colour)
{
    if (!m_bits) {
        m_p.fillRect(r, ToQColor(colour));
        return;
    }
    const quint32 pixel = 0xff000000u | quint32(colour.r) << 16 | quint32(colour.g) << 8 | quint32(colour.b);
    const QRect wanted = r.translated(m_shift);
    for (const QRect &clip : m_clip) {
        const QRect area = wanted & clip;
        if (area.isEmpty())
            continue;
        // The first line pixel by pixel, the others as copies of it.
        uchar *first = m_bits + area.top() * m_stride + area.left() * 4;
        std::fill_n(reinterpret_cast<quint32 *>(first), area.width(), pixel);
        const std::size_t bytes = std::size_t(area.width()) * 4;
        uchar *line = first;
        for (int y = area.top() + 1; y <= area.bottom(); ++y) {
            line += m_stride;
            std::memcpy(line, first, bytes);
        }
    }
}

} // namespace pt
