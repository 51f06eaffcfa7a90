// SPDX-License-Identifier: GPL-3.0-or-later
#include "Artwork.h"
#include "ArtworkShapes.h"
#include "Fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QResource>
#include <cstring>

namespace pt {

namespace Artwork {

namespace {

QPixmap canvas(int w, int h)
{
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    return pm;
}

void lamp(QPainter &p, const QColor &c)
{
    QRadialGradient g(QPointF(6.5, 5.5), 6);
    g.setColorAt(0, c.lighter(170));
    g.setColorAt(1, c);
    p.setPen(QPen(c.darker(160), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(3, 1, 10, 10));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(5.5, 11, 5, 3));
}

} // namespace

QPixmap SplashBanner()
{
    // Drawn at build time (tools/banner) and kept uncompressed, so that the
    // splash needs no fonts and no drawing before it is on the screen.
    const QResource picture(QStringLiteral(":/artwork/splash-banner.rgb32"));
    QImage image(SplashWidth, SplashHeight, QImage::Format_RGB32);
    if (picture.isValid() && picture.compressionAlgorithm() == QResource::NoCompression
        && picture.size() == image.sizeInBytes()) {
        std::memcpy(image.bits(), picture.data(), size_t(picture.size()));
        return QPixmap::fromImage(std::move(image));
    }
    return QPixmap::fromImage(DrawSplashBanner());
}

QPixmap SmallIcon(int index, qreal devicePixelRatio)
{
    QPixmap pm = canvas(qRound(16 * devicePixelRatio), qRound(16 * devicePixelRatio));
    pm.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (index) {
    case 0:
        p.setPen(QPen(QColor(170, 90, 0), 1));
        p.setBrush(QColor(250, 150, 30));
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        break;
    case 1:
        p.fillRect(QRectF(4, 3, 3, 10), Qt::black);
        p.fillRect(QRectF(9, 3, 3, 10), Qt::black);
        break;
    case 2: {
        QPainterPath tri;
        tri.moveTo(4, 3);
        tri.lineTo(13, 8);
        tri.lineTo(4, 13);
        tri.closeSubpath();
        p.fillPath(tri, Qt::black);
        break;
    }
    case 3: lamp(p, QColor(40, 170, 40)); break;
    case 4:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 90, 150));
        p.drawEllipse(QRectF(5, 1.5, 6, 6));
        p.drawRoundedRect(QRectF(3, 8, 10, 7), 3, 3);
        break;
    case 5:
    case 10: {
        p.setPen(Qt::NoPen);
        p.setBrush(index == 5 ? QColor(40, 90, 220) : QColor(30, 140, 60));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont f(pt::UiFontFamily());
        f.setBold(true);
        f.setPixelSize(11);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case 6: PaintAtom(p, QRectF(0.5, 0.5, 15, 15), QColor(220, 60, 60)); break;
    case 7: PaintAtom(p, QRectF(0.5, 0.5, 15, 15), QColor(230, 0, 230)); break;
    case 8: lamp(p, QColor(210, 40, 40)); break;
    case 9:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 40, 40));
        p.drawEllipse(QRectF(1, 5, 8, 8));
        p.setBrush(QColor(40, 70, 220));
        p.drawEllipse(QRectF(8, 3, 7, 7));
        break;
    default:
        p.setPen(QPen(QColor(60, 20, 90), 1));
        p.setBrush(QColor(130, 60, 170));
        p.drawRect(QRectF(3, 2, 10, 12));
        p.fillRect(QRectF(5, 4, 6, 2), QColor(240, 230, 250));
        break;
    }
    p.end();
    return pm;
}

QIcon SmallIconSet(int index)
{
    QIcon icon;
    icon.addPixmap(SmallIcon(index, 1.0));
    icon.addPixmap(SmallIcon(index, 2.0));
    return icon;
}

} // namespace Artwork

} // namespace pt
