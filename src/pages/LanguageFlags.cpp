// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageFlags.h"

#include <QImage>
#include <QPainter>

namespace pt {

QPixmap LanguageFlag(int languageIndex)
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

} // namespace pt
