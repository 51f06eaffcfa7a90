// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutArtwork.h"

#include "widgets/Artwork.h"
#include "widgets/Fonts.h"

#include <QPainter>
#include <QRadialGradient>

namespace pt {

namespace AboutArtwork {

QPixmap Banner()
{
    // The banner is kept as a JPEG with the program; the splash's own
    // drawing stands in should the resource be missing.
    QPixmap jpeg(QStringLiteral(":/about/banner.jpg"));
    return jpeg.isNull() ? Artwork::SplashBanner() : jpeg;
}

QImage Ball()
{
    QImage ball(16, 16, QImage::Format_ARGB32_Premultiplied);
    ball.fill(Qt::transparent);
    QPainter p(&ball);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(QPointF(5.5, 5.0), 10.0);
    shade.setColorAt(0.0, QColor(235, 240, 255));
    shade.setColorAt(0.45, QColor(70, 110, 210));
    shade.setColorAt(1.0, QColor(15, 30, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QRectF(0.5, 0.5, 15.0, 15.0));
    return ball;
}

QPixmap Logo()
{
    QPixmap logo(80, 15);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 0, 0), 1));
    p.setBrush(QColor(128, 0, 0));
    p.drawRoundedRect(QRectF(0.5, 0.5, 79.0, 14.0), 3, 3);
    p.setPen(Qt::white);
    p.setFont(pt::UiFont(10, true));
    p.drawText(QRect(0, 0, 80, 15), Qt::AlignCenter, QStringLiteral("GPL 3.0+"));
    return logo;
}

} // namespace AboutArtwork

} // namespace pt
