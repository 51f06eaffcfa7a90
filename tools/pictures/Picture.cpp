// SPDX-License-Identifier: GPL-3.0-or-later
#include "Picture.h"

#include <QFontMetricsF>
#include <QPainter>

namespace picture {

QFont Font(int pixels, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QImage Canvas(const ElementFacts &element, const QString &subject, const QString &source)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(QColor(0xFB, 0xFA, 0xF6));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A small tile with number and symbol, then name and subject.
    const QRectF tile(10, 8, 46, 46);
    p.setPen(QPen(QColor(0x3C, 0x5A, 0x82), 1.5));
    p.setBrush(QColor(0xE3, 0xEC, 0xF7));
    p.drawRoundedRect(tile, 5, 5);
    p.setPen(QColor(0x22, 0x2A, 0x35));
    p.setFont(Font(10));
    p.drawText(tile.adjusted(4, 2, -4, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(element.z));
    p.setFont(Font(20, true));
    p.drawText(tile.adjusted(0, 10, 0, 0), Qt::AlignCenter, element.symbol);
    p.setFont(Font(21, true));
    p.drawText(QPointF(68, 29), element.name);
    p.setFont(Font(14));
    p.setPen(QColor(0x50, 0x5A, 0x66));
    p.drawText(QPointF(68, 49), subject);
    p.setPen(QPen(QColor(0xD0, 0xD4, 0xDA), 1));
    p.drawLine(QPointF(10, Top - 3), QPointF(Width - 10, Top - 3));

    p.setFont(Font(10));
    p.setPen(QColor(0x7A, 0x80, 0x88));
    p.drawText(QRectF(10, Height - 18, Width - 20, 14), Qt::AlignLeft | Qt::AlignVCenter, source);
    return image;
}

QString FileName(const ElementFacts &element, const char *kind)
{
    return element.symbol.toLower() + QLatin1Char('_') + QLatin1String(kind);
}

void CentredText(QPainter &painter, double x, double y, const QString &text)
{
    const QFontMetricsF metrics(painter.font());
    painter.drawText(QPointF(x - metrics.horizontalAdvance(text) / 2, y + metrics.capHeight() / 2), text);
}

} // namespace picture
