// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableArtwork.h"

#include "model/ElementTables.h"

#include <QPainter>
#include <QPainterPath>

namespace pt {

namespace TableArtwork {

namespace {

void drawSolid(QPainter &p)
{
    // A block seen from above and to the side.
    const QPointF top[] = {{4, 11}, {16, 5}, {28, 11}, {16, 17}};
    // The three faces meet at (16, 17) and share their edges, so a corner moved in one must be
    // moved in the others. The lightest brown on top makes the light fall from above.
    const QPointF left[] = {{4, 11}, {16, 17}, {16, 29}, {4, 23}};
    const QPointF right[] = {{16, 17}, {28, 11}, {28, 23}, {16, 29}};
    p.setPen(QPen(QColor(90, 50, 30), 1));
    p.setBrush(QColor(236, 186, 150));
    p.drawPolygon(top, 4);
    p.setBrush(QColor(219, 152, 119));
    p.drawPolygon(left, 4);
    p.setBrush(QColor(170, 105, 75));
    p.drawPolygon(right, 4);
}

void drawLiquid(QPainter &p)
{
    QPainterPath drop;
    drop.moveTo(16, 3);
    // Four curves run clockwise from the tip and back to it. The left half mirrors the right about
    // x = 16.
    drop.cubicTo(18, 10, 26, 15, 26, 21);
    drop.cubicTo(26, 27, 21, 30, 16, 30);
    drop.cubicTo(11, 30, 6, 27, 6, 21);
    drop.cubicTo(6, 15, 14, 10, 16, 3);
    p.setPen(QPen(QColor(30, 90, 140), 1));
    QLinearGradient fill(6, 8, 26, 30);
    fill.setColorAt(0, QColor(170, 220, 250));
    fill.setColorAt(1, QColor(40, 120, 200));
    p.setBrush(fill);
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    // Partly transparent, so the blue shows through the glint.
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(QPointF(11.5, 21), 2, 3.5);
}

void drawGas(QPainter &p)
{
    // Loose molecules drifting apart.
    struct Ball { double x, y, r; };
    const Ball balls[] = {{8, 8, 4}, {22, 6, 3}, {17, 17, 4.5}, {6, 24, 3}, {26, 25, 4}, {27, 14, 2.5}};
    p.setPen(QPen(QColor(110, 110, 60), 1));
    for (const Ball &b : balls) {
        // The bright spot sits a third of the radius up and to the left: for the ball at (8, 8)
        // with radius 4, near (6.7, 6.7).
        QRadialGradient fill(b.x - b.r / 3, b.y - b.r / 3, b.r * 1.4);
        fill.setColorAt(0, QColor(250, 250, 220));
        fill.setColorAt(1, QColor(190, 195, 120));
        p.setBrush(fill);
        p.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
    }
}

void drawSynthetic(QPainter &p)
{
    // An atom: three orbits round a nucleus.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 60, 160), 1.4));
    for (int angle : {0, 60, 120}) {
        // Without save and restore the shifts and turns would add up from one orbit to the next.
        p.save();
        p.translate(16, 16);
        p.rotate(angle);
        p.drawEllipse(QPointF(0, 0), 13, 5);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 60));
    p.drawEllipse(QPointF(16, 16), 3.5, 3.5);
}

} // namespace

QPixmap StatePicture(int state)
{
    QPixmap pixmap(32, 32);
    // A new pixmap holds undefined pixels until filled. An unknown state returns it empty, fully
    // transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (state) {
    case StateGas: drawGas(p); break;
    case StateSolid: drawSolid(p); break;
    case StateLiquid: drawLiquid(p); break;
    case StateSynthetic: drawSynthetic(p); break;
    default: break;
    }
    return pixmap;
}

} // namespace TableArtwork

} // namespace pt
