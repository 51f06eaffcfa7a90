// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainTabIcons.h"

#include "widgets/ArtworkShapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace pt {

QIcon MainTabIcon(int index)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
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
        Artwork::PaintAtom(p, QRectF(1, 1, 30, 30), QColor(220, 60, 60));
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

} // namespace pt
