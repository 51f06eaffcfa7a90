// SPDX-License-Identifier: GPL-3.0-or-later
#include "TRadiusPicture.h"

#include "widgets/Colours.h"

#include <QPainter>

namespace pt {

TRadiusPicture::TRadiusPicture(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(RadiusComparison::PictureSize, RadiusComparison::PictureSize);
}

void TRadiusPicture::SetCircles(const std::array<RadiusComparison::TCircle, 2> &circles)
{
    m_circles = circles;
    update();
}

void TRadiusPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The whole picture, not only the square the circles centre in: a
    // large atom reaches past that square, and an earlier large atom must
    // not leave a rim behind when a smaller one follows.
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (const RadiusComparison::TCircle &c : m_circles) {
        if (!c.visible())
            continue;
        p.setBrush(pt::ToQColor(c.colour));
        p.drawEllipse(QRectF(c.left, c.top, c.side, c.side));
    }
}

} // namespace pt
