// SPDX-License-Identifier: GPL-3.0-or-later
// The search tab's picture in the main page control.
#include "TSearchTab.h"

#include "widgets/TabIcon.h"

#include <QPainter>

namespace pt {

QIcon TSearchTab::TabIcon() const
{
    return PaintTabIcon([](QPainter &p) {
        // a magnifying glass
        p.setPen(QPen(QColor(60, 60, 60), 3));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QRectF(4, 4, 17, 17));
        p.setPen(QPen(QColor(110, 70, 30), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 19), QPointF(28, 28));
    });
}

} // namespace pt
