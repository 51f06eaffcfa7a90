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

QIcon TabIcon(int index)
{
    QPixmap pm = canvas(32, 32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case 0: { // the table: a small grid of coloured cells
        const QColor cols[] = {QColor(150, 219, 231), QColor(156, 151, 255), QColor(36, 159, 54), QColor(239, 231, 126)};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                if (r == 0 && (c == 1 || c == 2))
                    continue;
                p.setPen(Qt::black);
                p.setBrush(cols[c]);
                p.drawRect(QRectF(2 + c * 7, 6 + r * 7, 7, 7));
            }
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(QRectF(9, 26, 14, 4));
        break;
    }
    case 1: { // chart: bars on an axis
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(4, 28, 29, 28);
        p.drawLine(4, 28, 4, 3);
        const int h[] = {10, 18, 13, 22};
        const QColor c[] = {QColor(220, 60, 60), QColor(60, 120, 220), QColor(60, 180, 80), QColor(230, 170, 40)};
        for (int i = 0; i < 4; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(c[i]);
            p.drawRect(QRectF(7 + i * 6, 28 - h[i], 5, h[i]));
        }
        break;
    }
    case 2: { // search: magnifying glass
        p.setPen(QPen(QColor(60, 60, 60), 3));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QRectF(4, 4, 17, 17));
        p.setPen(QPen(QColor(110, 70, 30), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 19), QPointF(28, 28));
        break;
    }
    case 3: { // two atoms of different size
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(120, 170, 240));
        p.drawEllipse(QRectF(1, 6, 20, 20));
        p.setBrush(QColor(240, 130, 110));
        p.drawEllipse(QRectF(20, 12, 11, 11));
        break;
    }
    case 4:
        PaintAtom(p, QRectF(1, 1, 30, 30), QColor(220, 60, 60));
        break;
    case 5: { // picture frame with hills
        p.setPen(QPen(QColor(70, 70, 70), 1.5));
        p.setBrush(QColor(170, 215, 250));
        p.drawRect(QRectF(3, 6, 26, 20));
        QPainterPath hill;
        hill.moveTo(4, 25);
        hill.lineTo(12, 14);
        hill.lineTo(18, 21);
        hill.lineTo(22, 17);
        hill.lineTo(28, 25);
        hill.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 150, 70));
        p.drawPath(hill);
        p.setBrush(QColor(250, 210, 60));
        p.drawEllipse(QRectF(21, 8, 5, 5));
        break;
    }
    default: { // a document page
        p.setPen(QPen(QColor(70, 70, 70), 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(7, 3, 19, 26));
        p.setPen(QPen(QColor(120, 120, 160), 1.2));
        for (int y = 9; y <= 24; y += 4)
            p.drawLine(10, y, 23, y);
        break;
    }
    }
    p.end();
    return QIcon(pm);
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

QPixmap Flag(int languageIndex)
{
    // Flags are 16 x 11 inside a 16 x 16 picture; the rest is filled with the
    // colour of the bottom-left pixel so that it counts as transparent.
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(QColor(255, 0, 255));
    QPainter p(&img);
    const QRect r(0, 2, 16, 11);
    auto bands = [&p, &r](std::initializer_list<QColor> colours, bool vertical) {
        const int n = int(colours.size());
        int i = 0;
        for (const QColor &c : colours) {
            if (vertical)
                p.fillRect(QRect(r.x() + r.width() * i / n, r.y(), r.width() * (i + 1) / n - r.width() * i / n, r.height()), c);
            else
                p.fillRect(QRect(r.x(), r.y() + r.height() * i / n, r.width(), r.height() * (i + 1) / n - r.height() * i / n), c);
            ++i;
        }
    };
    switch (languageIndex) {
    case 1: bands({QColor(174, 28, 40), Qt::white, QColor(33, 70, 139)}, false); break;
    case 2: bands({QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}, true); break;
    case 3: bands({Qt::black, QColor(221, 0, 0), QColor(255, 206, 0)}, false); break;
    case 4: bands({QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)}, true); break;
    case 5:
        p.fillRect(r, QColor(255, 0, 0));
        p.fillRect(QRect(0, 2, 6, 11), QColor(0, 102, 0));
        p.setBrush(QColor(255, 204, 0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRect(4, 5, 5, 5));
        break;
    case 6:
        p.fillRect(r, QColor(170, 21, 27));
        p.fillRect(QRect(0, 5, 16, 5), QColor(241, 191, 0));
        break;
    case 7:
        p.fillRect(r, QColor(0, 106, 167));
        p.fillRect(QRect(0, 6, 16, 3), QColor(254, 204, 0));
        p.fillRect(QRect(4, 2, 3, 11), QColor(254, 204, 0));
        break;
    case 8: {
        p.fillRect(QRect(0, 2, 16, 5), Qt::white);
        p.fillRect(QRect(0, 7, 16, 6), QColor(215, 20, 26));
        QPolygon tri;
        tri << QPoint(0, 2) << QPoint(8, 7) << QPoint(0, 13);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(17, 69, 126));
        p.drawPolygon(tri);
        break;
    }
    default: // English: a simplified Union flag
        p.fillRect(r, QColor(1, 33, 105));
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(0, 2, 15, 12);
        p.drawLine(0, 12, 15, 2);
        p.setPen(QPen(QColor(200, 16, 46), 1));
        p.drawLine(0, 2, 15, 12);
        p.drawLine(0, 12, 15, 2);
        p.fillRect(QRect(6, 2, 4, 11), Qt::white);
        p.fillRect(QRect(0, 6, 16, 3), Qt::white);
        p.fillRect(QRect(7, 2, 2, 11), QColor(200, 16, 46));
        p.fillRect(QRect(0, 7, 16, 1), QColor(200, 16, 46));
        break;
    }
    p.end();
    // Drawn transparently: the colour of the bottom-left pixel does not show.
    const QColor key = img.pixelColor(0, img.height() - 1);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == key)
                img.setPixelColor(x, y, Qt::transparent);
    return QPixmap::fromImage(img);
}

} // namespace Artwork

} // namespace pt
