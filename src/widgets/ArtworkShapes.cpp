// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtworkShapes.h"
#include "Fonts.h"

#include <QLinearGradient>
#include <QPainter>

namespace pt {

namespace Artwork {

void PaintTile(QPainter &p, QRectF r, const QColor &fill, const QString &symbol, int number)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    p.drawRect(r);
    QFont f(pt::UiFontFamily());
    f.setPixelSize(int(r.height() * 0.18));
    p.setFont(f);
    p.drawText(r.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(number));
    f.setBold(true);
    f.setPixelSize(int(r.height() * 0.42));
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, symbol);
}

void PaintAtom(QPainter &p, QRectF r, const QColor &nucleus)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 70, 160), r.width() / 14.0));
    const QPointF c = r.center();
    for (int angle : {0, 60, 120}) {
        p.save();
        p.translate(c);
        p.rotate(angle);
        p.drawEllipse(QPointF(0, 0), r.width() * 0.46, r.height() * 0.18);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(nucleus);
    p.drawEllipse(c, r.width() * 0.13, r.height() * 0.13);
}

QImage DrawSplashBanner()
{
    QImage pm(SplashWidth, SplashHeight, QImage::Format_RGB32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 600, 153);
    sky.setColorAt(0, QColor(18, 32, 74));
    sky.setColorAt(1, QColor(52, 84, 160));
    p.fillRect(pm.rect(), sky);
    // A loose strip of tiles across the right-hand side.
    const struct
    {
        const char *sym;
        int n;
        QColor c;
    } tiles[] = {
        {"H", 1, QColor(36, 159, 54)},    {"Na", 11, QColor(150, 219, 231)}, {"Fe", 26, QColor(156, 151, 255)},
        {"Si", 14, QColor(26, 210, 35)},  {"Ne", 10, QColor(239, 231, 126)}, {"Cl", 17, QColor(226, 170, 95)},
        {"U", 92, QColor(211, 211, 211)}, {"Ca", 20, QColor(180, 155, 208)}, {"Nd", 60, QColor(192, 192, 192)},
    };
    for (int i = 0; i < 9; ++i) {
        const qreal x = SplashTilesLeft + (i % 5) * 46 + (i / 5) * 23;
        const qreal y = 14 + (i / 5) * 66;
        PaintTile(p, QRectF(x, y, 42, 56), tiles[i].c, QString::fromLatin1(tiles[i].sym), tiles[i].n);
    }
    PaintAtom(p, QRectF(22, 30, 96, 96), QColor(220, 60, 60));
    p.end();
    return pm;
}

} // namespace Artwork

} // namespace pt
